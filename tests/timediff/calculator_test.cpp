// The calculators driven through their windows: File, CALCOLA, Form2, the
// printed tables, the messages in order and the mends.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <functional>

#include "archive/text.h"
#include "calculator_fixture.h"
#include "timediff/calcola_differenze.h"

namespace ondara::testing {
namespace {

using timediff::TimeDiffProfile;

// Holds one TempInstall per test and the window steps the tests share. A run goes in a fixed
// order: start, choose the archive, type the hypothesis, pick one boat or all, press CALCOLA, and
// for one boat fill in Form2. The fixture outlives the drivers declared in a test body, so the
// current folder is given back while inst still exists.
class Calculator : public ::testing::Test {
protected:
    std::string folder() const { return inst.root() + "/"; }
    // Without a name the build's own file name is used, GARA.CHS or GARA.CHD, so a loop over both
    // builds keeps its archives apart in one folder. A second call for the same build in one test
    // writes to the same path.
    std::string archive(const CalculatorBuild& b, const std::vector<BoatRec>& boats, bool marker = true,
                        const std::string& name = {}) {
        return inst.writeArchive(folder() + (name.empty() ? b.archive : name), makeHeader("VELEIADE 2026"), boats,
                                 b.cut, marker);
    }
    // The cut given to makeBoat must be the one archive() passes to writeArchive, so that the
    // fields and the stored record belong to the same build.
    static BoatRec boat(const CalculatorBuild& b, const std::string& nation, const std::string& sail,
                        const std::string& name, const std::string& rating) {
        return makeBoat(nation, sail, name, rating, b.cut);
    }
    // Types the first hypothesis: 2 hours, or 10 miles.
    static void firstHypothesis(TimeDiffProgram& p, const CalculatorBuild& b) {
        // The expected table values start from these numbers: headings 2:0 to 3:0 or 10 to 18, and
        // the first difference in each row.
        if (b.miles) {
            p.type("Form1", "MIGLIAI", "10");
        } else {
            p.type("Form1", "OREI", "2");
            p.type("Form1", "MINUTII", "0");
        }
    }
    // CALCOLA opens Form2 only if an archive is chosen and the hypothesis is accepted; otherwise
    // it shows a message and a following forBoat has no window to fill.
    static void oneBoat(TimeDiffProgram& p, const CalculatorBuild& b) {
        p.click("Form1", b.profile->oneBoatOption);
        p.click("Form1", "CALCOLA");
    }
    // Needs Form2 open. OK leaves it open, so a test may call this several times after one
    // oneBoat.
    static void forBoat(TimeDiffProgram& p, const QString& nation, const QString& sail) {
        p.setText("Form2", "TXTNAZIONE", nation);
        p.setText("Form2", "TXTNVELA", sail);
        p.click("Form2", "OK");
    }
    // Starts it on wide recording paper: the table's far columns are kept,
    // not clipped.
    static void start(TimeDiffProgram& p) {
        p.start();
        // At size 11 a character is 5.5 points wide, so column 120 begins at 119 x 5.5 = 654.5
        // points, beyond the recorder's default width of 540.
        p.platform.printerDevice.width = 2000;
    }
    // Started, with the archive chosen and the first hypothesis typed.
    static void ready(TimeDiffProgram& p, const CalculatorBuild& b, const std::string& path) {
        start(p);
        p.chooseArchive(path);
        firstHypothesis(p, b);
    }
    static void expectSignsGone(TimeDiffProgram& p) {
        // Lets queued events run first, so that a window whose closing is deferred is gone before
        // it is looked for.
        TimeDiffProgram::runPending();
        EXPECT_EQ(p.window("Form20"), nullptr);
        // back() needs a non-empty list; a program that has run nothing may have made no busy
        // calls.
        if (!p.platform.busyCalls.empty()) {
            EXPECT_FALSE(p.platform.busyCalls.back());
        }
        // A last call of false is not enough: true, true, false ends with false but leaves a depth
        // of 1. Each busy call must have its release.
        int depth = 0;
        for (bool b : p.platform.busyCalls) depth += b ? 1 : -1;
        EXPECT_EQ(depth, 0);
    }

