// reale's arrival order entry, race classification and penalty windows,
// opened from the main window.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "archive/text.h"
#include "realtime/arrival_windows.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"
#include "support/report_checks.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// Boats ITA 1 .. ITA n with the orders given for race `race`.
std::vector<RealBoatRec> fleet(int race, const std::vector<std::string>& orders) {
    std::vector<RealBoatRec> boats;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        RealBoatRec b = makeRealBoat("ITA", std::to_string(i + 1));
        // Orders are stored at a fixed width of five, so "1" becomes "1    " and an empty string
        // becomes five blanks, which stands for no order yet. The array is indexed by race number,
        // with race 1 at index 1.
        b.arrivalOrder[race] = padText(orders[i], 5);
        boats.push_back(b);
    }
    return boats;
}

// A running program on a temporary install whose DERIVE.RAC was written beforehand. The member
// order matters: path is computed from inst, and prog comes last so that it is destroyed before
// the folder it works in.
struct Reale {
    TempInstall inst;
    std::string path = realPath(inst, "DERIVE.RAC");
    std::unique_ptr<RealProgram> prog;

    // The archive has to be on disk before start(), because start() opens DERIVE.RAC and would
    // otherwise create an empty one. The start is checked with EXPECT because a fatal ASSERT
    // returns from its function and does not compile in a constructor.
    explicit Reale(const RealEventHeader& h, const std::vector<RealBoatRec>& boats) {
        writeRealArchive(path, h, boats);
        prog = std::make_unique<RealProgram>(inst);
        EXPECT_TRUE(prog->start());
    }
    RealProgram& p() { return *prog; }
    // n is a record number, not a sail number. Record 1 holds the event header, so ITA k sits at
    // record k + 1: order(3, 1) reads ITA 2 in race 1. The value comes from the file, so it shows
    // what the program has already written while it is still running.
    std::string order(int n, int race) { return readRealBoatAt(path, n).arrivalOrder[race]; }
    bool enabled(const char* window, const char* control) {
        return p().control<QWidget>(window, control)->isEnabled();
    }
    // Main window, Form21 with the option given, then Form11 or Form22.
    void newRace(const QString& race, const QString& date) {
        // Form21 is confirmed with no option clicked, which leads to the new race. If the race has
        // been run before, the program asks a question, so the caller must queue the answer before
        // calling this.
        p().click("Form1", "Label3");
        p().click("Form21", "OK");
        p().type("Form11", "TXTNUMRACE", race);
        p().type("Form11", "DATAM", date);
        p().click("Form11", "OK111");
    }
    // Goes on with a race already entered: Option3D2 leads to Form22, which asks only for the race
    // number.
    void laterEntry(const QString& race) {
        p().click("Form1", "Label3");
        p().click("Form21", "Option3D2");
        p().click("Form21", "OK");
        p().type("Form22", "NRACE", race);
        p().click("Form22", "OK");
    }
    // Without an option the boat takes the next arrival number. With one, such as "OPDNS", it
    // takes that code instead.
    void enter(const QString& sail, const char* option = nullptr) {
        p().setText("Form8", "TXTNUMVEL", sail);
        if (option) p().click("Form8", option);
        p().click("Form8", "OK81");
    }
    QStringList listRows() {
        // An empty result can mean that Form10 is closed or that its page has no rows. A test that
        // expects no rows therefore has to show in another way that the window is open.
        auto* f = p().app().windows().find<realtime::Form10>("Form10");
        QStringList rows;
        if (!f) return rows;
        for (const QString& l : f->surface()->lines())
            if (!l.trimmed().isEmpty()) rows << l;
        return rows;
    }
};

