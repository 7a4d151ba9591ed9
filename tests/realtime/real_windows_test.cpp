// reale's standings, final, lists and export chain through their windows.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "archive/text.h"
#include "realtime/form6.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"
#include "support/report_checks.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// Text the program must show when the open archive has no end marker. The tests that expect it
// build Reale with withMarker false.
const QString kDamaged = QStringLiteral("ARCHIVIO ROVINATO");

// Boat i, with the number zero-padded to three digits as its sail (7 gives "007") and nation ITA,
// which rowsOn() looks for. Points go into points[1], the first race. raw is encoded after the
// fields are set, so that the bytes and the fields agree.
RealBoatRec boat(int i, double points = 0, double total = 0) {
    char sail[16];
    std::snprintf(sail, sizeof sail, "%03d", i);
    RealBoatRec b = makeRealBoat("ITA", sail, "SCAFO " + std::to_string(i));
    b.points[1] = points;
    b.totalPoints = total;
    b.raw = b.encode();
    return b;
}

// Boats 1 to n with falling points, n for the first and 1 for the last: fleet(3) gives 3, 2 and 1.
// The points differ, so a total read back from the file shows which boat it belongs to.
std::vector<RealBoatRec> fleet(int n) {
    std::vector<RealBoatRec> boats;
    for (int i = 1; i <= n; ++i) boats.push_back(boat(i, n + 1 - i));
    return boats;
}

// reale started on DERIVE.RAC with the boats given, the web files going
// into a folder of the test's own.
struct Reale {
    // The order of these members matters. webDir must exist before here takes its path, and
    // members are destroyed in reverse, so the program goes first, while the folders it works in
    // are still there.
    TempInstall inst;
    QTemporaryDir webDir;
    CurrentFolder here{webDir.path()};
    std::unique_ptr<RealProgram> prog;

    // The archive is written before the program is made and started, so it is in place at
    // start-up. withMarker false leaves out the end marker, which the program reports as a damaged
    // archive. The start is checked with EXPECT because a fatal assertion cannot be used in a
    // constructor.
    explicit Reale(const std::vector<RealBoatRec>& boats, bool withMarker = true, int races = 1) {
        writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader("REGATA DI PROVA", races), boats, withMarker);
        prog = std::make_unique<RealProgram>(inst);
        EXPECT_TRUE(prog->start());
    }
    RealProgram& p() { return *prog; }
    // A window counts as open while the registry finds it by name. One that is closing may need
    // runPending() first, so the tests call that before they expect a window to be gone.
    bool open(const char* name) const { return p_const().window(QString::fromLatin1(name)) != nullptr; }
    const RealProgram& p_const() const { return *prog; }
    std::string web(const std::string& name) const { return webDir.filePath(QString::fromStdString(name)).toStdString(); }
    bool hasWeb(const std::string& name) const { return std::filesystem::exists(web(name)); }
    // Jobs the scripted printer has received so far. The tests use it to tell the two outputs
    // apart: a run from the menu adds a job, a run in the export chain leaves the count at 0 and
    // writes a file.
    int printJobs() { return static_cast<int>(prog->platform.printerDevice.jobs.size()); }
    // The steps the export chain has still to do: the list, the race classification, the standings
    // and the two-heat final. While the chain waits in a window the flag of that step is still 1,
    // and four zeros mean that it has ended. EXPECT lets one call report several wrong flags.
    void flags(int list, int race, int series, int heats) {
        EXPECT_EQ(prog->state().WebList, list);
        EXPECT_EQ(prog->state().WebRace, race);
        EXPECT_EQ(prog->state().WebSeries, series);
        EXPECT_EQ(prog->state().WebTwoHeats, heats);
    }
};