    TempInstall inst;
};

// Checks the whole printed table of one reference boat, line by line, in both builds. Lines are
// indexed from the top by linesOf, which lists only heights where something was drawn, so a blank
// line takes no index.
TEST_F(Calculator, TitleBlockHeadingsAndARowInBothBuilds) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        SCOPED_TRACE(b.profile->programName.toStdString());
        const std::string path = archive(b, {boat(b, "ITA", "1234", "ALFA", b.rating1),
                                             boat(b, "FRA", "77", "BETA", b.rating2)});
        TimeDiffProgram p(folder(), *b.profile);
        ready(p, b, path);
        oneBoat(p, b);
        forBoat(p, "ITA", "1234");
        // Exactly one job is needed before jobs[0] is read; on failure the last message shows why
        // the program refused to print.
        ASSERT_EQ(p.platform.printerDevice.jobs.size(), 1u) << p.platform.lastMessage().toStdString();
        const PrintJob& job = p.platform.printerDevice.jobs[0];
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), 1u);
        const std::vector<PrintedLine> lines = linesOf(job.pages[0]);
        ASSERT_GE(lines.size(), 10u);
        // Title at +10, event at +2, the boat line bold, the table at +0.
        const PrintedItem* title = lines[0].at(15);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text, "CALCOLO  DIFFERENZA  TEMPI");
        // The print font is left at its default of 11 points, which gives 21 for the title, 13 for
        // the event and boat lines and 11 for the table.
        EXPECT_EQ(title->font.size, 21);
        EXPECT_FALSE(title->font.bold);
        EXPECT_EQ(lines[1].textAt(15), QString(26, '='));
        ASSERT_TRUE(lines[2].at(33));
        EXPECT_EQ(lines[2].at(33)->text, QString("VELEIADE 2026").leftJustified(30));
        EXPECT_EQ(lines[2].at(33)->font.size, 13);
        const PrintedItem* yacht = lines[3].at(5);
        ASSERT_TRUE(yacht);
        // The sail number is padded to 6 characters and the name to 16 or 17: ALFA with 12 blanks
        // makes 16, with 13 blanks 17. The row below shows the same name widths for BETA.
        EXPECT_EQ(yacht->text, "YACHT :    ITA  1234       ALFA" + QString(b.miles ? 13 : 12, ' '));
        EXPECT_TRUE(yacht->font.bold);
        EXPECT_EQ(yacht->font.size, 13);
        const PrintedItem* rating = lines[3].at(88);
        ASSERT_TRUE(rating);
        // The rating fills a field too: "1.000" and one blank make 6 characters, "600" and two
        // blanks make 5, the widths that the row's rating column has.
        EXPECT_EQ(rating->text, QString::fromStdString(b.profile->ratingTitle + "   " + b.rating1 + (b.miles ? "  " : " ")));
        EXPECT_TRUE(rating->font.bold);
        EXPECT_EQ(lines[4].textAt(1), QString(118, '='));
        EXPECT_FALSE(lines[4].items[0]->font.bold);

        EXPECT_EQ(lines[5].textAt(68), "|");
        EXPECT_EQ(lines[5].textAt(b.profile->hypothesisColumn),
                  QString::fromStdString(b.profile->hypothesisTitle));
        EXPECT_EQ(lines[5].at(68)->font.size, 11);
        const PrintedLine& head = lines[6];
        EXPECT_EQ(head.textAt(3), "N. Vela");
        EXPECT_EQ(head.textAt(20), "Nome Yacht");
        EXPECT_EQ(head.textAt(56), QString::fromStdString(b.profile->ratingColumn));
        EXPECT_EQ(head.textAt(68), "|");
        // Five hypotheses, 15 minutes or 2 miles apart, stand 10 columns apart from column 70.
        // Minutes have no leading zero, so two hours reads 2:0 and the step after 2:45 reads 3:0.
        const QStringList hyp = b.miles ? QStringList{" 10 ", " 12 ", " 14 ", " 16 ", " 18 "}
                                        : QStringList{"2:0", "2:15", "2:30", "2:45", "3:0"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(head.textAt(70 + 10 * i), hyp[i]) << head.joined().toStdString();
        EXPECT_EQ(lines[7].textAt(1), QString(118, '='));
        EXPECT_EQ(lines[8].textAt(68), "|");
        EXPECT_EQ(lines[8].textAt(70), "DFFERENZE DI TEMPO IN MINUTI E SECONDI");
        EXPECT_EQ(lines[9].textAt(68), "|");
        // Ten heading lines and one row: the reference boat ITA 1234 is not listed against itself.
        ASSERT_EQ(lines.size(), 11u);

        const PrintedLine& row = lines[10];
        EXPECT_EQ(row.textAt(3), "FRA");
        EXPECT_EQ(row.textAt(8), "77    ");
        EXPECT_EQ(row.textAt(20), QString("BETA").leftJustified(b.miles ? 17 : 16));
        EXPECT_EQ(row.textAt(56), QString(b.rating2).leftJustified(b.miles ? 5 : 6));
        EXPECT_EQ(row.textAt(68), "|");
        // By distance, 10 miles x (650 - 600) is 500 seconds, 8:20. By time, 7200 seconds x 1.000
        // / 0.950 is 7578.9, which is 378 whole seconds more, 6:18.
        EXPECT_EQ(row.textAt(70), b.miles ? "8:20" : "6:18");
        // DARE stands here for a row with a lower time rating or a higher distance rating than the
        // reference boat; the all-boats test shows AVERE for the opposite case.
        EXPECT_EQ(row.textAt(120), "DARE");
        EXPECT_EQ(row.at(70)->font.size, 11);
        EXPECT_FALSE(row.at(70)->font.bold);
        expectSignsGone(p);
    }
}

