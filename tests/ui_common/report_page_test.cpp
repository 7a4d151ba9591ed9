/*
 * Checks what a sequence of ReportPage calls produces in a text file and in a recorded print job.
 * The file tests pass their calls through fileOf and compare exact bytes, line ends included. The
 * paper tests write between begin() and end(), then read back the jobs, pages and items that the
 * scripted printer recorded. Paged tables need a fixed order: font, column block, startRows, then
 * a page-break call after each row. The last tables check how many lines a page takes and which
 * reports check the font.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "support/scripted_platform.h"
#include "ui_common/report_page.h"
#include "ui_common/web_text_file.h"

using namespace ondara;
using namespace ondara::ui;
using ondara::testing::PrintedItem;
using ondara::testing::PrintedPage;
using ondara::testing::RecordingPrinter;
using ondara::testing::ScriptedPlatform;

namespace {

// A file that cannot be opened gives an empty array, so a caller that expects text fails its
// comparison instead of stopping here.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The bytes a report writes into its text file.
std::string fileOf(const std::function<void(ReportPage&)>& write) {
    // The folder is declared first and so is destroyed last, after the file object inside it. The
    // return value is read before either goes away.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    WebTextFile file(platform, "webprova.txt", dir.path().toStdString());
    EXPECT_TRUE(file.begin());
    write(file);
    // The bytes are compared after close() because a line still open gets its line end by then:
    // text("FINE") alone gives "FINE\r\n".
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(platform.messages.empty());
    return readAll(dir.filePath("webprova.txt")).toStdString();
}

}  // namespace

TEST(WebTextFileLines, TableOfItems) {
    struct Case {
        const char* what;
        std::function<void(ReportPage&)> write;
        std::string bytes;
    };
    // From column 25 the forty characters reach column 64, so the tab to 57 is already passed and
    // moves to the next line. There SKIPPER takes columns 57 to 63, and 26 blanks lead to column
    // 90.
    const std::string name40(40, 'N');
    // Columns count from 1, and a tab starts a new line when the position is already beyond its
    // column. "ABCD" leaves the position at 5, so a tab to 5 adds nothing; "ABCDEF" leaves it at
    // 7, so a tab to 5 goes to the next line. A number takes a sign place, its digits and a
    // trailing blank: " 12 " ends at column 4, and the tab to 6 adds one blank.
    const Case cases[] = {
        {"tab before the column", [](ReportPage& p) { p.tabColumn(5).text("A").endLine(); }, "    A\r\n"},
        {"tab at the column", [](ReportPage& p) { p.text("ABCD").tabColumn(5).text("E").endLine(); }, "ABCDE\r\n"},
        {"tab past the column",
         [](ReportPage& p) { p.text("ABCDEF").tabColumn(5).text("X").endLine(); },
         "ABCDEF\r\n    X\r\n"},
        {"a tab that ends the line writes its blanks",
         [](ReportPage& p) {
             // The blanks of a tab are written even when no text follows. After "AB" the position
             // is 3, so three blanks lead to column 6; after "ABCDEF" column 3 is passed, so its
             // two blanks stand alone on a second line.
             p.text("AB").tabColumn(6).endLine();
             p.text("ABCDEF").tabColumn(3).endLine();
         },
         "AB   \r\nABCDEF\r\n  \r\n"},
        {"column 1 after a text", [](ReportPage& p) { p.text("A").tabColumn(1).text("B").endLine(); },
         "A\r\nB\r\n"},
        {"n <= 0 counts as 1",
         [](ReportPage& p) {
             // Both columns are clamped to 1, where each line starts anyway, so no blank and no
             // extra line end appear.
             p.tabColumn(0).text("A").endLine();
             p.tabColumn(-3).text("B").endLine();
         },
         "A\r\nB\r\n"},
        {"a long name pushes the rest of the row",
         [&](ReportPage& p) { p.tabColumn(25).text(name40).tabColumn(57).text("SKIPPER").tabColumn(90).text("1-0-0").endLine(); },
         std::string(24, ' ') + name40 + "\r\n" + std::string(56, ' ') + "SKIPPER" + std::string(26, ' ') +
             "1-0-0\r\n"},
        {"place 12 at column 1", [](ReportPage& p) { p.tabColumn(1).number(12).tabColumn(6).text("ITA").endLine(); },
         " 12  ITA\r\n"},
        {"group 0 at column 21 puts its digit in column 22",
         [](ReportPage& p) { p.tabColumn(21).number(0).text("|").endLine(); }, std::string(20, ' ') + " 0 |\r\n"},
        {"negative number", [](ReportPage& p) { p.number(-3).text("|").endLine(); }, "-3 |\r\n"},
        {"number in a line of texts",
         [](ReportPage& p) { p.text("G").number(static_cast<short>(4)).text("P").endLine(); }, "G 4 P\r\n"},
        {"a continued statement",
         [](ReportPage& p) {
             // Without endLine() the line stays open across statements. The first one ends at
             // column 9, so the second adds 50 blanks to reach column 60.
             p.tabColumn(4).text("EVENTO");
             p.tabColumn(60).text("1^  MANCHE").endLine();
         },
         "   EVENTO" + std::string(50, ' ') + "1^  MANCHE\r\n"},
        {"an empty statement", [](ReportPage& p) { p.endLine(); }, "\r\n"},
        {"empty lines after an open line",
         [](ReportPage& p) {
             // The open line is ended first and the two empty lines come on top of that, which
             // makes three line ends in a row.
             p.text("A");
             p.emptyLines(2);
         },
         "A\r\n\r\n\r\n"},
        {"trailing blanks kept", [](ReportPage& p) { p.text("AB  ").endLine(); }, "AB  \r\n"},
        {"blanks", [](ReportPage& p) { p.text("A").blanks(3).text("B").blanks(0).endLine(); }, "A   B\r\n"},
        {"an accented byte is one column",
         [](ReportPage& p) { p.text("CAFF\xC8").tabColumn(7).text("X").endLine(); }, "CAFF\xC8 X\r\n"},
        {"a line left open is the last line", [](ReportPage& p) { p.text("FINE"); }, "FINE\r\n"},
        {"font and paging do nothing in a file",
         [](ReportPage& p) {
             // The page length of 2 is exceeded on purpose by three rows: pageBreak() still
             // answers false, and newPage() adds no byte to the file.
             p.printFontSetup({QStringLiteral("ARIAL"), 11, true, false}, 10);
             p.startRows(2);
             for (int i = 0; i < 3; ++i) {
                 p.text("R").endLine();
                 EXPECT_FALSE(p.pageBreak());
             }
             p.newPage();
         },
         "R\r\nR\r\nR\r\n"},
    };
    // Each case gets a new file and platform, so no column or open line carries over from one case
    // to the next. The text in `what` names the failing case.
    for (const Case& c : cases) EXPECT_EQ(fileOf(c.write), c.bytes) << c.what;
}

TEST(WebTextFileLines, StandardLines) {
    std::string bytes = fileOf([](ReportPage& p) {
        // This call stores the block without writing it; the lines appear where columnBlock() is
        // called, after both stamps. The 12 is the length of the "=" rules, and the headings start
        // at columns 3 and 10.
        p.setColumnBlock(12, {{3, "N.Vel"}, {10, "Pt"}});
        p.runStamp().tabColumn(50).text("X").endLine();
        p.runStamp(QDateTime(QDate(2026, 1, 2), QTime(8, 9)), RunStampForm::RealTime).endLine();
        p.columnBlock();
        p.groupRule(5);
        p.ruleLine(3);
    });
    // The platform's clock says 17 May 2026, 14:05.
    std::string stamp = "   Elaborazione del  17-05-26   alle ore  14:05";
    // The short stamp is 47 characters long, so two blanks bring X to column 50. The RealTime form
    // differs in more than its date: it has four leading blanks, a four-digit year and two blanks
    // after the date instead of three.
    std::string expected = stamp + std::string(49 - stamp.size(), ' ') + "X\r\n" +
                           "    Elaborazione del  02-01-2026  alle ore  08:09\r\n" +
                           "============\r\n  N.Vel  Pt\r\n============\r\n\r\n" + "-----\r\n===\r\n";
    EXPECT_EQ(bytes, expected);
}

TEST(WebTextFileOpen, CreatesOrEmptiesTheFile) {
    QTemporaryDir dir;
    QFile old(dir.filePath("webcl3.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Old content is put there first, so that a begin() that kept or appended to the file would
    // show up in the read below.
    old.write("vecchio contenuto\r\n");
    old.close();

    ScriptedPlatform platform;
    WebTextFile file(platform, "webcl3.txt", dir.path().toStdString());
    ASSERT_TRUE(file.begin());
    // Emptied as soon as it is created, before anything is written.
    EXPECT_EQ(readAll(dir.filePath("webcl3.txt")), QByteArray());
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.active());
}

TEST(WebTextFileOpen, BareNameGoesIntoTheCurrentFolder) {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    // The current folder belongs to the whole process, so the old one is remembered above and set
    // again after the file is closed.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        ScriptedPlatform platform;
        WebTextFile file(platform, "webel.txt");
        EXPECT_EQ(file.path(), "webel.txt");
        ASSERT_TRUE(file.begin());
        file.text("A").endLine();
        EXPECT_TRUE(file.close());
    }
    QDir::setCurrent(old);
    // dir.filePath() gives the full path, so the file is found although the current folder has
    // been changed back.
    EXPECT_EQ(readAll(dir.filePath("webel.txt")), QByteArray("A\r\n"));
}

TEST(WebTextFileOpen, FailureShowsOneFileErrorNamingTheFile) {
    QTemporaryDir dir;
    // This subfolder is not created, which makes opening the file fail. The message must carry the
    // full path, folder included, below its first line.
    std::string folder = dir.path().toStdString() + "/manca";
    ScriptedPlatform platform;
    WebTextFile file(platform, "webcl1.txt", folder);
    EXPECT_FALSE(file.begin());
    // An ASSERT is used because the checks below index messages[0], which must not be reached with
    // an empty list.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.startsWith(QStringLiteral("Errore sul file\n")));
    EXPECT_TRUE(platform.messages[0].text.contains(QString::fromStdString(folder + "/webcl1.txt")));
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Critical);
    EXPECT_FALSE(file.active());
    EXPECT_TRUE(file.close());  // nothing to close, no second message
    EXPECT_EQ(platform.messages.size(), 1u);
}

// ---- paper ----------------------------------------------------------------

namespace {

// The rows of a recorded page: the numbers printed as " n ".
std::vector<int> rowsOn(const PrintedPage& page) {
    std::vector<int> rows;
    for (const PrintedItem& it : page.items) {
        bool ok = false;
        int n = it.text.trimmed().toInt(&ok);
        // The leading blank is the sign place of a positive number. It tells a row such as " 49 "
        // from digits printed as plain text, while headings such as "N.Vel" already fail the
        // conversion.
        if (ok && it.text.startsWith(' ')) rows.push_back(n);
    }
    return rows;
}

// Both ends are included, so range(50, 50) is the single row 50; a `from` above `to` gives an
// empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// The column block of the paging tests, at the table's size 9, and the
// line counter started.
void startTable(PrintedReport& page, int linesPerPage) {
    // The order of these calls matters. The block is drawn at the size in force, so the step from
    // 11 to 9 comes before columnBlock(), and startRows() follows it so that counting starts with
    // the rows.
    page.printFontSetup({QStringLiteral("TIMES NEW ROMAN"), 11, false, false});
    page.setColumnBlock(20, {{2, "N.Vel"}, {12, "Punti"}});
    page.fontStep(-2);
    page.columnBlock();
    page.startRows(linesPerPage);
}

// A report with a column block and `rows` numbered rows.
void printRows(PrintedReport& page, int rows, int linesPerPage, bool testFirst = false) {
    startTable(page, linesPerPage);
    for (int i = 1; i <= rows; ++i) {
        page.tabColumn(1).number(i).endLine();
        // Either call comes after a row, the last row included. With 50 lines a page, pageBreak()
        // gives 49 rows to a page and pageBreakTestFirst() gives 50.
        if (testFirst)
            page.pageBreakTestFirst();
        else
            page.pageBreak();
    }
    page.end();
}

bool startsWithColumnBlock(const PrintedPage& p) {
    // The size is tested first because the four items are then indexed. They are the upper rule,
    // two headings and the lower rule, with the width and texts that startTable sets; y must be 0,
    // the top of the page.
    return p.items.size() >= 4 && p.items[0].text == QString(20, '=') && p.items[1].text == "N.Vel" &&
           p.items[2].text == "Punti" && p.items[3].text == QString(20, '=') && p.items[0].y == 0;
}

}  // namespace

TEST(PrintedPaging, FiftyLinesPerPageCarry49Rows) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "classifica");
    ASSERT_TRUE(page.begin());
    printRows(page, 50, 50);
    const auto& jobs = platform.printerDevice.jobs;
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].ended);
    // Fifty rows are one more than a page takes, so row 50 alone goes to a second page.
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(rowsOn(jobs[0].pages[0]), range(1, 49));
    EXPECT_EQ(rowsOn(jobs[0].pages[1]), range(50, 50));
    ASSERT_TRUE(startsWithColumnBlock(jobs[0].pages[1]));
    // The repeated block keeps the table's size.
    EXPECT_EQ(jobs[0].pages[1].items[0].font.size, 9);
    // Item 4 is row 50, the first item after the four of the repeated block. Size 9 here shows
    // that the page change leaves the font step of -2 in force for the rows too.
    EXPECT_EQ(jobs[0].pages[1].items[4].font.size, 9);
}

TEST(PrintedPaging, LastRowFillingAPageLeavesAPageWithTheColumnBlockOnly) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "classifica");
    ASSERT_TRUE(page.begin());
    // The break after row 49 starts the new page and draws its column block at once, without
    // waiting for another row. These four items are enough to make the page exist.
    printRows(page, 49, 50);
    const auto& pages = platform.printerDevice.jobs.at(0).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(rowsOn(pages[0]), range(1, 49));
    EXPECT_TRUE(rowsOn(pages[1]).empty());
    EXPECT_TRUE(startsWithColumnBlock(pages[1]));
    EXPECT_EQ(pages[1].items.size(), 4u);
}

TEST(PrintedColumns, ATitleTooWideForThePaperIsWrittenSmaller) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "titolo");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("TIMES NEW ROMAN"), 11, false, false}, 10);
    // 21 points: 10.5 a column; 60 characters from column 2 need 640.5 of 540.
    const std::string wide(60, 'X');
    // At 17.5 points a column is 8.75 wide, so the title takes 525 and ends at 535.5; at 18 points
    // it would end at 550.5, past 540. Column 52 at the full size also lies at 51 * 10.5 = 535.5,
    // so the tab is not passed and "A" stays on the title's line.
    page.tabColumn(2).fittedText(wide).tabColumn(52).text("A").endLine();
    page.tabColumn(2).fittedText("CORTO").endLine();
    page.end();
    const auto& items = platform.printerDevice.jobs.at(0).pages.at(0).items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_DOUBLE_EQ(items[0].x, 10.5);
    EXPECT_DOUBLE_EQ(items[0].font.size, 17.5);  // the largest half point that fits
    EXPECT_EQ(items[1].text, "A");
    EXPECT_DOUBLE_EQ(items[1].font.size, 21);  // the font in force is kept
    EXPECT_EQ(items[1].y, items[0].y);
    EXPECT_DOUBLE_EQ(items[2].font.size, 21);  // a title that fits keeps its size
    EXPECT_DOUBLE_EQ(page.font().size, 21);
}

TEST(PrintedPaging, TestFirstOrderCarriesLinesPerPageRows) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "elenco");
    ASSERT_TRUE(page.begin());
    // With 50 rows to a page, 101 rows need a third page for the last one. The second page also
    // holds 50 rows, so the lines of its repeated block are not taken from the count.
    printRows(page, 101, 50, true);
    const auto& pages = platform.printerDevice.jobs.at(0).pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(rowsOn(pages[0]), range(1, 50));
    EXPECT_EQ(rowsOn(pages[1]), range(51, 100));
    EXPECT_EQ(rowsOn(pages[2]), range(101, 101));
    EXPECT_TRUE(startsWithColumnBlock(pages[1]));
}

TEST(PrintedPaging, PageHeadCallbackAndNoEmptyTrailingPage) {
    // The help print's head is two empty lines: a break after the last
    // line must not leave a blank page behind.
    ScriptedPlatform platform;
    PrintedReport page(platform, "guida");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("COURIER"), 10, false, false});
    // The callback writes the head of the new page when a break happens, in the place where the
    // other tests have the column block.
    page.setPageHead([](ReportPage& p) { p.emptyLines(2); });
    // Four lines a page give three rows, so the breaks fall after rows 3 and 6. The second break
    // has no row after it, and its head draws no item, so the job ends with two pages.
    page.startRows(4);
    for (int i = 1; i <= 6; ++i) {
        page.tabColumn(8).text("riga " + std::to_string(i)).endLine();
        page.pageBreak();
    }
    page.end();
    const auto& pages = platform.printerDevice.jobs.at(0).pages;
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].items.size(), 3u);
    ASSERT_EQ(pages[1].items.size(), 3u);
    EXPECT_EQ(pages[1].items[0].text, "riga 4");
    // Under the two empty lines of the head.
    EXPECT_DOUBLE_EQ(pages[1].items[0].y, 2 * 12.0);
}

TEST(PrintedPaging, LargeFontStartsANewPageBeforeTheBottom) {
    // At 40 points a line is 48 high: 16 lines fit on the 770-point page.
    ScriptedPlatform platform;
    PrintedReport page(platform, "titoli");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("TIMES NEW ROMAN"), 40, false, false});
    // The limit of 50 is not reached by 20 rows, so the page change here comes from the height: 16
    // lines take 768 points and a 17th would end at 816.
    page.startRows(50);
    for (int i = 1; i <= 20; ++i) {
        page.tabColumn(1).number(i).endLine();
        page.pageBreak();
    }
    // Four rows stand on the second page, and 30 more lines of 48 points would run far past its
    // bottom. No third page is recorded because nothing is drawn there.
    page.emptyLines(30);  // blank lines alone make no page
    page.end();
    const auto& pages = platform.printerDevice.jobs.at(0).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(rowsOn(pages[0]), range(1, 16));
    EXPECT_EQ(rowsOn(pages[1]), range(17, 20));
    // The recorded y is the top of a line, so the line height is added to check its lower edge.
    for (const auto& pg : pages)
        for (const auto& it : pg.items) EXPECT_LE(it.y + 48, 770) << it.text.toStdString();
    EXPECT_EQ(pages[1].items[0].y, 0);
}

TEST(PrintedColumns, TabsFollowTheAverageWidthOfTheFontInForce) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "colonne");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("ARIAL"), 10, false, false});
    // A tab lands at (column - 1) times the average width in force, which for the recorder is half
    // the font size, and a tenth more in bold. Column 5 is 4 * 5 = 20; column 9 in bold is 8 * 5.5
    // = 44.
    page.tabColumn(5).text("A");  // width 5
    page.setBold(true);           // width 5.5
    page.tabColumn(9).text("B").endLine();
    page.setBold(false);
    page.fontStep(10);  // width 10
    // At size 20 a column is 10 wide, so ten digits from x 20 end at 120. Column 5 lies at 40,
    // already passed, and "C" goes there on the next line.
    page.tabColumn(3).text("0123456789");
    page.tabColumn(5).text("C").endLine();  // past: next line
    page.end();
    const auto& items = platform.printerDevice.jobs.at(0).pages.at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_DOUBLE_EQ(items[0].x, 20);
    EXPECT_DOUBLE_EQ(items[1].x, 8 * 5.5);
    EXPECT_TRUE(items[1].font.bold);
    EXPECT_DOUBLE_EQ(items[2].x, 20);
    EXPECT_DOUBLE_EQ(items[3].x, 40);
    EXPECT_GT(items[3].y, items[2].y);
    EXPECT_EQ(RecordingPrinter::columnOf(items[1]), 9);
    // The larger font is set after the first line has ended, so that line keeps the height of size
    // 10.
    EXPECT_EQ(items[2].y, 12);  // one line of size 10 down
}

TEST(PrintedColumns, TextPastThePaperIsClippedNotWrapped) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "lunga");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("ARIAL"), 10, false, false});  // 540 points = 108 columns
    // Column 100 lies at 495 and "AB" still fits. Column 120 would lie at 595, beyond the 540
    // points, so "FUORI" leaves no item and causes no line change: "X" stands one line down, at
    // 12.
    page.tabColumn(100).text("AB").tabColumn(120).text("FUORI").endLine();
    page.tabColumn(1).text("X").endLine();
    page.end();
    const auto& items = platform.printerDevice.jobs.at(0).pages.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "AB");
    EXPECT_EQ(items[1].text, "X");
    EXPECT_EQ(items[1].y, 12);
}

TEST(PrintFontSetup, SizeStepsFromThePrintFont) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "font");
    ASSERT_TRUE(page.begin());
    // This is a reference to the recorder's current font, so each check below sees the latest
    // setFont without fetching it again.
    const auto& font = platform.printerDevice.font;
    page.printFontSetup({QStringLiteral("ARIAL"), 11.3, true, true});
    // The size passes through a float before it reaches the printer, and 11.3 has no exact float
    // value. The expected values take the same conversion so that exact comparison works.
    EXPECT_EQ(font, (platform::FontChoice{QStringLiteral("ARIAL"), static_cast<float>(11.3), true, true}));
    page.fontStep(10);
    EXPECT_EQ(font.size, static_cast<double>(static_cast<float>(21.3)));
    // The step counts from 11.3 and gives 9.3; added to the previous step it would give 19.3.
    page.fontStep(-2);
    EXPECT_EQ(font.size, static_cast<double>(static_cast<float>(9.3)));
    page.fontStep(-1);  // steps are from the print font, not cumulative
    EXPECT_EQ(font.size, static_cast<double>(static_cast<float>(10.3)));

    // A step below 1 point gives 1 point.
    page.printFontSetup({QStringLiteral("ARIAL"), 1.5, false, false}, -2);
    EXPECT_EQ(font.size, 1.0);
    page.fontStep(-0.5);
    EXPECT_EQ(font.size, 1.0);
    page.end();
}

TEST(PrintFontSetup, FontSetBeforeTheJobIsAppliedWhenItStarts) {
    ScriptedPlatform platform;
    PrintedReport page(platform, "font");
    // No job is open yet, so the choice must be kept until begin(). The step is kept with it: 12 +
    // 8 = 20.
    page.printFontSetup({QStringLiteral("COURIER"), 12, false, true}, 8);
    ASSERT_TRUE(page.begin());
    EXPECT_EQ(platform.printerDevice.font, (platform::FontChoice{QStringLiteral("COURIER"), 20, false, true}));
}

TEST(PrintedJob, FailingPrinterShowsItsMessageAndNothingIsPrinted) {
    ScriptedPlatform platform;
    platform.printerDevice.failNextBegin = true;
    PrintedReport page(platform, "classifica");
    EXPECT_FALSE(page.begin());
    EXPECT_FALSE(page.active());
    ASSERT_EQ(platform.messages.size(), 1u);
    // The first line is the report's own heading and the second is the error text from the
    // printer.
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Errore sulla stampante\nstampante non disponibile"));
    EXPECT_EQ(platform.messages[0].icon, platform::Icon::Critical);
    // Writing and ending after a failed begin() are allowed and have no effect, so no job appears
    // in the recorder.
    page.tabColumn(1).text("X").endLine();
    page.end();
    EXPECT_TRUE(platform.printerDevice.jobs.empty());
}

TEST(PrintedJob, EndedOnceAndByTheDestructor) {
    ScriptedPlatform platform;
    {
        PrintedReport page(platform, "uno");
        ASSERT_TRUE(page.begin());
        page.text("A");
        page.end();
        // The second end() finds no active job and does nothing; the count of two jobs below
        // includes one from this block.
        page.end();
        EXPECT_FALSE(page.active());
    }
    {
        PrintedReport page(platform, "due");
        ASSERT_TRUE(page.begin());
        // There is no end() here: leaving the block destroys the report, and that must end the job
        // rather than leave it open.
        page.text("B");
    }
    ASSERT_EQ(platform.printerDevice.jobs.size(), 2u);
    EXPECT_TRUE(platform.printerDevice.jobs[0].ended);
    EXPECT_TRUE(platform.printerDevice.jobs[1].ended);
    EXPECT_EQ(platform.printerDevice.jobs[1].name, "due");
}

TEST(PrintFontCheck, EmptyNameRefusesWithTheMessage) {
    ScriptedPlatform platform;
    EXPECT_TRUE(printFontCheck(platform, {QStringLiteral("TIMES NEW ROMAN"), 11, false, false}));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(printFontCheck(platform, {QString(), 11, false, false}));
    // The list is compared as a whole, so the accepted font above must not have added a message of
    // its own.
    EXPECT_EQ(platform.messageTexts(), QStringList{QStringLiteral("NON E' IMPOSTATO NESSUN TIPO CARATTERE")});
    EXPECT_EQ(platform.messages[0].buttons, platform::Buttons::Ok);
}

TEST(LinesPerPage, ChosenFromTheFontSizeAndTheBuild) {
    // Every report, both builds: {report, time-on-time large/small,
    // time-on-distance large/small, font check}.
    struct Row {
        ReportKind report;
        int totLarge, totSmall, todLarge, todSmall;
        bool check;
    };
    // Sizes 11 and 10.5 stand for large and small, giving four calls per report. PercentGeneral at
    // 10.5 has 56 lines under TimeOnTime but 60 under TimeOnDistance; a report with four equal
    // numbers depends on neither size nor rule.
    const Row table[] = {
        {ReportKind::RaceGeneral, 50, 60, 50, 60, true},
        {ReportKind::RaceGroups, 50, 60, 50, 60, true},
        {ReportKind::PercentGeneral, 50, 56, 50, 60, true},
        {ReportKind::PercentGroupsInside, 50, 60, 45, 58, true},
        {ReportKind::PercentGroupsGeneral, 45, 55, 45, 58, true},
        {ReportKind::Series, 55, 62, 50, 60, true},
        {ReportKind::SeriesGroups, 50, 60, 48, 58, true},
        {ReportKind::TwoHeatsGeneral, 50, 60, 45, 58, true},
        {ReportKind::TwoHeatsGroups, 50, 60, 43, 60, true},
        {ReportKind::ParticipantList, 50, 60, 50, 60, true},
        {ReportKind::ArrivalSheet, 28, 28, 28, 28, false},
        {ReportKind::HelpText, 40, 40, 40, 40, false},
        {ReportKind::RealRace, 48, 63, 48, 63, false},
        {ReportKind::RealSeries, 50, 63, 50, 63, false},
        {ReportKind::RealParticipantList, 50, 63, 50, 63, false},
        {ReportKind::TimeDifference, 70, 70, 70, 70, false},
    };
    for (const Row& r : table) {
        // The numeric value of the report goes into each failure text, since the line of the check
        // is the same for the whole table.
        const int k = static_cast<int>(r.report);
        EXPECT_EQ(linesPerPageFor(r.report, RatingRule::TimeOnTime, 11), r.totLarge) << k;
        EXPECT_EQ(linesPerPageFor(r.report, RatingRule::TimeOnTime, 10.5), r.totSmall) << k;
        EXPECT_EQ(linesPerPageFor(r.report, RatingRule::TimeOnDistance, 11), r.todLarge) << k;
        EXPECT_EQ(linesPerPageFor(r.report, RatingRule::TimeOnDistance, 10.5), r.todSmall) << k;
        EXPECT_EQ(hasPrintFontCheck(r.report), r.check) << k;
    }
    // The boundary lies at 11 exactly.
    EXPECT_EQ(linesPerPageFor(ReportKind::RaceGeneral, RatingRule::TimeOnTime, 10.99), 60);
    EXPECT_EQ(linesPerPageFor(ReportKind::RaceGeneral, RatingRule::TimeOnTime, 36), 50);
    EXPECT_EQ(linesPerPageFor(ReportKind::PercentGeneral, RatingRule::TimeOnTime, 10), 56);
}

namespace {

// Capitals twice as wide as the average character, as in a proportional face.
class CapitalsPrinter : public RecordingPrinter {
public:
    // The average width is left as it was, so tabs keep their places while capitals take two
    // columns each. This separates the drawn width of a text from its number of characters.
    double textWidth(const QString& text) const override {
        double w = 0;
        for (QChar c : text) w += averageCharWidth() * (c.isUpper() ? 2 : 1);
        return w;
    }
};

class CapitalsPlatform : public ScriptedPlatform {
public:
    // Reports on this platform print to `capitals`, so their jobs are read from there and not from
    // printerDevice.
    platform::Printer& printer() override { return capitals; }
    CapitalsPrinter capitals;
};

}  // namespace

TEST(PrintedItems, ATextWiderThanItsColumnsPushesWhatFollowsIt) {
    CapitalsPlatform platform;
    PrintedReport page(platform, "elenco");
    ASSERT_TRUE(page.begin());
    page.printFontSetup({QStringLiteral("TIMES NEW ROMAN"), 10, false, false});
    const double w = 5;  // average width at 10 points
    // Four capitals take eight columns, so the blanks start at 8 * w and "event" at 11 * w.
    // Counted by characters they would start at 4 * w and 7 * w.
    page.tabColumn(1).text("CLUB").blanks(3).text("event").endLine();
    page.tabColumn(1).text("club").tabColumn(6).text("x").endLine();
    // Six capitals take twelve columns: column 8 is passed, so the next
    // item goes to column 8 of the next line.
    page.tabColumn(1).text("ABCDEF").tabColumn(8).text("y").endLine();
    page.end();
    const auto& items = platform.capitals.jobs.at(0).pages.at(0).items;
    // The blanks are recorded as an item of their own, so the first line has three items and the
    // other two lines have two each.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_DOUBLE_EQ(items[1].x, 8 * w);         // the blanks after the drawn capitals
    EXPECT_DOUBLE_EQ(items[2].x, 11 * w);
    EXPECT_DOUBLE_EQ(items[4].x, 5 * w);         // lower case keeps its columns
    EXPECT_DOUBLE_EQ(items[6].x, 7 * w);
    EXPECT_GT(items[6].y, items[5].y);
}