// Form17's File menu with the two heat archives chosen.
void chooseHeats(Reale& r, const std::string& heat1, const std::string& heat2) {
    // The answers are queued before the click, since the menu entry asks for both files while it
    // runs. They are used in order: the first answer goes to the dialog for the first heat.
    r.p().platform.answerFile(QString::fromStdString(heat1));
    r.p().platform.answerFile(QString::fromStdString(heat2));
    r.p().click("Form17", "manche1");
}

TEST(RealForm13, ChecksTheNumberOfDiscards) {
    Reale r(fleet(3));
    r.p().click("Form1", "Label6");
    ASSERT_TRUE(r.open("Form13"));
    EXPECT_EQ(r.p().window("Form13")->windowTitle(), "SCARTI ?");
    EXPECT_EQ(r.p().text("Form13", "Label2"), "QUANTI   SCARTI ? ");
    EXPECT_EQ(r.p().control<QLineEdit>("Form13", "TXTSCARTI")->maxLength(), 2);
    // The values just outside the accepted range of 0 to 14. Both fit the box's two characters, so
    // the refusal comes from the check behind the button. After it the window stays open with the
    // typed text, and nothing is printed.
    for (const char* typed : {"15", "-1"}) {
        SCOPED_TRACE(typed);
        r.p().setText("Form13", "TXTSCARTI", QString::fromLatin1(typed));
        r.p().click("Form13", "OK131");
        RealProgram::runPending();
        EXPECT_EQ(r.p().platform.lastMessage(), "Il numero di scarti puo' essere al massimo 14");
        EXPECT_TRUE(r.open("Form13"));
        EXPECT_EQ(r.p().text("Form13", "TXTSCARTI"), QString::fromLatin1(typed));
        EXPECT_EQ(r.printJobs(), 0);
    }
    // Not compared with the races run: every total 0.
    r.p().setText("Form13", "TXTSCARTI", "14");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    EXPECT_EQ(r.printJobs(), 1);
    EXPECT_FALSE(r.open("Form13"));
    EXPECT_FALSE(r.open("Form12"));
    EXPECT_EQ(r.p().state().Discards, 14);
    EXPECT_EQ(r.p().state().SeriesRaces, 1);
}

TEST(RealForm13, StoresTheTotalsAndPrints) {
    Reale r(fleet(3));
    r.p().click("Form1", "Label6");
    r.p().setText("Form13", "TXTSCARTI", "0");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    ASSERT_EQ(r.printJobs(), 1);
    // Record 1 is the header, so the three boats are records 2 to 4. With one race and no discards
    // a total equals the boat's points: record 2 holds boat 1 with 3, which is 5 - 2, and record 4
    // holds boat 3 with 1.
    for (int n = 2; n <= 4; ++n) EXPECT_DOUBLE_EQ(readRealBoatAt(realPath(r.inst, "DERIVE.RAC"), n).totalPoints, 5 - n);
    EXPECT_FALSE(r.hasWeb("webptd.txt"));
}

// The failing path has to take down Form12 as well. A banner left open after the message would
// stay on screen with no run behind it.
TEST(RealForm13, DamagedArchiveCloseTheBanner) {
    Reale r(fleet(3), false);
    r.p().click("Form1", "Label6");
    r.p().setText("Form13", "TXTSCARTI", "0");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    EXPECT_EQ(r.p().platform.lastMessage(), kDamaged);
    EXPECT_FALSE(r.open("Form12"));
    EXPECT_EQ(r.printJobs(), 0);
}