// Runs the table for all boats over an archive with a deleted record in the middle and two boats
// of the same name. Boats must be told apart by nation and sail number, since the name ALFA occurs
// twice.
TEST_F(Calculator, AllBoatsSkipsTheDeletedBoatAndKeepsNamesakes) {
    const CalculatorBuild b = calculatorBuilds()[0];
    const std::string path =
        archive(b, {boat(b, "ITA", "1", "ALFA", "1.000"), boat(b, "ITA", "CANC", "", "0.900"),
                    boat(b, "ITA", "2", "ALFA", "0.950"), boat(b, "FRA", "3", "BETA", "0.900")});
    // The deleted boat stands as the DeletedMarker record.
    {
        RecordFile f;
        ASSERT_TRUE(f.open(path, RecordLength));
        BoatRec del = boat(b, "ITA", "CANC  ", "CANCELLATA", "0.900");
        // Record 1 is the header and the boats follow from 2, so record 3 is the second boat of
        // the list above.
        ASSERT_TRUE(f.write(3, del.encode(b.cut)));
    }
    // Read after the deleted record has been put in place, so that the comparison at the end shows
    // only what the program itself changed.
    const QByteArray before = fileBytes(path);
    TimeDiffProgram p(folder(), *b.profile);
    ready(p, b, path);
    p.click("Form1", "check3d2");
    // The question is asked inside the click on CALCOLA, so its answer must be queued before.
    p.platform.answer(Answer::Ok);
    p.click("Form1", "CALCOLA");
    ASSERT_EQ(p.platform.messages.size(), 1u);
    EXPECT_EQ(p.platform.messages[0].text, "L' OPERAZIONE RICHIEDE UN CERTO TEMPO, VUOI PROSEGUIRE?");
    EXPECT_EQ(p.platform.messages[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(p.platform.messages[0].icon, platform::Icon::Information);
    const auto& jobs = p.platform.printerDevice.jobs;
    // Four boats are stored and three are live, so three jobs are expected; the deleted one gets
    // neither a table of its own nor a row in the others.
    ASSERT_EQ(jobs.size(), 3u);
    const QStringList refs{"YACHT :    ITA  1     ", "YACHT :    ITA  2     ", "YACHT :    FRA  3     "};
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_TRUE(jobs[j].ended);
        ASSERT_EQ(jobs[j].pages.size(), 1u);
        // Index 3 is the boat line, below the title, its underline and the event name.
        EXPECT_TRUE(linesOf(jobs[j].pages[0])[3].textAt(5).startsWith(refs[j]));
        const std::vector<PrintedLine> rows = rowsOf(jobs[j].pages[0]);
        ASSERT_EQ(rows.size(), 2u);  // every other live boat, namesake included
        for (const PrintedLine& r : rows) EXPECT_NE(r.textAt(8), "CANC  ");
    }
    // ITA 2's table: ITA 1 (same name) and FRA 3.
    const std::vector<PrintedLine> rows2 = rowsOf(jobs[1].pages[0]);
    // The reference here is rated 0.950: ITA 1 at 1.000 is above it and gives AVERE, FRA 3 at
    // 0.900 is below it and gives DARE.
    EXPECT_EQ(rows2[0].textAt(8), "1     ");
    EXPECT_EQ(rows2[0].textAt(120), "AVERE");
    EXPECT_EQ(rows2[1].textAt(8), "3     ");
    EXPECT_EQ(rows2[1].textAt(120), "DARE");
    // Keys are nation in 3 characters and sail number in 6. The deleted boat takes no place in the
    // arrays, so the fourth stored boat has index 3 and the end marker follows at 4.
    EXPECT_EQ(p.state().BoatKeys[3], "FRA3     ");
    EXPECT_EQ(p.state().BoatKeys[4], "   FINEFI");
    // Index 2 is ITA 2, the second ALFA: a shared name still has its own entry.
    EXPECT_EQ(p.state().BoatNames[2], padText("ALFA", 16));
    EXPECT_EQ(fileBytes(path), before);
    expectSignsGone(p);
}

// The reference boat is one of 76, which leaves 75 rows: 69 on the first page and 6 on the second.
// Sail numbers run from 100 to 175, so the rows start at 101 and the second page at 101 + 69 =
// 170.
TEST_F(Calculator, SeventyFiveRowsPage69ThenSixUnderTheTwoBars) {
    const CalculatorBuild b = calculatorBuilds()[1];
    std::vector<BoatRec> boats;
    for (int i = 0; i < 76; ++i) boats.push_back(boat(b, "ITA", std::to_string(100 + i), "B" + std::to_string(i), "600"));
    const std::string path = archive(b, boats);
    TimeDiffProgram p(folder(), *b.profile);
    start(p);
    // A small print font, so that 69 rows fit on the recording paper.
    p.platform.answerFont(FontChoice{QStringLiteral("Arial"), 7, false, false});
    p.click("Form1", "stampa");
    p.chooseArchive(path);
    firstHypothesis(p, b);
    oneBoat(p, b);
    forBoat(p, "ITA", "100");
    ASSERT_EQ(p.platform.printerDevice.jobs.size(), 1u);
    const PrintJob& job = p.platform.printerDevice.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(rowsOf(job.pages[0]).size(), 69u);
    const std::vector<PrintedLine> page2 = linesOf(job.pages[1]);
    // Two bar lines and six rows; the title block is not printed again on this page.
    ASSERT_EQ(page2.size(), 8u);
    EXPECT_EQ(page2[0].textAt(68), "|");
    EXPECT_EQ(page2[0].textAt(70), "DFFERENZE DI TEMPO IN MINUTI E SECONDI");
    // The second line holds the bar alone, without the heading text of the line above it.
    EXPECT_EQ(page2[1].items.size(), 1u);
    EXPECT_EQ(page2[1].textAt(68), "|");
    EXPECT_EQ(rowsOf(job.pages[1]).size(), 6u);
    EXPECT_EQ(page2[2].textAt(8), QString("170").leftJustified(6));
    EXPECT_EQ(page2[7].textAt(8), QString("175").leftJustified(6));
    // Two empty lines above the bars: the bars stand lower than a row at the top.
    EXPECT_GT(page2[0].items[0]->y, 0);
}

// The counterpart of the 69-row test: at size 11 a line takes 13.2 points, so at most 58 fit in
// 770 and the paper ends the page first.
TEST_F(Calculator, APageThatRunsOutOfPaperTurnsWithItsBars) {
    const CalculatorBuild b = calculatorBuilds()[0];
    std::vector<BoatRec> boats;
    for (int i = 0; i < 71; ++i) boats.push_back(boat(b, "ITA", std::to_string(i + 1), "B", "1.000"));
    const std::string path = archive(b, boats);
    TimeDiffProgram p(folder(), *b.profile);
    ready(p, b, path);
    oneBoat(p, b);
    forBoat(p, "ITA", "1");
    ASSERT_EQ(p.platform.printerDevice.jobs.size(), 1u);
    const PrintJob& job = p.platform.printerDevice.jobs[0];
    ASSERT_GE(job.pages.size(), 2u);
    std::size_t rows = 0;
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        rows += rowsOf(job.pages[i]).size();
        // The first page starts with the title block and is checked apart, after the loop.
        if (i == 0) continue;
        const std::vector<PrintedLine> lines = linesOf(job.pages[i]);
        EXPECT_EQ(lines[0].textAt(70), "DFFERENZE DI TEMPO IN MINUTI E SECONDI") << i;
        EXPECT_EQ(lines[1].textAt(68), "|");
        // 13.2 is the line height at size 11, so this checks the lower edge of each item and not
        // just its top.
        for (const PrintedItem& it : job.pages[i].items) EXPECT_LE(it.y + 13.2, 770.0);
    }
    // 71 boats less the reference boat. The sum over the pages shows a row lost or printed twice
    // at a page turn.
    EXPECT_EQ(rows, 70u);
    for (const PrintedItem& it : job.pages[0].items) EXPECT_LE(it.y, 770.0);
}