TEST(RealEntryWindows, NewRaceFromTheMainWindowToTheList) {
    // Four boats and no race run, so race 1 is new and no restart question appears.
    Reale r(makeRealHeader("COPPA", 0), fleet(1, {"", "", "", ""}));
    r.newRace("1", "12/06/26");
    ASSERT_NE(r.p().window("Form8"), nullptr);
    EXPECT_EQ(r.p().window("Form21"), nullptr);
    EXPECT_EQ(r.p().window("Form11"), nullptr);
    EXPECT_EQ(r.p().text("Form8", "TXTPROGR"), "1");

    r.enter("2", "OPDNS");
    // An entry with a code empties the number box and does not use up an arrival: ITA 2 gets DNS,
    // the next plain entry still gets 1, and the box then shows 2.
    EXPECT_EQ(r.p().text("Form8", "TXTPROGR"), "");
    EXPECT_EQ(r.p().text("Form8", "TXTNUMVEL"), "");
    // The option has to drop back after each entry, or the next boat would get DNS as well.
    EXPECT_FALSE(r.p().control<QRadioButton>("Form8", "OPDNS")->isChecked());
    r.enter("1");
    EXPECT_EQ(r.p().text("Form8", "TXTPROGR"), "2");
    // The two refusals differ: ITA 1 is in the archive but already entered, while 9 is not one of
    // the four boats.
    r.enter("1");
    EXPECT_EQ(r.p().platform.lastMessage(), "Numero velico gia' inserito!!");
    r.enter("9");
    EXPECT_EQ(r.p().platform.lastMessage(), "ERRORE NUMERO VELICO");

    // A sail number typed but not confirmed with OK81 blocks the closing, so a half-made entry is
    // not lost unnoticed. Emptying the box lifts the block.
    r.p().setText("Form8", "TXTNUMVEL", "3");
    r.p().click("Form8", "OK83");
    EXPECT_EQ(r.p().platform.lastMessage(), "L' ultimo dato non e' stato memorizzato con OK");
    ASSERT_NE(r.p().window("Form8"), nullptr);
    r.p().setText("Form8", "TXTNUMVEL", "");
    r.p().click("Form8", "OK83");
    // Closing Form8 and showing the list are finished by queued events, so these must run before
    // the windows are looked at.
    ProgramDriver::runPending();
    EXPECT_EQ(r.p().window("Form8"), nullptr);
    // The key at column 4, the arrival or code at column 26.
    auto row = [](const char* key, const char* code) {
        return QString::fromStdString(ColumnLine().at(4, key).at(26, code).str());
    };
    // The rows follow the order of entry, not of arrival: ITA 2 with its DNS was entered first and
    // stands above ITA 1, the winner.
    EXPECT_EQ(r.listRows(), (QStringList{row("ITA2     ", "DNS"), row("ITA1     ", "1  ")}));
    EXPECT_EQ(r.order(3, 1), "DNS  ");
    EXPECT_EQ(r.order(2, 1), "1    ");
    // ITA 3 was typed but taken back, so it counts as not entered and holds DNC like any boat left
    // out of the race.
    EXPECT_EQ(r.order(4, 1), "DNC  ");
    const RealEventHeader h = readRealHeaderAt(r.path);
    EXPECT_EQ(h.racesRun, 1);
    EXPECT_EQ(h.raceDate[1], "12/06/26");
}

TEST(RealEntryWindows, RaceNumberChecks) {
    // Two races are run. That makes 3 a valid number for a new race but an unknown one for a later
    // entry.
    Reale r(makeRealHeader("COPPA", 2), fleet(1, {"1", "2"}));
    r.p().click("Form1", "Label3");
    r.p().click("Form21", "OK");
    // The window is not reopened between the cases, so each refusal must leave Form11 usable for
    // the next one. An empty box has its own message here, while 0 and 17 fall just outside the
    // range of 1 to 16.
    for (auto [typed, message] : {std::pair{"", "Manca numero regata"},
                                  {"0", "Il numero regata deve essere tra 1 e 16"},
                                  {"17", "Il numero regata deve essere tra 1 e 16"}}) {
        r.p().setText("Form11", "TXTNUMRACE", typed);
        r.p().click("Form11", "OK111");
        EXPECT_EQ(r.p().platform.lastMessage(), message) << typed;
    }
    // Text1 shows the number of races run, taken from the header.
    EXPECT_EQ(r.p().text("Form11", "Text1"), "2");
    r.p().click("Form11", "OK112");
    ProgramDriver::runPending();

    r.p().click("Form1", "Label3");
    r.p().click("Form21", "Option3D2");
    r.p().click("Form21", "OK");
    // Form22 gives one message for an empty box and for numbers out of range. 3 lies within 1 to
    // 16 but above the two races run, so it gets the other message.
    for (auto [typed, message] : {std::pair{"", "ERRORE NUMERO REGATA"},
                                  {"0", "ERRORE NUMERO REGATA"},
                                  {"17", "ERRORE NUMERO REGATA"},
                                  {"3", "QUESTA REGATA NON E' MAI STATA IMMESSA."}}) {
        r.p().setText("Form22", "NRACE", typed);
        r.p().click("Form22", "OK");
        EXPECT_EQ(r.p().platform.lastMessage(), message) << typed;
        EXPECT_EQ(r.p().text("Form22", "NRACE"), "") << typed;
    }
    EXPECT_EQ(r.p().window("Form8"), nullptr);
}