TEST(RealForm17, FileMenuWithAnEmptyHeat) {
    Reale r(fleet(2));
    const std::string heat1 = realPath(r.inst, "M1.RAC"), heat2 = realPath(r.inst, "M2.RAC");
    // A heat archive carries its result in totalPoints, here 3, while points[1] stays 0.
    writeRealArchive(heat1, makeRealHeader(), {boat(1, 0, 3)});
    // The unnamed stream creates the file and closes it at once, leaving a file of zero bytes: it
    // exists, so the dialog's mustExist is met, but it holds no header and no boats.
    std::ofstream(heat2, std::ios::trunc);
    r.p().click("Form1", "Label9");
    ASSERT_TRUE(r.open("Form17"));
    chooseHeats(r, heat1, heat2);
    EXPECT_EQ(r.p().platform.messageTexts(), QStringList{"L' archivio derive e' vuoto"});
    // Fatal, because the two entries are indexed below. It also shows that the second dialog was
    // reached, so the empty file was refused after both had been asked for.
    ASSERT_EQ(r.p().platform.fileRequests.size(), 2u);
    const auto& d = r.p().platform.fileRequests[0];
    EXPECT_EQ(d.title, "NOME FILE  1^  MANCHE");
    EXPECT_EQ(r.p().platform.fileRequests[1].title, "NOME FILE  2^ MANCHE");
    EXPECT_EQ(d.filter, "Tutti i file(*.RAC)|*.RAC|");
    EXPECT_EQ(d.proposedName, "*.CHS;*.BAK");
    EXPECT_TRUE(d.mustExist);
    // The heats are kept one by one: the good first file stays chosen although the second was
    // refused. The print button then finds one of the two paths empty and must refuse without
    // closing Form17.
    EXPECT_EQ(r.p().state().Heat1File, heat1);
    EXPECT_TRUE(r.p().state().Heat2File.empty());
    r.p().click("Form17", "CM3D1");
    EXPECT_EQ(r.p().platform.lastMessage(), "Non sono stati caricati i file delle 2 manche");
    EXPECT_TRUE(r.open("Form17"));
    EXPECT_FALSE(r.open("Form12"));
}

TEST(RealForm17, PrintsAndCloses) {
    Reale r(fleet(2));
    const std::string heat1 = realPath(r.inst, "M1.RAC"), heat2 = realPath(r.inst, "M2.RAC");
    writeRealArchive(heat1, makeRealHeader(), {boat(1, 0, 3)});
    writeRealArchive(heat2, makeRealHeader(), {boat(1, 0, 4)});
    r.p().click("Form1", "Label9");
    chooseHeats(r, heat1, heat2);
    r.p().click("Form17", "CM3D1");
    RealProgram::runPending();
    EXPECT_EQ(r.printJobs(), 1);
    EXPECT_FALSE(r.open("Form17"));
    EXPECT_FALSE(r.open("Form12"));
    // The first heat's archive must have been released when the run ends, not when the program
    // does.
    EXPECT_FALSE(fileHeldOpen(QString::fromStdString(heat1)));
    // The paths stay for the next final; ESCI clears them.
    EXPECT_EQ(r.p().state().Heat2File, heat2);
    // Form17 is opened again for its exit button, which is a different way out from printing: it
    // must empty both paths.
    r.p().click("Form1", "Label9");
    r.p().click("Form17", "OKESCI");
    EXPECT_TRUE(r.p().state().Heat1File.empty());
    EXPECT_TRUE(r.p().state().Heat2File.empty());
}

// The lines now shown in Form6. If the window is not open, the cast of a null pointer gives null
// and the list is empty, so rowsOn() counts 0 and the test does not crash.
QStringList screen(Reale& r) {
    auto* f = qobject_cast<realtime::Form6*>(r.p().window("Form6"));
    return f ? f->surface()->lines() : QStringList();
}

// Counts boat rows by their start, two spaces and the nation that boat() gives. Headings and blank
// lines do not match. The comparison adds 1 or 0.
int rowsOn(const QStringList& lines) {
    int n = 0;
    for (const QString& l : lines) n += l.startsWith("  ITA ");
    return n;
}