// Leaves out the end marker and asks for all boats. No answer is queued, so the test also fails if
// the program puts its all-boats question instead of stopping at the end of the file.
TEST_F(Calculator, AnArchiveEndingBeforeItsMarkerPrintsNothing) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        SCOPED_TRACE(b.profile->programName.toStdString());
        const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", b.rating1)}, false);
        const QByteArray before = fileBytes(path);
        TimeDiffProgram p(folder(), *b.profile);
        ready(p, b, path);
        p.click("Form1", "check3d2");
        p.click("Form1", "CALCOLA");
        EXPECT_EQ(p.platform.lastMessage(), b.profile->endOfFileMessage);
        EXPECT_TRUE(p.platform.printerDevice.jobs.empty());
        EXPECT_EQ(fileBytes(path), before);
        expectSignsGone(p);
    }
}

// Follows the refusals in the order the program makes them: no archive, empty archive, bad
// hypothesis, no option chosen, then those of Form2. Each step mends just one thing, so the next
// message proves that the earlier checks now pass.
TEST_F(Calculator, ChecksOfCalcolaAndForm2InOrder) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        SCOPED_TRACE(b.profile->programName.toStdString());
        const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", b.rating1),
                                             boat(b, "ITA", "2", "BETA", b.rating2)});
        // The file is created with no bytes in it. Its QFile lives in a block of its own and is
        // closed before the program opens the same path.
        const std::string empty = folder() + "VUOTO." + b.profile->extension.toStdString();
        { QFile f(QString::fromStdString(empty)); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
        TimeDiffProgram p(folder(), *b.profile);
        start(p);
        // Clears the list first, so the text returned belongs to this click; an empty string means
        // that CALCOLA raised no message.
        auto calcola = [&p] {
            p.platform.clearMessages();
            p.click("Form1", "CALCOLA");
            return p.platform.lastMessage();
        };
        EXPECT_EQ(calcola(), "IMPOSTARE CON LA FUNZIONE 'FILE' IL NOME DELL' ARCHIVIO SUL QUALE FARE I CALCOLI");
        p.chooseArchive(empty);
        EXPECT_EQ(calcola(), "QUESTO ARCHIVIO E' VUOTO");
        p.chooseArchive(path);
        if (b.miles) {
            EXPECT_EQ(calcola(), "ERRORE MIGLIA");  // empty box
            // Neither a value below one mile nor one as large as 1E99 is accepted. setText puts
            // the whole value in at once, where type() enters it key by key.
            p.setText("Form1", "MIGLIAI", "0.5");
            EXPECT_EQ(calcola(), "ERRORE MIGLIA");
            p.setText("Form1", "MIGLIAI", "1E99");
            EXPECT_EQ(calcola(), "ERRORE MIGLIA");
            p.setText("Form1", "MIGLIAI", "10");
        } else {
            p.setText("Form1", "OREI", "0");
            p.setText("Form1", "MINUTII", "0");
            EXPECT_EQ(calcola(), "ERRORE ORE/MINUTI");
            // Hours and minutes together would be -60 + 30 = -30 minutes, so a valid minutes box
            // does not rescue a negative hours box.
            p.setText("Form1", "OREI", "-1");
            p.setText("Form1", "MINUTII", "30");
            EXPECT_EQ(calcola(), "ERRORE ORE/MINUTI");
            p.setText("Form1", "OREI", "2");
            p.setText("Form1", "MINUTII", "0");
        }
        EXPECT_EQ(calcola(), "SELEZIONARE SE PER UNA BARCA O PER TUTTE");
        // A refused CALCOLA must not leave the window of the one-boat run behind.
        EXPECT_EQ(p.window("Form2"), nullptr);
        p.click("Form1", b.profile->oneBoatOption);
        EXPECT_EQ(calcola(), "");
        ASSERT_NE(p.window("Form2"), nullptr);
        EXPECT_EQ(p.window("Form2")->windowTitle(), b.profile->oneBoatCaption);
        // The nation is already filled in when the window opens, so a user may type just the sail
        // number.
        EXPECT_EQ(p.text("Form2", "TXTNAZIONE"), "ITA");

        p.platform.clearMessages();
        p.setText("Form2", "TXTNAZIONE", "");
        p.setText("Form2", "TXTNVELA", "1");
        p.click("Form2", "OK");
        EXPECT_EQ(p.platform.lastMessage(), "MANCA NUMERO VELICO O NAZIONE");
        p.platform.clearMessages();
        // An unknown boat empties the sail number box and puts the cursor there, while Form2 stays
        // open for another try.
        forBoat(p, "ITA", "99");
        EXPECT_EQ(p.platform.lastMessage(), "ERRORE NUM. VELA");
        EXPECT_EQ(p.text("Form2", "TXTNVELA"), "");
        EXPECT_EQ(p.window("Form2")->focusWidget(), p.control<QLineEdit>("Form2", "TXTNVELA"));
        EXPECT_TRUE(p.platform.printerDevice.jobs.empty());
        expectSignsGone(p);

        // Form2 stays open: the next sail number prints at once.
        forBoat(p, "ITA", "1");
        EXPECT_EQ(p.platform.printerDevice.jobs.size(), 1u);
        // OneBoat is 1 once a boat has been run from Form2, and goes back to 0 when ESCI closes
        // the window.
        EXPECT_EQ(p.state().OneBoat, 1);
        EXPECT_EQ(p.text("Form2", "TXTNVELA"), "");
        p.click("Form2", "ESCI");
        // Events are run before the window is looked for, since its removal may still be pending
        // after the click.
        TimeDiffProgram::runPending();
        EXPECT_EQ(p.window("Form2"), nullptr);
        EXPECT_EQ(p.state().OneBoat, 0);
        expectSignsGone(p);
    }
}

