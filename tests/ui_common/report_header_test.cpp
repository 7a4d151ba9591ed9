/*
 * Checks the heading block of a race report, sent by the same reportHeader call to a printed page
 * and to a text file. Both helpers open the output, set the column block, write the heading and
 * close, then hand back what arrived: drawn items with position and size for paper, raw bytes for
 * the file. The expected texts hold a fixed run time, so they do not depend on the machine's
 * clock. A heat number of 0 stands for a race without heats and drops the heat text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "archive/text.h"
#include "support/scripted_platform.h"
#include "ui_common/report_header.h"
#include "ui_common/web_text_file.h"

using namespace ondara;
using namespace ondara::ui;
using ondara::testing::RecordingPrinter;
using ondara::testing::ScriptedPlatform;

namespace {

// Fills only index 3, the race number the tests pass on, so reading another index would not give
// the expected date, miles and start. The name is 15 characters padded to 30; the blanks show up
// in the expected output.
EventHeader raceHeader(int heat) {
    EventHeader h;
    h.eventName = padText("COPPA D'AUTUNNO", 30);
    h.heatNumber = static_cast<std::int16_t>(heat);
    h.raceDate[3] = "12/10/2026";
    h.raceMiles[3] = 12.5;
    h.startHour[3] = 10;
    h.startMinute[3] = 30;
    h.startSecond[3] = 0;
    return h;
}

const std::vector<ColumnTitle> kTitles{{6, "N.Vel"}, {20, "Gr."}};

// Each drawn item as "y column size text"; x must lie exactly on its column.
QStringList paperHeader(int heat) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "classifica");
    EXPECT_TRUE(page.begin());
    // The print font and the column block are set before the heading, which takes its sizes, rule
    // width and titles from them.
    page.printFontSetup({QStringLiteral("TIMES NEW ROMAN"), 11, false, false});
    page.setColumnBlock(142, kTitles);
    // The first title is for paper, the second, with one more blank before TIME, for the file.
    reportHeader(page, raceHeader(heat), 3, "CLASSIFICA  I R C  TIME/TIME", "CLASSIFICA  I R C   TIME/TIME");
    page.end();
    QStringList out;
    const auto& pages = platform.printerDevice.jobs.at(0).pages;
    EXPECT_EQ(pages.size(), 1u);
    for (const auto& it : pages.at(0).items) {
        int col = RecordingPrinter::columnOf(it);
        // A column is half the font size wide and columns count from 1: at size 21, column 16
        // starts at 15 x 10.5 = 157.5.
        double w = it.font.size / 2.0;
        EXPECT_DOUBLE_EQ(it.x, (col - 1) * w) << it.text.toStdString();
        // The text goes in last, so a percent sign in it cannot be taken for a placeholder.
        out << QStringLiteral("%1 %2 %3 %4").arg(QString::number(it.y, 'f', 1)).arg(col).arg(it.font.size).arg(it.text);
    }
    return out;
}

std::string fileHeader(int heat) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    {
        WebTextFile file(platform, "webcl3.txt", dir.path().toStdString());
        EXPECT_TRUE(file.begin());
        file.setColumnBlock(142, kTitles);
        reportHeader(file, raceHeader(heat), 3, "CLASSIFICA  I R C  TIME/TIME", "CLASSIFICA  I R C   TIME/TIME");
        // Closed before the file is read back, so that all bytes are on disk. The folder goes away
        // when this function returns, hence the content is returned by value.
        EXPECT_TRUE(file.close());
    }
    QFile f(dir.filePath("webcl3.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

TEST(ReportHeaderPaper, WithTheHeat) {
    // Print font 11: sizes 21, 11, 10 and 9; a line is 1.2 x its size high.
    const QString rule(142, '=');
    // Each step down is the height of the line being left: 25.2 after size 21, 12 after size 10,
    // 10.8 after size 9. From the date at 75.6 to the event name at 102.0 are two lines of size
    // 11, 2 x 13.2, so one line stays blank.
    EXPECT_EQ(paperHeader(1), (QStringList{
                                  "25.2 16 21 CLASSIFICA  I R C  TIME/TIME",
                                  "50.4 25 21 REGATA  N. 3",
                                  "75.6 56 11 12/10/2026",
                                  "102.0 4 10 COPPA D'AUTUNNO               ",
                                  "102.0 60 10 1^  MANCHE",
                                  "114.0 105 10 MIGLIA:   12.5",
                                  "126.0 4 10 Elaborazione del  17-05-26   alle ore  14:05",
                                  "126.0 105 10 PARTENZA: 10 30 0",
                                  "138.0 1 9 " + rule,
                                  "148.8 6 9 N.Vel",
                                  "148.8 20 9 Gr.",
                                  "159.6 1 9 " + rule,
                              }));
}

TEST(ReportHeaderPaper, HeatZeroKeepsTheMilesOnTheirOwnLine) {
    // The same block without the heat: the miles keep their own line.
    const QString rule(142, '=');
    // Only the "1^  MANCHE" item is missing; the other positions are the same as with the heat.
    EXPECT_EQ(paperHeader(0), (QStringList{
                                  "25.2 16 21 CLASSIFICA  I R C  TIME/TIME",
                                  "50.4 25 21 REGATA  N. 3",
                                  "75.6 56 11 12/10/2026",
                                  "102.0 4 10 COPPA D'AUTUNNO               ",
                                  "114.0 105 10 MIGLIA:   12.5",
                                  "126.0 4 10 Elaborazione del  17-05-26   alle ore  14:05",
                                  "126.0 105 10 PARTENZA: 10 30 0",
                                  "138.0 1 9 " + rule,
                                  "148.8 6 9 N.Vel",
                                  "148.8 20 9 Gr.",
                                  "159.6 1 9 " + rule,
                              }));
}

TEST(ReportHeaderFile, ExactBytesWithAndWithoutTheHeat) {
    const std::string rule(142, '=');
    // 3 + 15 + 15 = 33 characters; the 26 blanks added with the heat put "1^" at column 60, as on
    // paper.
    const std::string event = "   COPPA D'AUTUNNO" + sp(15);
    const std::string top = sp(27) + "CLASSIFICA  I R C   TIME/TIME\r\n" + sp(27) + "REGATA  N. 3" + sp(10) +
                            "DEL  12/10/2026\r\n";
    const std::string stamp = "   Elaborazione del  17-05-26   alle ore  14:05";
    // Filling up to 115 characters sets PARTENZA right under MIGLIA. The stamp has 47, so 68
    // blanks follow it.
    const std::string bottom = sp(115) + "MIGLIA:   12.5\r\n" + stamp + sp(115 - static_cast<int>(stamp.size())) +
                               "PARTENZA: 10 30 0\r\n" + rule + "\r\n" + sp(5) + "N.Vel" + sp(9) + "Gr.\r\n" + rule +
                               "\r\n\r\n";
    EXPECT_EQ(fileHeader(1), top + event + sp(26) + "1^  MANCHE\r\n" + bottom);
    EXPECT_EQ(fileHeader(0), top + event + "\r\n" + bottom);
}

TEST(ReportHeaderFile, MilesAsTheShortestDecimalText) {
    EventHeader h = raceHeader(0);
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const std::pair<double, const char*> cases[] = {{0.0, "0"}, {8.0, "8"}, {0.1, "0.1"}, {3.25, "3.25"}};
    for (const auto& [miles, text] : cases) {
        h.raceMiles[3] = miles;
        WebTextFile file(platform, "m.txt", dir.path().toStdString());
        ASSERT_TRUE(file.begin());
        reportHeader(file, h, 3, "P", "F");
        ASSERT_TRUE(file.close());
        QFile f(dir.filePath("m.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_GE(lines.size(), 4);
        // Title, race number and event name come first, so the miles are at index 3. Trimming
        // removes the leading blanks and the CR left by splitting at LF.
        EXPECT_EQ(lines[3].trimmed().toStdString(), std::string("MIGLIA:   ") + text);
    }
}