TEST(RealEntryWindows, RestartingARaceIsAskedFirst) {
    Reale r(makeRealHeader("COPPA", 2), fleet(1, {"1", "2", "3"}));
    // The bytes are taken before the question, so the comparison after the No covers the whole
    // archive and not only the orders.
    const QByteArray before = fileBytes(r.path);
    r.p().platform.answer(platform::Answer::No);
    r.newRace("1", "");
    ASSERT_EQ(r.p().platform.messages.size(), 1u);
    // No is the default button, so a hasty Enter keeps the race that is stored.
    EXPECT_EQ(r.p().platform.messages[0].defaultButton, platform::Answer::No);
    EXPECT_EQ(r.p().platform.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(r.p().window("Form8"), nullptr);
    EXPECT_NE(r.p().window("Form11"), nullptr);
    EXPECT_EQ(fileBytes(r.path), before);

    r.p().platform.answer(platform::Answer::Yes);
    // Form11 has stayed open with its race number, so pressing OK again is enough to bring back
    // the question.
    r.p().click("Form11", "OK111");
    ASSERT_NE(r.p().window("Form8"), nullptr);
    r.enter("3");
    // The old orders are gone: ITA 3 had 3 and is now first, while ITA 1 had 1 and is DNC until it
    // is entered again. Form8 is still open here, so the DNC marks do not wait for it to close.
    EXPECT_EQ(r.order(4, 1), "1    ");
    EXPECT_EQ(r.order(2, 1), "DNC  ");
    // Race 1 was already counted, so entering it again leaves the total at 2.
    EXPECT_EQ(readRealHeaderAt(r.path).racesRun, 2);
}

TEST(RealEntryWindows, LaterEntryGoesOnAfterTheHighestArrival) {
    Reale r(makeRealHeader("COPPA", 2), fleet(2, {"1", "2", "3", "4", "5", "DNC"}));
    r.laterEntry("2");
    ASSERT_NE(r.p().window("Form8"), nullptr);
    // The highest arrival is 5, so the next is 5 + 1 = 6. The DNC of ITA 6 does not count as an
    // arrival.
    EXPECT_EQ(r.p().text("Form8", "TXTPROGR"), "6");
    r.enter("3");
    EXPECT_EQ(r.p().platform.lastMessage(), "Numero velico gia' inserito!!");
    // A DNC does not make a boat entered, so ITA 6 is accepted and its code gives way to 6. ITA 3,
    // which holds a real arrival, was refused.
    r.enter("6");
    EXPECT_EQ(r.order(7, 2), "6    ");
    EXPECT_EQ(r.p().text("Form8", "TXTPROGR"), "7");
}

TEST(RealEntryWindows, ListPagesOf22Rows) {
    // 22 boats fill one page exactly, and 23 leave a single row for the second page.
    for (int boats : {22, 23}) {
        SCOPED_TRACE(boats);
        Reale r(makeRealHeader("COPPA", 0), fleet(1, std::vector<std::string>(boats, "")));
        r.newRace("1", "");
        for (int i = 1; i <= boats; ++i) r.enter(QString::number(i));
        r.p().click("Form8", "OK83");
        ProgramDriver::runPending();
        EXPECT_EQ(r.listRows().size(), 22);
        // Going forward is allowed after a full page even when nothing follows: with 22 boats the
        // second page has 22 - 22 = 0 rows, with 23 it has one. Only there is OK101 disabled.
        EXPECT_TRUE(r.enabled("Form10", "OK101"));
        r.p().click("Form10", "OK101");
        EXPECT_EQ(r.listRows().size(), boats - 22);
        EXPECT_FALSE(r.enabled("Form10", "OK101"));
        // OK102 goes back to the full page, where OK101 must be enabled again.
        r.p().click("Form10", "OK102");
        EXPECT_EQ(r.listRows().size(), 22);
        EXPECT_TRUE(r.enabled("Form10", "OK101"));
        r.p().click("Form10", "OK103");
        ProgramDriver::runPending();
        EXPECT_EQ(r.p().window("Form10"), nullptr);
    }
}

TEST(RealEntryWindows, ArrivalsWindowClosesWhenAnotherArchiveIsOpened) {
    Reale r(makeRealHeader("COPPA", 0), fleet(1, {"", ""}));
    r.newRace("1", "");
    ASSERT_NE(r.p().window("Form8"), nullptr);
    const std::string other = realPath(r.inst, "ALTRO.RAC");
    writeRealArchive(other, makeRealHeader("ALTRA"), {});
    // The archive is changed through the application itself, without the file dialog. Form8
    // belongs to race 1 of the old archive, so it must be gone once the queued events have run.
    ASSERT_TRUE(r.p().app().openArchive(other, QStringLiteral("ALTRO.RAC")));
    ProgramDriver::runPending();
    EXPECT_EQ(r.p().window("Form8"), nullptr);
}

TEST(RealRaceWindow, ChecksOfTheRaceNumber) {
    Reale r(makeRealHeader("COPPA", 4), fleet(2, {"2", "1"}));
    r.p().click("Form1", "Label4");
    // Four races are run, so 5 is a possible race number but has its own message. Each refusal
    // empties the box and leaves the window open for the next case.
    for (auto [typed, message] : {std::pair{"0", "ERRORE NUM. REGATA"},
                                  {"17", "ERRORE NUM. REGATA"},
                                  {"", "ERRORE NUM. REGATA"},
                                  {"5", "ERRORE, num. regata non corsa"}}) {
        r.p().setText("Form9", "TXTREG", typed);
        r.p().click("Form9", "OK91");
        EXPECT_EQ(r.p().platform.lastMessage(), message) << typed;
        EXPECT_EQ(r.p().text("Form9", "TXTREG"), "") << typed;
    }
    EXPECT_TRUE(r.p().platform.printerDevice.jobs.empty());
    // 2.5 is race 2, printed from the main window's entry.
    r.p().setText("Form9", "TXTREG", "2.5");
    r.p().click("Form9", "OK91");
    // The click only starts the work, and the printing is finished by queued events. Both buttons
    // are disabled meanwhile, so a second click cannot start another classification.
    EXPECT_FALSE(r.enabled("Form9", "OK91"));
    EXPECT_FALSE(r.enabled("Form9", "OK92"));
    ProgramDriver::runPending();
    EXPECT_EQ(r.p().window("Form9"), nullptr);
    EXPECT_EQ(r.p().window("Form12"), nullptr);
    ASSERT_EQ(r.p().platform.printerDevice.jobs.size(), 1u);
    EXPECT_EQ(r.p().state().RankingRace, 2);
    // The classification also stores its points in the archive: ITA 1 came second in race 2 and
    // gets 3, the winner ITA 2 gets 0.
    EXPECT_EQ(readRealBoatAt(r.path, 2).points[2], 3);
    EXPECT_EQ(readRealBoatAt(r.path, 3).points[2], 0);
}

TEST(RealRaceWindow, WebModeWritesTheFileAndTheChainGoesOn) {
    Reale r(makeRealHeader("COPPA", 1), fleet(1, {"1"}));
    // The web file is expected in the install's root, so the current folder is pointed there for
    // this test.
    CurrentFolder here(QString::fromStdString(r.inst.root()));
    int chained = 0;
    // Stands in for the next step of the export chain and counts how often it is called.
    r.p().state().FileWebSeguenteReale = [&] { ++chained; };
    // As the export chain opens it.
    r.p().state().WebRace = 1;
    r.p().app().showWindow(QStringLiteral("Form9"));
    r.p().setText("Form9", "TXTREG", "1");
    r.p().click("Form9", "OK91");
    ProgramDriver::runPending();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(r.inst.root() + "/webcld1.txt")));
    EXPECT_TRUE(r.p().platform.printerDevice.jobs.empty());
    // The web mode is cleared after use, so the next classification opened from the main window
    // prints again. The chain must go on exactly once.
    EXPECT_EQ(r.p().state().WebRace, 0);
    EXPECT_EQ(chained, 1);
}