// Asks the same question twice on one driver: after Cancel nothing is printed and the program must
// be ready for the next click, with no option or hypothesis entered again.
TEST_F(Calculator, TheAllBoatsQuestionCancelPrintsNothingOkOneJobEach) {
    const CalculatorBuild b = calculatorBuilds()[1];
    const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", "600"), boat(b, "ITA", "2", "BETA", "650"),
                                         boat(b, "GER", "3", "GAMMA", "700")});
    TimeDiffProgram p(folder(), *b.profile);
    ready(p, b, path);
    p.click("Form1", "check3d2");
    p.platform.answer(Answer::Cancel);
    p.click("Form1", "CALCOLA");
    EXPECT_TRUE(p.platform.printerDevice.jobs.empty());
    expectSignsGone(p);
    // The pointer is normal while the question is asked.
    ASSERT_GE(p.platform.busyCalls.size(), 2u);
    EXPECT_EQ(p.platform.busyCalls[0], true);
    EXPECT_EQ(p.platform.busyCalls[1], false);

    p.platform.answer(Answer::Ok);
    p.click("Form1", "CALCOLA");
    // Three boats, one job each; every table has two rows and so keeps to one page.
    EXPECT_EQ(p.platform.printerDevice.jobs.size(), 3u);
    for (const PrintJob& j : p.platform.printerDevice.jobs) {
        EXPECT_TRUE(j.ended);
        EXPECT_EQ(j.pages.size(), 1u);
    }
    expectSignsGone(p);
}

// The one-boat flag must not leak into a run for all boats. Form2 is still open from the first
// run, and only the flag changes, not the window.
TEST_F(Calculator, AllBoatsWhileForm2IsOpenResetsOneBoat) {
    const CalculatorBuild b = calculatorBuilds()[0];
    const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", "1.000"), boat(b, "ITA", "2", "BETA", "0.9")});
    TimeDiffProgram p(folder(), *b.profile);
    ready(p, b, path);
    oneBoat(p, b);
    forBoat(p, "ITA", "1");
    EXPECT_EQ(p.state().OneBoat, 1);
    p.click("Form1", "check3d2");
    p.platform.answer(Answer::Ok);
    p.click("Form1", "CALCOLA");
    EXPECT_EQ(p.state().OneBoat, 0);
    EXPECT_NE(p.window("Form2"), nullptr);
    // One job from Form2 and two from the all-boats run, one for each boat.
    EXPECT_EQ(p.platform.printerDevice.jobs.size(), 3u);
}

