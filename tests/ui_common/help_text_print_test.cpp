// The print of a help text: pages, column, cut and font.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>

#include "support/scripted_platform.h"
#include "ui_common/help_text_print.h"

using namespace ondara;
using ondara::testing::PrintJob;
using ondara::testing::RecordingPrinter;
using ondara::testing::ScriptedPlatform;

namespace {

// Each page as the rows (from 0) and texts of what was drawn.
using Page = std::vector<std::pair<int, std::string>>;

// Gets the row back from the drawn position: a line is 1.2 times the font size high. At size 13
// that is 15.6, so y = 31.2 gives row 2. Rounding to the nearest row absorbs floating-point error.
std::vector<Page> pagesOf(const PrintJob& job) {
    std::vector<Page> out;
    for (const auto& p : job.pages) {
        Page page;
        for (const auto& item : p.items) {
            const double lineHeight = item.font.size * 1.2;
            page.push_back({static_cast<int>(std::lround(item.y / lineHeight)), item.text.toStdString()});
        }
        out.push_back(page);
    }
    return out;
}

// Counts from 1, as rows() does, so the texts of both can be compared directly.
std::vector<std::string> numbered(int n) {
    std::vector<std::string> lines;
    for (int k = 1; k <= n; ++k) lines.push_back("RIGA " + std::to_string(k));
    return lines;
}

// Rows first..last of a page holding lines from..
Page rows(int firstRow, int fromLine, int count) {
    // For example rows(2, 40, 39) fills rows 2 to 40 with "RIGA 40" to "RIGA 78".
    Page p;
    for (int k = 0; k < count; ++k) p.push_back({firstRow + k, "RIGA " + std::to_string(fromLine + k)});
    return p;
}

// Tells whether a print banner still exists. A widget given to deleteLater() stays in the
// top-level list until its deferred delete is handled, so those deletes are carried out first.
bool bannerLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form20") return true;
    return false;
}

}  // namespace

// The first page starts at row 0, the following ones at row 2, and each takes up to 39 lines: 80
// lines give 39 + 39 + 2. Exact multiples such as 78 and 117 must not add an empty page at the
// end.
TEST(HelpTextPrint, PagesOf39LinesAfterTwoEmptyLines) {
    struct Case {
        int lines;
        std::vector<Page> pages;
    };
    const std::vector<Case> cases = {
        {80, {rows(0, 1, 39), rows(2, 40, 39), rows(2, 79, 2)}},
        {39, {rows(0, 1, 39)}},
        {40, {rows(0, 1, 39), rows(2, 40, 1)}},
        {78, {rows(0, 1, 39), rows(2, 40, 39)}},
        {117, {rows(0, 1, 39), rows(2, 40, 39), rows(2, 79, 39)}},
        {1, {rows(0, 1, 1)}},
    };
    for (const Case& c : cases) {
        // A new platform per case keeps the job and message counts from adding up.
        ScriptedPlatform platform;
        ASSERT_TRUE(ui::helpTextPrint(platform, numbered(c.lines), platform.printerDevice.font,
                                      QStringLiteral("STAMPA IN CORSO....."), QStringLiteral("GUIDA1.TXT")));
        ASSERT_EQ(platform.printerDevice.jobs.size(), 1u) << c.lines;
        const PrintJob& job = platform.printerDevice.jobs[0];
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.name, "GUIDA1.TXT");
        EXPECT_EQ(pagesOf(job), c.pages) << c.lines << " lines";
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_FALSE(bannerLeft());
    }
}

TEST(HelpTextPrint, FirstHundredCharactersAtColumn8InTheFontPlus3) {
    ScriptedPlatform platform;
    // 120 characters: the 20 B's lie past the limit and must not be printed.
    const std::string longLine = std::string(100, 'A') + std::string(20, 'B');
    // The byte E8 is "è" in the single-byte Windows code page and must arrive as U+00E8. The
    // leading blanks of the last line must survive.
    const std::vector<std::string> lines{longLine, "", "perch\xE8", "  rientro"};
    const platform::FontChoice font{QStringLiteral("ARIAL"), 10, true, true};
    ASSERT_TRUE(ui::helpTextPrint(platform, lines, font, QStringLiteral("STAMPA"), QStringLiteral("GUIDA.TXT")));
    ASSERT_EQ(platform.printerDevice.jobs.size(), 1u);
    const auto& pages = platform.printerDevice.jobs[0].pages;
    ASSERT_EQ(pages.size(), 1u);
    const auto& items = pages[0].items;
    // The empty line draws nothing but takes its row.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text.toStdString(), std::string(100, 'A'));
    EXPECT_EQ(items[1].text, QString::fromUtf8("perch\u00E8"));
    EXPECT_EQ(items[2].text, "  rientro");
    // The second drawn item is the third source line, so it sits on row 2, with row 1 left blank.
    EXPECT_EQ(pagesOf(platform.printerDevice.jobs[0])[0][1].first, 2);
    for (const auto& item : items) {
        EXPECT_EQ(RecordingPrinter::columnOf(item), 8);
        // Only the size changes, 10 + 3 = 13; name and style settings pass through.
        EXPECT_EQ(item.font, (platform::FontChoice{QStringLiteral("ARIAL"), 13, true, true}));
    }
}

TEST(HelpTextPrint, ANoPrinterMessageAndNoJob) {
    ScriptedPlatform platform;
    // Makes the start of the job fail: the call must return false, give one message, record no job
    // and take its banner away.
    platform.printerDevice.failNextBegin = true;
    EXPECT_FALSE(ui::helpTextPrint(platform, numbered(3), platform.printerDevice.font, QStringLiteral("STAMPA"),
                                   QStringLiteral("GUIDA.TXT")));
    EXPECT_TRUE(platform.printerDevice.jobs.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains("stampante non disponibile"));
    EXPECT_FALSE(bannerLeft());
}