TEST(RealRaceWindow, DamagedArchiveIsRefusedAndTheWindowsClose) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    // The last argument, false, makes the archive the program refuses as damaged. Reale has no way
    // to pass it, so this test builds its program by hand.
    writeRealArchive(path, makeRealHeader("COPPA", 1), fleet(1, {"1", "2"}), false);
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    const QByteArray before = fileBytes(path);
    prog.click("Form1", "Label4");
    prog.setText("Form9", "TXTREG", "1");
    prog.click("Form9", "OK91");
    // The message is already there when the click returns, while the windows close only with the
    // queued events.
    EXPECT_EQ(prog.platform.lastMessage(), "ARCHIVIO ROVINATO");
    ProgramDriver::runPending();
    EXPECT_EQ(prog.window("Form12"), nullptr);
    EXPECT_EQ(prog.window("Form9"), nullptr);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(prog.platform.printerDevice.jobs.empty());
}

TEST(RealPenaltyWindow, OptionsAndDecisions) {
    Reale r(makeRealHeader("COPPA", 1), fleet(1, {"1", "2", "3", "4"}));
    r.p().click("Form1", "Label8");
    ASSERT_NE(r.p().window("Form14"), nullptr);
    EXPECT_TRUE(r.p().control<QRadioButton>("Form14", "Option1")->isChecked());
    EXPECT_TRUE(r.enabled("Form14", "TXTPOSIZ"));
    auto* label3 = r.p().control<QLabel>("Form14", "Label3");
    // The normal colour depends on the palette in use, so it is read from the label and not
    // assumed. The next check makes sure it is not the grey of the disabled state, or the
    // comparisons below would prove nothing.
    const QColor normal = label3->palette().color(QPalette::WindowText);
    EXPECT_NE(normal, QColor(0x80, 0x80, 0x80));
    r.p().click("Form14", "Option3");
    EXPECT_FALSE(r.enabled("Form14", "TXTPOSIZ"));
    EXPECT_EQ(label3->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    r.p().click("Form14", "Option1");
    EXPECT_TRUE(r.enabled("Form14", "TXTPOSIZ"));
    EXPECT_EQ(label3->palette().color(QPalette::WindowText), normal);

    // A refusal, then a penalty: the window stays with its option.
    r.p().setText("Form14", "TXTNUMCOR", "2");
    r.p().setText("Form14", "TXTPOSIZ", "4");
    // Only race 1 has been run, so race 2 is refused. The refusal empties only the race box: the
    // boat and the position typed here still serve for the second click.
    r.p().setText("Form14", "TXTREGATA", "2");
    r.p().click("Form14", "OK141");
    EXPECT_EQ(r.p().platform.lastMessage(), "ERRORE NUM. REGATA");
    EXPECT_EQ(r.p().text("Form14", "TXTREGATA"), "");
    r.p().setText("Form14", "TXTREGATA", "1");
    r.p().click("Form14", "OK141");
    // ITA 2 goes from 2 to 4 and the other boats keep their orders, so ITA 2 and ITA 4 now share
    // 4.
    EXPECT_EQ(r.order(3, 1), "4    ");
    EXPECT_EQ(readRealBoatAt(r.path, 3).penaltyFlag[1], "P");
    EXPECT_EQ(r.p().text("Form14", "TXTNUMCOR"), "");
    // The sail number is emptied for the next decision, but the nation stays, as it is likely to
    // be the same.
    EXPECT_EQ(r.p().text("Form14", "TXTNAZ"), "ITA");
    ASSERT_NE(r.p().window("Form14"), nullptr);

    // A disqualification moves up the boats behind and closes the window.
    r.p().click("Form14", "Option3");
    r.p().setText("Form14", "TXTNUMCOR", "1");
    r.p().setText("Form14", "TXTREGATA", "1");
    r.p().click("Form14", "OK141");
    ProgramDriver::runPending();
    EXPECT_EQ(r.p().window("Form14"), nullptr);
    EXPECT_EQ(r.order(2, 1), "DSQ  ");
    // Each boat behind the disqualified ITA 1 moves up by one: ITA 2 from 4 to 3, ITA 3 from 3 to
    // 2, ITA 4 from 4 to 3. The tie made by the penalty therefore remains.
    EXPECT_EQ(r.order(3, 1), "3    ");
    EXPECT_EQ(r.order(4, 1), "2    ");
    EXPECT_EQ(r.order(5, 1), "3    ");
}

TEST(RealEntryWindows, HelpMenusNameTheirTexts) {
    Reale r(makeRealHeader("COPPA", 1), fleet(1, {"1"}));
    r.p().click("Form1", "Label3");
    r.p().click("Form21", "aiuto");
    // HelpFile has a fixed width of 12, so "GUIDE21.TXT" with its 11 characters gets one blank.
    EXPECT_EQ(r.p().state().HelpFile, padText("GUIDE21.TXT", 12));
    r.p().click("Form21", "OK");
    r.p().click("Form11", "aiuto");
    EXPECT_EQ(r.p().state().HelpFile, padText("GUIDE11.TXT", 12));
    // One race is run, so race 2 is new and Form8 opens without a restart question.
    r.p().setText("Form11", "TXTNUMRACE", "2");
    r.p().click("Form11", "OK111");
    r.p().click("Form8", "aiut8");
    EXPECT_EQ(r.p().state().HelpFile, padText("GUIDE8.TXT", 12));
    r.p().click("Form1", "Label4");
    r.p().click("Form9", "aiuto");
    EXPECT_EQ(r.p().state().HelpFile, padText("GUIDE9.TXT", 12));
    r.p().click("Form1", "Label8");
    r.p().click("Form14", "aiut14");
    EXPECT_EQ(r.p().state().HelpFile, padText("GUIDE14.TXT", 12));
}

}  // namespace