// Separates what Form2 keeps from what it reads again: the hypothesis stays as CALCOLA last
// accepted it, while the archive and its header are looked at on each OK.
TEST_F(Calculator, Form2RunsWithTheLastAcceptedHypothesisAndTheHeaderOfNow) {
    const CalculatorBuild b = calculatorBuilds()[0];
    const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", "1.000"), boat(b, "ITA", "2", "BETA", "0.950")});
    TimeDiffProgram p(folder(), *b.profile);
    start(p);
    p.chooseArchive(path);
    p.setText("Form1", "OREI", "1");
    // 75 minutes are accepted although they exceed an hour; the headings further down show how
    // they are carried.
    p.setText("Form1", "MINUTII", "75");
    oneBoat(p, b);
    // A hypothesis typed later but not accepted by CALCOLA is not used.
    p.setText("Form1", "OREI", "5");
    // The event name is read again when OK runs.
    {
        // Rewrites the header while the program has the archive chosen and Form2 is open, so the
        // old name could still be held in memory.
        RecordFile f;
        ASSERT_TRUE(f.open(path, RecordLength));
        ASSERT_TRUE(f.write(1, makeHeader("NUOVO NOME").encode()));
    }
    forBoat(p, "ITA", "1");
    ASSERT_EQ(p.platform.printerDevice.jobs.size(), 1u);
    const std::vector<PrintedLine> lines = linesOf(p.platform.printerDevice.jobs[0].pages[0]);
    EXPECT_EQ(lines[2].textAt(33), QString("NUOVO NOME").leftJustified(30));
    // The first heading shows the values as typed. One hour and 75 minutes make 135 minutes, and
    // 15 more make 150, printed as 2:30.
    EXPECT_EQ(lines[6].textAt(70), "1:75");
    EXPECT_EQ(lines[6].textAt(80), "2:30");

    // OK checks the archive again: chosen, and record 1 readable now.
    p.platform.answerFile(std::nullopt);
    p.click("Form1", "apri");
    p.platform.clearMessages();
    forBoat(p, "ITA", "1");
    EXPECT_EQ(p.platform.lastMessage(),
              "IMPOSTARE CON LA FUNZIONE 'FILE' IL NOME DELL' ARCHIVIO SUL QUALE FARE I CALCOLI");
    const std::string empty = folder() + "VUOTO.CHS";
    { QFile f(QString::fromStdString(empty)); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    p.chooseArchive(empty);
    p.platform.clearMessages();
    forBoat(p, "ITA", "1");
    EXPECT_EQ(p.platform.lastMessage(), "QUESTO ARCHIVIO E' VUOTO");
    // Still the one job from before: neither of the two refused OKs printed anything.
    EXPECT_EQ(p.platform.printerDevice.jobs.size(), 1u);
    expectSignsGone(p);
}

// A key typed in small letters must find the stored capitals, and a nation of two letters must be
// padded to three. Both runs print only if the typed key is built like the stored one.
TEST_F(Calculator, TheKeyComesFromTheSuitesKeyBuilder) {
    const CalculatorBuild b = calculatorBuilds()[0];
    const std::string path = archive(b, {boat(b, "IT", "5", "ALFA", "1.000"), boat(b, "ITA", "7", "BETA", "0.950")});
    TimeDiffProgram p(folder(), *b.profile);
    ready(p, b, path);
    oneBoat(p, b);
    forBoat(p, "ita", "7");
    forBoat(p, "it", "5");
    EXPECT_EQ(p.platform.printerDevice.jobs.size(), 2u) << p.platform.lastMessage().toStdString();
    // "IT" and a blank, then "5" and five blanks: 3 + 6 = 9 characters.
    EXPECT_EQ(p.state().SailKey, "IT 5     ");
}

// Covers ratings that give no usable time: 0, by which nothing can be divided, and 9E99, which is
// too large in one direction and harmless in the other.
TEST_F(Calculator, UnusableRatingsPrintDashes) {
    const CalculatorBuild b = calculatorBuilds()[0];
    const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", "1.000"), boat(b, "ITA", "2", "ZERO", "0"),
                                         boat(b, "ITA", "3", "HUGE", "9E99")});
    TimeDiffProgram p(folder(), *b.profile);
    ready(p, b, path);
    oneBoat(p, b);
    forBoat(p, "ITA", "1");
    forBoat(p, "ITA", "3");
    ASSERT_EQ(p.platform.printerDevice.jobs.size(), 2u);
    // A row without a result has dashes in each of the five hypothesis columns, 70 to 110, and no
    // word at column 120.
    auto dashes = [](const PrintedLine& r) {
        for (int c = 70; c <= 110; c += 10) EXPECT_EQ(r.textAt(c), "----") << r.joined().toStdString();
        EXPECT_EQ(r.at(120), nullptr);
    };
    // ITA 1: the row of the boat rated 0 has dashes; against 9E99 the
    // difference is the whole duration.
    const std::vector<PrintedLine> rows = rowsOf(p.platform.printerDevice.jobs[0].pages[0]);
    ASSERT_EQ(rows.size(), 2u);
    dashes(rows[0]);
    // 7200 seconds x 1.000 / 9E99 is practically 0, so the difference is the full two hours, 120
    // minutes and 0 seconds.
    EXPECT_EQ(rows[1].textAt(70), "120:0");
    EXPECT_EQ(rows[1].textAt(120), "AVERE");
    // ITA 3, rated 9E99: no difference fits in 64 bits, nor one against 0.
    const std::vector<PrintedLine> huge = rowsOf(p.platform.printerDevice.jobs[1].pages[0]);
    ASSERT_EQ(huge.size(), 2u);
    dashes(huge[0]);
    dashes(huge[1]);
}

// A failed choice must also drop the archive chosen before it, or CALCOLA would go on with a file
// the user no longer means.
TEST_F(Calculator, AFileThatCannotBeOpenedIsNamedAndLeavesNoArchive) {
    const CalculatorBuild b = calculatorBuilds()[0];
    const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", "1.000")});
    TimeDiffProgram p(folder(), *b.profile);
    start(p);
    p.chooseArchive(path);
    // ArchiveName is kept in capitals, while the error message further down names the file as it
    // was chosen, small letters included.
    EXPECT_EQ(p.state().ArchiveName, QString::fromStdString(path).toUpper());
    const std::string missing = folder() + "manca.chs";
    p.chooseArchive(missing);
    ASSERT_EQ(p.platform.messages.size(), 1u);
    EXPECT_TRUE(p.platform.lastMessage().startsWith("Errore sul file\n" + QString::fromStdString(missing)));
    EXPECT_TRUE(p.state().ArchiveName.isEmpty());
    EXPECT_FALSE(p.state().archive.isOpen());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));  // never created
    p.platform.clearMessages();
    p.click("Form1", "CALCOLA");
    EXPECT_EQ(p.platform.lastMessage(),
              "IMPOSTARE CON LA FUNZIONE 'FILE' IL NOME DELL' ARCHIVIO SUL QUALE FARE I CALCOLI");

    // A read error names the file too (a folder opens but cannot be read).
    p.chooseArchive(folder());
    p.platform.clearMessages();
    p.click("Form1", "CALCOLA");
    EXPECT_TRUE(p.platform.lastMessage().startsWith("Errore sul file\n")) << p.platform.lastMessage().toStdString();
    EXPECT_TRUE(p.platform.printerDevice.jobs.empty());
}

