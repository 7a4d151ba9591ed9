/*
 * Writes to a ReportSurface through its page() and reads the result back as text lines, as bytes
 * and as drawn pixels. The surface keeps its lines and the current column between calls until
 * clear() drops both.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui_common/report_surface.h"

using namespace ondara::ui;

TEST(ReportSurface, LinesOfItemsAtCharacterColumns) {
    ReportSurface surface;
    ReportPage& page = surface.page();
    page.emptyLines(2);
    // The first text includes its trailing blank and ends at column 13, so the tab to 23 adds nine
    // more, ten in all. The next text ends at 28, and eleven blanks lead to column 40.
    page.tabColumn(5).text("ITA 1234 ").tabColumn(23).text("14 5 9").tabColumn(40).text("DNF").endLine();
    page.tabColumn(5).text("FRA\xC8");  // open line, still shown
    EXPECT_EQ(surface.lines(), (QStringList{"", "", "    ITA 1234" + QString(10, ' ') + "14 5 9" +
                                                        QString(11, ' ') + "DNF",
                                            QStringLiteral("    FRA\u00C8")}));
    // The stored line keeps the single byte C8, while lines() gives it as the character U+00C8.
    EXPECT_EQ(surface.lineBytes().back(), "    FRA\xC8");
    EXPECT_FALSE(page.paper());
}

TEST(ReportSurface, ClearStartsAgainAtTheTop) {
    ReportSurface surface;
    surface.page().tabColumn(10).text("VECCHIA").endLine();
    surface.page().tabColumn(30).text("APERTA");
    // The open line goes too, and with it its position at column 36. Had that stayed, the tab to
    // column 3 would have started a second line.
    surface.clear();
    EXPECT_TRUE(surface.lines().isEmpty());
    // The position is back at column 1: column 3 is not "past".
    surface.page().tabColumn(3).text("NUOVA").endLine();
    EXPECT_EQ(surface.lines(), QStringList{"  NUOVA"});
    // Without clearing, lines accumulate.
    surface.page().emptyLines(1).text("X").endLine();
    EXPECT_EQ(surface.lines().size(), 3);
}

TEST(ReportSurface, DrawsEachCharacterAtItsColumn) {
    ReportSurface surface;
    surface.resize(400, 200);
    surface.setOrigin(QPoint(0, 0));
    QPalette pal = surface.palette();
    // A fixed black on the white image makes the brightness test below independent of the
    // desktop's colours.
    pal.setColor(QPalette::WindowText, Qt::black);
    surface.setPalette(pal);
    surface.page().emptyLines(1).tabColumn(10).text("W").endLine();

    QImage img(surface.size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    surface.render(&img);
    const int w = surface.columnWidth();
    const int h = surface.lineHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // The limits start reversed, so the first dark pixel sets them; maxY stays -1 when nothing is
    // drawn.
    int minX = img.width(), minY = img.height(), maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxY, 0) << "nothing drawn";
    // The W lies in the cell of column 10 on the second line.
    EXPECT_GE(minX, 9 * w - 1);
    EXPECT_LT(minX, 10 * w);
    EXPECT_GE(minY, h);
    EXPECT_LT(maxY, 2 * h);
    // Lines count from 0 here but columns from 1, so (1, 10) is the second line and nine widths to
    // the right.
    EXPECT_EQ(surface.positionOf(1, 10), QPoint(9 * w, h));
}