namespace {

TEST(RealEntryWindows, TheListShowsOnlyTheLastWindowsEntries) {
    Reale r(makeRealHeader("COPPA", 0), fleet(1, {"", "", ""}));
    r.newRace("1", "");
    r.enter("1");
    r.enter("2");
    r.p().click("Form8", "OK83");
    ProgramDriver::runPending();
    EXPECT_EQ(r.listRows().size(), 2);
    // A later entry while the list stays open: its list starts afresh.
    r.laterEntry("1");
    // ITA 3 was left out of the first entry and so may still be entered. The first two arrivals
    // are 1 and 2, which gives it 3.
    r.enter("3");
    r.p().click("Form8", "OK83");
    ProgramDriver::runPending();
    const QStringList rows = r.listRows();
    // This check is fatal because rows[0] below would be out of range on an empty list.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("ITA3"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("3"))) << rows[0].toStdString();
}

TEST(RealEntryWindows, AnOpenArrivalsWindowKeepsItsRace) {
    Reale r(makeRealHeader("COPPA", 3), fleet(2, {"1", "DNC", "DNC"}));
    r.laterEntry("2");
    ASSERT_NE(r.p().window("Form8"), nullptr);
    // A new race asked for meanwhile brings the open window forward.
    r.newRace("3", "01/01/26");
    EXPECT_EQ(r.p().window("Form11"), nullptr);
    EXPECT_EQ(r.p().state().RaceNo, 2);
    r.enter("2");
    EXPECT_EQ(r.order(3, 2), "2    ");
    // The blanks show that race 3 was not started: starting it would have marked the boats DNC.
    EXPECT_EQ(r.order(3, 3), "     ");
}

}  // namespace