// The two sizes on either side of a full page of 22 rows. With 22 boats the second page has 22 -
// 22 = 0 rows, with 23 it has one.
TEST(RealForm6, PagesOfTwentyTwoAndTwentyThree) {
    for (int n : {22, 23}) {
        SCOPED_TRACE(n);
        Reale r(fleet(n));
        r.p().click("Form1", "Label2");
        r.p().click("Form7", "Label1");
        RealProgram::runPending();
        ASSERT_TRUE(r.open("Form6"));
        EXPECT_FALSE(r.open("Form7"));
        EXPECT_FALSE(r.open("Form12"));
        EXPECT_TRUE(r.p().window("Form6")->windowTitle().startsWith("ELECO  PARTECIPANTI         "));
        auto* avanti = r.p().control<QPushButton>("Form6", "OK61");
        EXPECT_EQ(rowsOn(screen(r)), 22);
        // Enabled even with exactly 22 boats: a full page leaves the button on, and the end shows
        // up on the next, empty page. The button goes off there and must come back on when OK62
        // returns to the first page.
        EXPECT_TRUE(avanti->isEnabled());
        r.p().click("Form6", "OK61");
        EXPECT_EQ(rowsOn(screen(r)), n - 22);
        EXPECT_FALSE(avanti->isEnabled());
        r.p().click("Form6", "OK62");
        EXPECT_EQ(rowsOn(screen(r)), 22);
        EXPECT_TRUE(avanti->isEnabled());
        // Its own cursor: other windows moving RecPos change nothing.
        r.p().state().RecPos = 7;
        r.p().click("Form6", "OK61");
        EXPECT_EQ(rowsOn(screen(r)), n - 22);
    }
}

TEST(RealForm6, TheMenuRebuildsTheFirstPageOfAnOpenList) {
    Reale r(fleet(30));
    r.p().click("Form1", "Label2");
    r.p().click("Form7", "Label1");
    RealProgram::runPending();
    r.p().click("Form6", "OK61");
    // 30 boats fill one page of 22 and leave 8 for the second. The list is left on that second
    // page, so the count of 22 below can come only from a rebuild.
    ASSERT_EQ(rowsOn(screen(r)), 8);
    r.p().click("Form1", "Label2");
    r.p().click("Form7", "Label1");
    RealProgram::runPending();
    EXPECT_EQ(rowsOn(screen(r)), 22);
    EXPECT_TRUE(r.p().control<QPushButton>("Form6", "OK61")->isEnabled());
}

TEST(RealForm7, EmptyOrDamagedArchive) {
    {
        // This install has its folders and settings file but no archive. The block ends the
        // program and removes the install before the damaged case sets up its own.
        TempInstall inst;
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        // Form7 is shown through the application object, without the menu label the other tests
        // click.
        prog.app().showWindow("Form7");
        prog.click("Form7", "Label1");
        RealProgram::runPending();
        EXPECT_EQ(prog.platform.lastMessage(), "L' archivio barche e' vuoto");
        EXPECT_EQ(prog.window("Form6"), nullptr);
        EXPECT_EQ(prog.window("Form12"), nullptr);
    }
    Reale r(fleet(3), false);
    r.p().click("Form1", "Label2");
    r.p().click("Form7", "Label1");
    RealProgram::runPending();
    EXPECT_EQ(r.p().platform.lastMessage(), kDamaged);
    EXPECT_FALSE(r.open("Form6"));
    EXPECT_FALSE(r.open("Form12"));
}