// Looks at what the program passes to the open dialog, then at a cancel after a good choice: the
// archive is closed and its name emptied, without a message.
TEST_F(Calculator, TheOpenDialogAndACancelledChoice) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        const std::string path = archive(b, {boat(b, "ITA", "1", "ALFA", b.rating1)});
        TimeDiffProgram p(folder(), *b.profile);
        start(p);
        EXPECT_EQ(p.window("Form1")->windowTitle(), b.profile->mainCaption);
        p.chooseArchive(path);
        ASSERT_EQ(p.platform.fileRequests.size(), 1u);
        const platform::FileDialogRequest& r = p.platform.fileRequests[0];
        EXPECT_EQ(r.title, "APRI FILE");
        EXPECT_EQ(r.filter, b.miles ? "Tutti i file(*.CHD)|*.CHD|" : "Tutti i file(*.CHS)|*.CHS|");
        EXPECT_EQ(r.defaultExtension, b.miles ? "CHD" : "CHS");
        // Both sides are resolved, so a folder reached through a link or written with a trailing
        // slash still compares equal.
        EXPECT_EQ(QDir(r.startFolder).canonicalPath(), QDir(QString::fromStdString(folder())).canonicalPath());
        EXPECT_TRUE(p.state().archive.isOpen());
        p.platform.answerFile(std::nullopt);
        p.click("Form1", "apri");
        EXPECT_TRUE(p.state().ArchiveName.isEmpty());
        EXPECT_FALSE(p.state().archive.isOpen());
        EXPECT_TRUE(p.platform.messages.empty());
    }
}

// The first dialog opens with an empty font name, although PrintFont itself starts as TIMES NEW
// ROMAN 11. A confirmed choice replaces PrintFont; a cancel leaves the earlier choice in place.
TEST_F(Calculator, TheFontDialogIsStampaAndACancelKeepsThePrintFont) {
    TimeDiffProgram p(folder());
    start(p);
    const FontChoice chosen{QStringLiteral("Arial"), 9, true, false};
    p.platform.answerFont(chosen);
    p.click("Form1", "stampa");
    ASSERT_EQ(p.platform.fontRequests.size(), 1u);
    EXPECT_EQ(p.platform.fontRequests[0].first, "STAMPA");
    EXPECT_TRUE(p.platform.fontRequests[0].second.name.isEmpty());
    EXPECT_EQ(p.state().PrintFont, chosen);
    p.platform.answerFont(std::nullopt);
    p.click("Form1", "stampa");
    EXPECT_EQ(p.state().PrintFont, chosen);
}

TEST_F(Calculator, MigliaiRefusesACommaAnywhere) {
    const CalculatorBuild b = calculatorBuilds()[1];
    TimeDiffProgram p(folder(), *b.profile);
    start(p);
    // Keys arrive one at a time: 1 is entered, the comma raises the message and empties the box,
    // and 5 goes into the empty box.
    p.type("Form1", "MIGLIAI", "1,5");
    EXPECT_EQ(p.platform.lastMessage(), "Usa il punto non la virgola");
    EXPECT_EQ(p.text("Form1", "MIGLIAI"), "5");  // emptied at the comma; the 5 came after
    p.platform.clearMessages();
    // Here the whole text arrives in one change, with the comma in the middle, and nothing comes
    // after it, so the box ends empty.
    p.setText("Form1", "MIGLIAI", "12,5");
    EXPECT_EQ(p.platform.lastMessage(), "Usa il punto non la virgola");
    EXPECT_EQ(p.text("Form1", "MIGLIAI"), "");
    // ondaritardo has no comma check.
    TimeDiffProgram r(folder());
    r.start();
    r.type("Form1", "OREI", "1,");
    EXPECT_TRUE(r.platform.messages.empty());
}

// Goes through Form1 by control name, which is how the other tests reach it, and then through the
// help window. Names that only one build has are listed under its miles flag.
TEST_F(Calculator, TheControlsTheirCaptionsAndTheHelpText) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        TimeDiffProgram p(folder(), *b.profile);
        start(p);
        for (const char* name : {"NULLO1", "apri", "nullo2", "guida", "nullo3", "stampa", "Label1", "Label2", "Label4",
                                 "check3d2", "CALCOLA", "ESCI"})
            EXPECT_NE(p.control("Form1", name), nullptr) << name;
        EXPECT_NE(p.control("Form1", b.profile->oneBoatOption), nullptr);
        for (const char* name : b.miles ? std::vector<const char*>{"MIGLIAI"}
                                        : std::vector<const char*>{"OREI", "MINUTII", "Label3"})
            EXPECT_NE(p.control("Form1", name), nullptr) << name;
        EXPECT_EQ(p.text("Form1", "Label2"), b.profile->label2);
        const QString label1 = p.text("Form1", "Label1");
        if (b.miles) {
            EXPECT_TRUE(label1.startsWith(
                "Questo  programma  calcola  i  distacchi che una barca iscritta ad una manifestazione, dovra' dare, o "
                "ricevere, dalle altre barche per poter vincere in tempo compensa- to  (Time on Distance)."));
            EXPECT_TRUE(label1.endsWith("le  successive  saranno di   2  miglia in 2 miglia."));
        } else {
            EXPECT_TRUE(label1.contains("tempo compensato  (Time on Time). I calcoli  vengono"));
            EXPECT_TRUE(label1.endsWith("Impostare con \"File\" l' archivio su cui operare e le ore    e minuti  della "
                                        "prima ipotesi di tempo impiegato, da cui iniziare; le successive saranno di 15 "
                                        "minuti in 15 minuti."));
        }
        EXPECT_EQ(p.state().PrintFont, (FontChoice{QStringLiteral("TIMES NEW ROMAN"), 11, false, false}));

        const std::string help = b.profile->helpFile;
        // The help text must be in the program's current folder before guida is pressed, and
        // closed so that its bytes are written out.
        QFile f(QString::fromStdString(folder() + help));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIGA UNO\r\nRIGA DUE\r\n");
        f.close();
        p.click("Form1", "guida");
        ASSERT_NE(p.window("Form15"), nullptr);
        // Each CR LF becomes a single LF for the text box, and the line end after the last line is
        // dropped.
        EXPECT_EQ(p.text("Form15", "TXTGUIDA"), "RIGA UNO\nRIGA DUE");
        // The help print stands under the build's banner.
        p.click("Form15", "stampa");
        ASSERT_EQ(p.platform.printerDevice.jobs.size(), 1u);
        // Last in the loop body, as it ends the program; the next build gets a new driver.
        p.click("Form1", "ESCI");
        EXPECT_TRUE(p.app().hasExited());
    }
}