TEST(RealForm7, HoverAndArrivalSheet) {
    Reale r(fleet(3));
    r.p().click("Form1", "Label2");
    // Opening Form7 leaves the shared position on record 2, the first boat after the header.
    EXPECT_EQ(r.p().state().RecPos, 2);
    r.p().hover("Form7", "Label2");
    // Hovering turns the label under the mouse red, while the other one must stay blue.
    EXPECT_EQ(r.p().control<QLabel>("Form7", "Label2")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(r.p().control<QLabel>("Form7", "Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    r.p().click("Form7", "Label2");
    RealProgram::runPending();
    // Fatal, so that jobs[0] below is not read from an empty list.
    ASSERT_EQ(r.printJobs(), 1);
    EXPECT_EQ(r.p().platform.printerDevice.jobs[0].pages[0].items[0].font.name, "COURIER NEW");
    EXPECT_FALSE(r.open("Form7"));
}

TEST(RealForm6, PrintsAndClosesWhenAnotherArchiveIsOpened) {
    Reale r(fleet(3));
    r.p().click("Form1", "Label2");
    r.p().click("Form7", "Label1");
    RealProgram::runPending();
    r.p().click("Form6", "OK64");
    RealProgram::runPending();
    EXPECT_EQ(r.printJobs(), 1);
    EXPECT_FALSE(r.open("Form6"));
    EXPECT_FALSE(r.open("Form12"));
    EXPECT_FALSE(r.hasWeb("webeld.txt"));

    // The list is opened a second time, because printing closed it. This time opening another
    // archive has to close it, since its rows belong to the old one.
    r.p().click("Form1", "Label2");
    r.p().click("Form7", "Label1");
    RealProgram::runPending();
    ASSERT_TRUE(r.open("Form6"));
    const std::string other = realPath(r.inst, "ALTRO.RAC");
    writeRealArchive(other, makeRealHeader(), {boat(9)});
    // The answer must be waiting before the click, as the file dialog is asked for within it.
    r.p().platform.answerFile(QString::fromStdString(other));
    r.p().click("Form1", "apri1");
    RealProgram::runPending();
    EXPECT_FALSE(r.open("Form6"));
}

// ---- the export chain ------------------------------------------------------

void tick(Reale& r, std::initializer_list<const char*> boxes) {
    // Opens Form23, ticks the boxes and confirms. The chain runs in the pending calls, so on
    // return it has ended or stands in the first window that needs input. A failed ASSERT leaves
    // this function but not the calling test, so the tests check the state they need themselves.
    r.p().click("Form1", "internet");
    ASSERT_TRUE(r.open("Form23"));
    for (const char* b : boxes) r.p().click("Form23", QString::fromLatin1(b));
    r.p().click("Form23", "ok");
    RealProgram::runPending();
}

TEST(RealWebChain, NoneTicked) {
    Reale r(fleet(2));
    r.p().click("Form1", "internet");
    EXPECT_EQ(r.p().window("Form23")->windowTitle(), "CREA FILE PER INTERNET");
    r.p().click("Form23", "ok");
    EXPECT_EQ(r.p().platform.lastMessage(), "Scegliere almeno una opzione");
    EXPECT_TRUE(r.open("Form23"));
    EXPECT_FALSE(r.open("Form12"));
}

TEST(RealWebChain, ListThenStandings) {
    Reale r(fleet(2));
    tick(r, {"elenco", "clasfin"});
    EXPECT_TRUE(r.hasWeb("webeld.txt"));
    ASSERT_TRUE(r.open("Form13"));
    // The banner stays up while the chain waits for the discards, and must go when the chain ends.
    // The list's flag is already back to 0 because its file is written.
    EXPECT_TRUE(r.open("Form12"));
    r.flags(0, 0, 1, 0);
    r.p().setText("Form13", "TXTSCARTI", "0");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    EXPECT_TRUE(r.hasWeb("webptd.txt"));
    // In the chain the standings go to the web file in place of the printer.
    EXPECT_EQ(r.printJobs(), 0);
    EXPECT_FALSE(r.open("Form13"));
    EXPECT_FALSE(r.open("Form12"));
    r.flags(0, 0, 0, 0);
}

TEST(RealWebChain, TwoHeatsAtOnce) {
    Reale r(fleet(2));
    const std::string heat1 = realPath(r.inst, "M1.RAC"), heat2 = realPath(r.inst, "M2.RAC");
    writeRealArchive(heat1, makeRealHeader(), {boat(1, 0, 3)});
    writeRealArchive(heat2, makeRealHeader(), {boat(1, 0, 4)});
    tick(r, {"clas2m"});
    ASSERT_TRUE(r.open("Form17"));
    // A refusal keeps the step: once the heats are chosen it goes on.
    r.p().click("Form17", "CM3D1");
    RealProgram::runPending();
    EXPECT_EQ(r.p().platform.lastMessage(), "Non sono stati caricati i file delle 2 manche");
    r.flags(0, 0, 0, 1);
    chooseHeats(r, heat1, heat2);
    r.p().click("Form17", "CM3D1");
    RealProgram::runPending();
    EXPECT_TRUE(r.hasWeb("web2md.txt"));
    EXPECT_FALSE(r.open("Form17"));
    EXPECT_FALSE(r.open("Form12"));
    r.flags(0, 0, 0, 0);
}

TEST(RealWebChain, ALeftChainEndsAndTheMenuPrints) {
    // The two windows in which the chain waits, each left by its exit button and by its close
    // control. All four ways must clear the flags and take down the banner.
    struct Case {
        const char* box;
        const char* window;
        const char* leave;  // the control that leaves it, or "" for its close control
    } cases[] = {{"clasfin", "Form13", "OKESCI"}, {"clasfin", "Form13", ""}, {"clas2m", "Form17", "OKESCI"},
                 {"clas2m", "Form17", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + c.leave);
        Reale r(fleet(2));
        // The list needs no input, so here the chain has passed it and waits in the window of the
        // other step.
        tick(r, {c.box, "elenco"});
        ASSERT_TRUE(r.open(c.window));
        // Tests the first character: for "" it is the terminating zero, and the window is closed
        // directly.
        if (*c.leave)
            r.p().click(c.window, c.leave);
        else
            r.p().window(c.window)->close();
        RealProgram::runPending();
        r.flags(0, 0, 0, 0);
        EXPECT_FALSE(r.open("Form12"));
    }
    // Then the standings from the main menu print.
    Reale r(fleet(2));
    // A flag left set by the abandoned chain would send the standings to the web file. One print
    // job and no webptd.txt show that the menu's run is an ordinary one.
    tick(r, {"clasfin"});
    r.p().click("Form13", "OKESCI");
    RealProgram::runPending();
    r.p().click("Form1", "Label6");
    r.p().setText("Form13", "TXTSCARTI", "0");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    EXPECT_EQ(r.printJobs(), 1);
    EXPECT_FALSE(r.hasWeb("webptd.txt"));
}

TEST(RealWebChain, TheMenuTakingTheWaitingWindowEndsTheChain) {
    Reale r(fleet(2));
    tick(r, {"clasfin"});
    ASSERT_TRUE(r.open("Form13"));
    r.p().click("Form1", "Label6");
    // Checked before the pending calls are run: the chain has to end within the click on the menu,
    // while Form13 stays open for the menu's own run.
    r.flags(0, 0, 0, 0);
    EXPECT_FALSE(r.open("Form12"));
    r.p().setText("Form13", "TXTSCARTI", "0");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    EXPECT_EQ(r.printJobs(), 1);
    EXPECT_FALSE(r.hasWeb("webptd.txt"));
}

TEST(RealWebChain, Form23WhileAChainWaits) {
    Reale r(fleet(2));
    tick(r, {"clasfin", "clas2m"});
    ASSERT_TRUE(r.open("Form13"));
    // Reopening Form23 gives up the chain that waits. Form13 closes with it, and the second step,
    // still to come, is dropped too.
    r.p().click("Form1", "internet");
    RealProgram::runPending();
    EXPECT_FALSE(r.open("Form13"));
    EXPECT_FALSE(r.open("Form12"));
    r.flags(0, 0, 0, 0);
}

TEST(RealWebChain, ADamagedArchiveEndsTheChain) {
    Reale r(fleet(2), false);
    // The list comes first and fails, so the standings' window must not open after it.
    tick(r, {"elenco", "clasfin"});
    EXPECT_EQ(r.p().platform.lastMessage(), kDamaged);
    EXPECT_FALSE(r.hasWeb("webeld.txt"));
    EXPECT_FALSE(r.open("Form13"));
    EXPECT_FALSE(r.open("Form12"));
    r.flags(0, 0, 0, 0);
    // And in the standings' step.
    Reale s(fleet(2), false);
    // Without the list nothing reads the archive before Form13, so the damage shows when OK131 is
    // clicked. The two-heat step must then not follow. s is destroyed before r, so the two
    // installs put back the settings path in the right order.
    tick(s, {"clasfin", "clas2m"});
    s.p().setText("Form13", "TXTSCARTI", "0");
    s.p().click("Form13", "OK131");
    RealProgram::runPending();
    EXPECT_EQ(s.p().platform.lastMessage(), kDamaged);
    EXPECT_FALSE(s.open("Form17"));
    EXPECT_FALSE(s.open("Form12"));
    s.flags(0, 0, 0, 0);
}

TEST(RealWebChain, ListThenTheRaceChooser) {
    Reale r(fleet(2));
    tick(r, {"elenco", "classreg"});
    EXPECT_TRUE(r.hasWeb("webeld.txt"));
    EXPECT_TRUE(r.open("Form9"));
    EXPECT_TRUE(r.open("Form12"));
    r.flags(0, 1, 0, 0);
    // Left there: the chain ends, and the menu's classification prints.
    r.p().click("Form9", "OK92");
    RealProgram::runPending();
    r.flags(0, 0, 0, 0);
    EXPECT_FALSE(r.open("Form12"));
    r.p().click("Form1", "Label4");
    r.p().setText("Form9", "TXTREG", "1");
    r.p().click("Form9", "OK91");
    RealProgram::runPending();
    EXPECT_EQ(r.printJobs(), 1);
    // The file the chain would have written for race 1.
    EXPECT_FALSE(r.hasWeb("webcld1.txt"));
}

TEST(RealWebChain, AllFourFilesInOneChain) {
    Reale r(fleet(3));
    const std::string heat1 = realPath(r.inst, "M1.RAC"), heat2 = realPath(r.inst, "M2.RAC");
    writeRealArchive(heat1, makeRealHeader(), {boat(1, 0, 3)});
    writeRealArchive(heat2, makeRealHeader(), {boat(1, 0, 4)});
    // With every box ticked the steps run as list, race, standings, two heats. Three of them wait
    // for input, and the test answers each before the next window can open.
    tick(r, {"elenco", "classreg", "clasfin", "clas2m"});
    EXPECT_TRUE(r.hasWeb("webeld.txt"));
    r.p().setText("Form9", "TXTREG", "1");
    r.p().click("Form9", "OK91");
    // The pending calls are run twice after each step. The first round ends by deleting closed
    // windows, and a call queued during that would otherwise wait until after the checks.
    RealProgram::runPending();
    RealProgram::runPending();
    EXPECT_TRUE(r.hasWeb("webcld1.txt"));
    ASSERT_TRUE(r.open("Form13"));
    r.p().setText("Form13", "TXTSCARTI", "0");
    r.p().click("Form13", "OK131");
    RealProgram::runPending();
    RealProgram::runPending();
    EXPECT_TRUE(r.hasWeb("webptd.txt"));
    ASSERT_TRUE(r.open("Form17"));
    chooseHeats(r, heat1, heat2);
    r.p().click("Form17", "CM3D1");
    RealProgram::runPending();
    RealProgram::runPending();
    EXPECT_TRUE(r.hasWeb("web2md.txt"));
    EXPECT_EQ(r.printJobs(), 0);
    EXPECT_FALSE(r.open("Form12"));
    EXPECT_FALSE(r.open("Form17"));
    r.flags(0, 0, 0, 0);
}

}  // namespace