TEST_F(Calculator, Form2IsWideEnoughForItsWholeCaption) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        SCOPED_TRACE(b.profile->programName.toStdString());
        TimeDiffProgram p(folder(), *b.profile);
        start(p);
        // Shown straight from the window registry, so neither an archive nor CALCOLA is needed to
        // measure it.
        QWidget* w = p.app().windows().show("Form2");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), b.profile->oneBoatCaption);
        // A title bar shows its caption in bold, beside an icon and three buttons.
        QFont bold = w->font();
        bold.setBold(true);
        // Measured in the window's own font made bold, so the check follows the font in use; 120
        // pixels are left for the icon and the buttons.
        EXPECT_GE(w->width(), QFontMetrics(bold).horizontalAdvance(w->windowTitle()) + 120);
    }
}

TEST_F(Calculator, TheBannerCarriesTheBuildsCaption) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        TimeDiffProgram p(folder(), *b.profile);
        start(p);
        // The banner is shown directly here, because after a normal run it is already gone and its
        // title can no longer be read.
        QWidget* w = p.app().windows().show("Form20");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), b.profile->bannerCaption);
    }
}

// A printer that, like the one of a computer without a printer, names its
// files in one box once the run lets it; the test sees what is on screen then.
class AnnouncingPrinter : public RecordingPrinter {
public:
    std::function<void()> onNotice;
    // Holds nest: after two holds the first release does nothing and the second gives the notice,
    // once.
    void holdNotices() override { ++held_; }
    void releaseNotices() override {
        // The count is tested before it is lowered, so a release without a hold does not take it
        // below zero. A missing callback is allowed.
        if (held_ > 0 && --held_ == 0 && onNotice) onNotice();
    }

private:
    int held_ = 0;
};

// Does the work of TimeDiffProgram with a platform of its own, whose printer gives notices.
// CurrentFolder is the first base, so the folder is current before the application is made and is
// given back after it is gone.
class NoticeDriver : private CurrentFolder, public ProgramDriver {
public:
    NoticeDriver(const std::string& folder, const TimeDiffProfile& profile)
        : CurrentFolder(QFile::decodeName(folder.c_str())),
          app_(std::make_unique<timediff::TimeDiffApp>(notices, profile)) {}
    ~NoticeDriver() override {
        // The application goes first and pending events run after it, while the platform it was
        // built on still exists.
        app_.reset();
        settle();
    }
    ui::WindowRegistry& registry() const override { return app_->windows(); }
    timediff::TimeDiffApp& app() { return *app_; }

    struct Platform : ScriptedPlatform {
        AnnouncingPrinter announcing;
        // Jobs therefore land in announcing; the printerDevice inherited from ScriptedPlatform
        // stays empty.
        platform::Printer& printer() override { return announcing; }
    } notices;

private:
    // Declared after notices: the platform must be built before the application that receives it,
    // and destroyed after it.
    std::unique_ptr<timediff::TimeDiffApp> app_;
};

// The checks sit in the callback, because they concern the moment of the notice. Looked at after
// the click, the banner and the busy pointer would be gone in any case.
TEST_F(Calculator, TheFilesOfARunAreNamedAfterTheBannerAndTheBusyPointerAreGone) {
    for (const CalculatorBuild& b : calculatorBuilds()) {
        SCOPED_TRACE(b.profile->programName.toStdString());
        const std::string path =
            archive(b, {boat(b, "ITA", "1", "ALFA", b.rating1), boat(b, "ITA", "2", "BETA", b.rating2)});
        NoticeDriver d(folder(), *b.profile);
        ASSERT_TRUE(d.app().start());
        int notices = 0;
        // Set before the first run; the lambda refers to the local counter and driver, which live
        // as long as the loop body.
        d.notices.announcing.onNotice = [&] {
            ++notices;
            EXPECT_EQ(d.app().windows().find(QStringLiteral("Form20")), nullptr);
            int depth = 0;
            for (bool busy : d.notices.busyCalls) depth += busy ? 1 : -1;
            EXPECT_EQ(depth, 0);
        };
        d.notices.answerFile(QFile::decodeName(path.c_str()));
        d.click("Form1", "apri");
        if (b.miles) {
            d.type("Form1", "MIGLIAI", "10");
        } else {
            d.type("Form1", "OREI", "2");
            d.type("Form1", "MINUTII", "0");
        }
        d.click("Form1", "check3d2");
        d.notices.answer(Answer::Ok);
        d.click("Form1", "CALCOLA");
        EXPECT_EQ(d.notices.announcing.jobs.size(), 2u);
        d.click("Form1", b.profile->oneBoatOption);
        d.click("Form1", "CALCOLA");
        // Only the sail number is entered, as Form2 opens with the nation ITA filled in.
        d.setText("Form2", "TXTNVELA", "1");
        d.click("Form2", "OK");
        EXPECT_EQ(d.notices.announcing.jobs.size(), 3u);
        // One notice for each run and not for each job: the all-boats run made two jobs, the run
        // from Form2 one.
        EXPECT_EQ(notices, 2);
    }
}

}  // namespace
}  // namespace ondara::testing
