// The arrivals-entry chooser (Form21), the race of a later entry (Form22)
// and the race data of a new race (Form9).
#include <QApplication>
#include <QTest>

#include "arrivals_fixture.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {
// Boats for a run. The cut given here must match the one handed to ArrivalsRun, so tests that use
// Cut5 pass it in both places. ITA A1 is the boat that later tests enter as a finisher.
std::vector<BoatRec> twoBoats(BoatCut cut = BoatCut::Cut6) { return boatsOf({{"ITA", "A1"}, {"FRA", "B2"}}, cut); }
}  // namespace

// ---- Form21 ------------------------------------------------------------------

TEST(Form21Chooser, TimeOnTimeOkWithoutTouchingLeadsToRaceData) {
    ArrivalsRun run(twoBoats());
    ASSERT_TRUE(run.started);
    // Starting from 1 makes the final check meaningful: a 0 at the end can only have been written
    // on the way through Form21, not left over from the start.
    run.prog->state().EntryMode = 1;
    run.prog->click("Form1", "Label3");
    auto* opt1 = run.prog->control<QAbstractButton>("Form21", "Option3D1");
    ASSERT_NE(opt1, nullptr);
    EXPECT_TRUE(opt1->isChecked());
    EXPECT_EQ(run.prog->window("Form21")->windowTitle(), "ARRIVI NUOVA REGATA?");
    run.prog->click("Form21", "OK");
    EXPECT_EQ(run.prog->window("Form21"), nullptr);
    EXPECT_NE(run.prog->window("Form9"), nullptr);
    EXPECT_EQ(run.prog->state().EntryMode, 0);
}

// Cut5 opens the chooser with neither option checked, unlike Cut6, which preselects Option3D1. OK
// then has nothing to act on, so Form21 closes and neither Form9 nor Form22 follows.
TEST(Form21Chooser, TimeOnDistanceOkWithNoOptionOnlyCloses) {
    ArrivalsRun run(twoBoats(BoatCut::Cut5), 0, BoatCut::Cut5);
    ASSERT_TRUE(run.started);
    run.prog->click("Form1", "Label3");
    EXPECT_FALSE(run.prog->control<QAbstractButton>("Form21", "Option3D1")->isChecked());
    EXPECT_FALSE(run.prog->control<QAbstractButton>("Form21", "Option3D2")->isChecked());
    run.prog->click("Form21", "OK");
    EXPECT_EQ(run.prog->window("Form21"), nullptr);
    EXPECT_EQ(run.prog->window("Form9"), nullptr);
    EXPECT_EQ(run.prog->window("Form22"), nullptr);
}

TEST(Form21Chooser, LaterEntryLeadsToRaceNumberAndEsciCloses) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        ArrivalsRun run(twoBoats(cut), 1, cut);
        ASSERT_TRUE(run.started);
        run.prog->click("Form1", "Label3");
        run.prog->click("Form21", "Option3D2");
        // The mode changes on the click of the option itself, before OK. The second check, after
        // OK, shows that opening Form22 leaves it at 1.
        EXPECT_EQ(run.prog->state().EntryMode, 1);
        run.prog->click("Form21", "OK");
        EXPECT_EQ(run.prog->window("Form21"), nullptr);
        EXPECT_NE(run.prog->window("Form22"), nullptr);
        EXPECT_EQ(run.prog->state().EntryMode, 1);

        run.prog->click("Form1", "Label3");
        run.prog->click("Form21", "ESCI");
        EXPECT_EQ(run.prog->window("Form21"), nullptr);
    }
}

// Uses a bare TempInstall instead of ArrivalsRun, which would bring boats with it. The refusal
// comes on the Label3 click, so Form21 never opens.
TEST(Form21Chooser, EmptyArchiveIsRefusedByTheGate) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    prog.click("Form1", "Label3");
    EXPECT_EQ(prog.platform.lastMessage(), "L' archivio barche e' vuoto");
    EXPECT_EQ(prog.window("Form21"), nullptr);
}

TEST(ArrivalHelpMenus, EachWindowNamesItsTextInBothBuilds) {
    struct Case {
        BoatCut cut;
        const char* f21;
        const char* f9;
        const char* f8;
    };
    // The comparison is exact, padding included: Cut6 fills its names with blanks to 12
    // characters, while Cut5 leaves GUIDAD9.TXT at 11. Trimming either side would break the match.
    for (const Case& c : {Case{BoatCut::Cut6, "GUIDA21.TXT ", "GUIDA9.TXT  ", "GUIDA8.TXT  "},
                          Case{BoatCut::Cut5, "GUIDAD21.TXT", "GUIDAD9.TXT", "GUIDAD8.TXT"}}) {
        ArrivalsRun run(twoBoats(c.cut), 0, c.cut);
        ASSERT_TRUE(run.started);
        run.prog->click("Form1", "Label3");
        run.prog->click("Form21", "aiuto");
        EXPECT_EQ(run.prog->state().HelpFile, c.f21);
        // Cut5 has no option preselected, so without this click OK would only close Form21 and the
        // Form9 steps below would have no window.
        run.prog->click("Form21", "Option3D1");
        run.prog->click("Form21", "OK");
        run.prog->click("Form9", "Aiut9");
        EXPECT_EQ(run.prog->state().HelpFile, c.f9);
        run.typeRaceData("1", "10", "0", "0");
        run.prog->click("Form9", "OK91");
        ASSERT_NE(run.form8(), nullptr);
        run.prog->click("Form8", "aiut8");
        EXPECT_EQ(run.prog->state().HelpFile, c.f8);
    }
}

// ---- Form22 ------------------------------------------------------------------

TEST(Form22RaceNumber, RefusesNumbersOutOfRangeOrNeverRun) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // The range 1 to 12 is checked before the races run: 13 was never run either, yet gets the
    // range message. An empty box counts as 0. With 2 races run, 2.6 rounds to 3 and is reported
    // as never entered; cut down to 2 it would have been accepted.
    const Case cases[] = {{"3", "QUESTA REGATA NON E' MAI STATA IMMESSA."},
                          {"0", "ERRORE NUMERO REGATA"},
                          {"13", "ERRORE NUMERO REGATA"},
                          {"", "ERRORE NUMERO REGATA"},
                          {"-1", "ERRORE NUMERO REGATA"},
                          {"2.6", "QUESTA REGATA NON E' MAI STATA IMMESSA."}};
    ArrivalsRun run(twoBoats(), 2);
    ASSERT_TRUE(run.started);
    run.prog->click("Form1", "Label3");
    run.prog->click("Form21", "Option3D2");
    run.prog->click("Form21", "OK");
    EXPECT_EQ(run.prog->window("Form22")->windowTitle(), "NUM. REGATA");
    for (const Case& c : cases) {
        // One Form22 serves all the cases, since a refusal leaves it open. Clearing the messages
        // keeps an earlier refusal from passing for this one.
        run.prog->platform.clearMessages();
        run.prog->setText("Form22", "NRACE", QString());
        run.prog->type("Form22", "NRACE", c.typed);
        run.prog->click("Form22", "OK");
        EXPECT_EQ(run.prog->platform.lastMessage(), c.message) << c.typed;
        EXPECT_EQ(run.prog->text("Form22", "NRACE"), "") << c.typed;
        EXPECT_EQ(run.prog->window("Form8"), nullptr) << c.typed;
    }
}

TEST(Form22RaceNumber, RaceRunOpensTheArrivalsAsLaterEntry) {
    struct Case {
        const char* typed;
        int race;
    };
    // 1.5 becomes race 2, so the number is rounded, not truncated. This value doesn't tell
    // rounding half up from rounding half to even, as both give 2.
    for (const Case& c : {Case{"2", 2}, Case{"1", 1}, Case{"1.5", 2}}) {
        ArrivalsRun run(twoBoats(), 2);
        ASSERT_TRUE(run.started);
        run.openLaterEntry(c.typed);
        EXPECT_TRUE(run.prog->platform.messages.empty()) << c.typed;
        EXPECT_EQ(run.prog->window("Form22"), nullptr);
        // ASSERT rather than EXPECT, because the next lines dereference form8(); a failure must
        // leave the test here.
        ASSERT_NE(run.form8(), nullptr) << c.typed;
        EXPECT_EQ(run.form8()->session().race(), c.race) << c.typed;
        EXPECT_EQ(run.form8()->session().entryMode(), 1);
        EXPECT_EQ(run.prog->state().RaceNo, c.race);
    }
}

TEST(Form22RaceNumber, ComparesWithTheRacesRunOnDiskNow) {
    ArrivalsRun run(twoBoats(), 1);
    ASSERT_TRUE(run.started);
    run.prog->click("Form1", "Label3");
    run.prog->click("Form21", "Option3D2");
    run.prog->click("Form21", "OK");
    // A second race reached the disk after the gate read record 1.
    EventHeader h = run.head();
    // The gate saw 1 race run. If Form22 compared with that earlier reading, race 2 would be
    // refused as never entered; it passes only because the count is read again from record 1 at
    // OK.
    h.racesRun = 2;
    RecordFile f;
    ASSERT_TRUE(f.open(run.path, RecordLength));
    ASSERT_TRUE(f.write(1, h.encode()));
    run.prog->type("Form22", "NRACE", "2");
    run.prog->click("Form22", "OK");
    EXPECT_TRUE(run.prog->platform.messages.empty());
    ASSERT_NE(run.form8(), nullptr);
    EXPECT_EQ(run.form8()->session().race(), 2);
}

// ---- Form9 -------------------------------------------------------------------

TEST(Form9RaceData, OpensWithTheRacesRunAndItsInitialTexts) {
    // The builds differ in the name of the box for the races run and in the initial text of
    // TXTNREG, a single blank in Cut5 and empty in Cut6. Both start the coefficient as a 1 behind
    // three blanks.
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        ArrivalsRun run(twoBoats(cut), 4, cut);
        ASSERT_TRUE(run.started);
        run.toForm9();
        const bool dist = cut == BoatCut::Cut5;
        EXPECT_EQ(run.prog->window("Form9")->windowTitle(), dist ? "DATI   REGATA  " : "DATI  REGATA  ");
        EXPECT_EQ(run.prog->text("Form9", dist ? "TXTREGATA" : "TXTREG"), "4");
        EXPECT_EQ(run.prog->text("Form9", "TXTNREG"), dist ? " " : "");
        EXPECT_EQ(run.prog->text("Form9", "TXTCOEFF"), "   1");
        // The race number is typed first, not the races run that it shows.
        QWidget* w = run.prog->window("Form9");
        w->activateWindow();
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // test must wait for activation before asking for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(QApplication::focusWidget(), run.prog->control<QWidget>("Form9", "TXTNREG"));
    }
}

// The order is race number, start time, then miles (Cut5 only), and the first failure ends the
// checks. Rows with two faults pin that order down: race 0 at 0:0:0 reports the race, and 0:0:0
// without miles reports the time.
TEST(Form9RaceData, ChecksInOrderAndRefusesWithTheBoxMessage) {
    struct Case {
        BoatCut cut;
        const char *race, *h, *m, *s, *miles;
        const char* message;  // empty: accepted
    };
    const char* badRace = "Errore n. regata";
    const char* highRace = "Il numero di regate puo' essere al massimo 12";
    const char* badTime = " ERRORE ORARIO PARTENZA";
    const BoatCut T = BoatCut::Cut6, D = BoatCut::Cut5;
    // Blank fields count as 0. A time of 0:0:0 is refused but 0:0:1 and 24:0:0 pass. Fields are
    // judged one by one, not by their sum: 10:-5:20 would add up to 9:55:20, yet is refused. A
    // race of 0.4 comes to 0, and 0.9 miles stays below the minimum of 1.
    const Case cases[] = {
        {T, "", "10", "0", "0", "", badRace},
        {T, "0", "0", "0", "0", "", badRace},  // the race comes first
        {T, "0.4", "10", "0", "0", "", badRace},
        {T, "13", "10", "0", "0", "", highRace},
        {T, "100", "10", "0", "0", "", highRace},
        {T, "1", "0", "0", "0", "", badTime},
        {T, "1", "", "", "", "", badTime},
        {T, "1", "10", "60", "0", "", badTime},
        {T, "1", "10", "0", "60", "", badTime},
        {T, "1", "25", "0", "0", "", badTime},
        {T, "1", "-1", "30", "0", "", badTime},
        {T, "1", "10", "-5", "20", "", badTime},
        {T, "1", "24", "0", "0", "", ""},
        {T, "1", "0", "0", "1", "", ""},
        {T, "12", "23", "59", "59", "", ""},
        {T, "1", "10", "0", "0", "", ""},  // ondatempo takes any miles
        {D, "1", "0", "0", "0", "", badTime},  // the time comes before the miles
        {D, "1", "10", "0", "0", "", "Errore MIGLIA"},
        {D, "1", "10", "0", "0", "0.9", "Errore MIGLIA"},
        {D, "1", "10", "0", "0", "1", ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.race) + " " + c.h + ":" + c.m + ":" + c.s + " miles " + c.miles +
                                 (c.cut == D ? " ondadist" : "");
        // A fresh run for each case, because a refusal empties boxes and leaves a message, and an
        // accepted row closes Form9.
        ArrivalsRun run(twoBoats(c.cut), 0, c.cut);
        ASSERT_TRUE(run.started);
        run.toForm9();
        run.typeRaceData(c.race, c.h, c.m, c.s, c.miles);
        run.prog->click("Form9", "OK91");
        if (*c.message == '\0') {
            EXPECT_TRUE(run.prog->platform.messages.empty()) << what << ": " << run.prog->platform.lastMessage().toStdString();
            EXPECT_EQ(run.prog->window("Form9"), nullptr) << what;
            EXPECT_NE(run.form8(), nullptr) << what;
            continue;
        }
        // Exactly one message shows that the checks stop at the first refusal instead of reporting
        // each fault in turn.
        ASSERT_EQ(run.prog->platform.messages.size(), 1u) << what;
        EXPECT_EQ(run.prog->platform.lastMessage(), c.message) << what;
        ASSERT_NE(run.prog->window("Form9"), nullptr) << what;
        EXPECT_EQ(run.prog->window("Form8"), nullptr) << what;
        // What is emptied depends on the refusal: a bad time clears all three time boxes, even
        // when just one field is wrong, and bad miles clear the miles alone.
        if (std::string(c.message) == badTime) {
            EXPECT_EQ(run.prog->text("Form9", "TXTHHP"), "") << what;
            EXPECT_EQ(run.prog->text("Form9", "TXTMMP"), "") << what;
            EXPECT_EQ(run.prog->text("Form9", "TXTSSP"), "") << what;
        } else if (std::string(c.message) == "Errore MIGLIA") {
            EXPECT_EQ(run.prog->text("Form9", "TXTMIGLIA"), "") << what;
            EXPECT_EQ(run.prog->text("Form9", "TXTHHP"), c.h) << what;
        } else {
            EXPECT_EQ(run.prog->text("Form9", "TXTHHP"), c.h) << what;  // race refusals keep the time
        }
    }
}

// Form9 only hands the row to the session of Form8. It reaches the disk with the first arrival
// entered, so the test compares the file before that entry and reads the header after it.
TEST(Form9RaceData, RowWaitsInTheArrivalsWindowAndNothingIsWritten) {
    ArrivalsRun run(twoBoats(), 2);
    ASSERT_TRUE(run.started);
    const QByteArray before = fileBytes(run.path);
    run.toForm9();
    run.typeRaceData("5", "10", "30", "15", "12.5", "", "01/06/2026X");
    run.prog->click("Form9", "OK91");
    ASSERT_NE(run.form8(), nullptr);
    EXPECT_EQ(run.prog->state().RaceNo, 5);
    EXPECT_EQ(run.prog->state().EntryMode, 0);
    const auto& row = run.form8()->session().newRace();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->raceNo, 5);
    // The count follows the highest race number, so entering race 5 after 2 races gives 5.
    EXPECT_EQ(row->racesRun, 5);  // races 3 and 4 are skipped
    EXPECT_EQ(row->startHour, 10);
    EXPECT_EQ(row->startMinute, 30);
    EXPECT_EQ(row->startSecond, 15);
    EXPECT_EQ(row->raceDate, "01/06/2026");  // 11 typed, 10 kept
    EXPECT_DOUBLE_EQ(row->raceMiles, 12.5);
    EXPECT_EQ(row->raceCoefficient, "1");  // blank coefficient
    // Neither the disk nor the shared header buffer holds it.
    EXPECT_EQ(fileBytes(run.path), before);
    EXPECT_EQ(run.prog->state().HeaderBuffer.racesRun, 2);
    // The header arrays are indexed by the race number itself, so race 5 is element 5, with no
    // shift by one.
    EXPECT_EQ(run.prog->state().HeaderBuffer.startHour[5], 0);

    // This first arrival is what writes the waiting row into record 1.
    run.enter("ITA", "A1", "11", "0", "0");
    const EventHeader h = run.head();
    EXPECT_EQ(h.racesRun, 5);
    EXPECT_EQ(h.startHour[5], 10);
    EXPECT_EQ(h.startMinute[5], 30);
    EXPECT_EQ(h.startSecond[5], 15);
    EXPECT_EQ(h.raceDate[5], "01/06/2026");
    EXPECT_DOUBLE_EQ(h.raceMiles[5], 12.5);
    // The session holds the coefficient as "1"; on disk it is filled with blanks on the right to 4
    // characters.
    EXPECT_EQ(h.raceCoefficient[5], "1   ");
    // Skipped races count as run but hold no data: a start hour of 0 and a date of ten blanks.
    for (int r : {3, 4}) {
        EXPECT_EQ(h.startHour[r], 0);
        EXPECT_EQ(h.raceDate[r], std::string(10, ' '));
    }
    // Writing the row must leave the rest of the header as it was.
    EXPECT_EQ(h.eventName, run.header.eventName);
}

TEST(Form9RaceData, CoefficientOfZeroOrLessBecomesOne) {
    struct Case {
        const char* typed;  // nullptr: the initial text
        const char* stored;
    };
    // A usable text is stored as it stands, so the untouched initial text keeps its leading
    // blanks. Blank, zero, negative and non-numeric texts are replaced by 1, which is then padded
    // on the right. That is why "   1" and "1   " both appear.
    for (const Case& c : {Case{nullptr, "   1"}, Case{"", "1   "}, Case{"0", "1   "}, Case{"-2", "1   "},
                          Case{"1.5", "1.5 "}, Case{"abc", "1   "}, Case{"2", "2   "}}) {
        ArrivalsRun run(twoBoats());
        ASSERT_TRUE(run.started);
        run.toForm9();
        // A null QString leaves the box alone, while an empty one clears it. The first two cases
        // differ only in this.
        run.typeRaceData("1", "10", "0", "0", "10", c.typed ? QString(c.typed) : QString());
        run.prog->click("Form9", "OK91");
        ASSERT_NE(run.form8(), nullptr);
        run.enter("ITA", "A1", "11", "0", "0");
        EXPECT_EQ(run.head().raceCoefficient[1], c.stored) << (c.typed ? c.typed : "(initial)");
    }
}

TEST(Form9RaceData, CommaIsRefusedInMilesAndCoefficient) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        const QString message =
            cut == BoatCut::Cut6
                ? "Usa il punto non la virgola, e controlla che il compiuter sia impostato con il punto per i "
                  "decimali!"
                : "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati "
                  "dal punto.";
        for (const char* box : {"TXTMIGLIA", "TXTCOEFF"}) {
            ArrivalsRun run(twoBoats(cut), 0, cut);
            ASSERT_TRUE(run.started);
            run.toForm9();
            // The coefficient box opens with text in it, which would mix with the typed keys and
            // spoil the exact check below.
            run.prog->setText("Form9", box, QString());
            run.prog->type("Form9", box, "1,5");
            EXPECT_EQ(run.prog->platform.lastMessage(), message) << box;
            // Emptied at the comma; the digit typed after it stays.
            EXPECT_EQ(run.prog->text("Form9", box), "5") << box;
            run.prog->platform.clearMessages();
            // The point is typed after the 5 left in the box and must raise no message, which
            // shows that only the comma is refused.
            run.prog->type("Form9", box, ".5");
            EXPECT_TRUE(run.prog->platform.messages.empty()) << box;
        }
    }
}

TEST(Form9RaceData, EsciDropsTheRow) {
    ArrivalsRun run(twoBoats(), 1);
    ASSERT_TRUE(run.started);
    const QByteArray before = fileBytes(run.path);
    run.toForm9();
    run.typeRaceData("2", "10", "0", "0");
    // OK92 closes Form9 without opening Form8, so no session takes the row and nothing can carry
    // it to the disk.
    run.prog->click("Form9", "OK92");
    EXPECT_EQ(run.prog->window("Form9"), nullptr);
    EXPECT_EQ(run.prog->window("Form8"), nullptr);
    EXPECT_EQ(fileBytes(run.path), before);
}

// A race already run entered again as new asks first: its stored arrivals
// will be reset by the first entry.
TEST(Form9RaceData, RaceAlreadyRunAsksBeforeItIsEnteredAgain) {
    ArrivalsRun run(twoBoats(), 3);
    ASSERT_TRUE(run.started);
    const QByteArray before = fileBytes(run.path);
    run.toForm9();
    run.typeRaceData("1", "9", "0", "0");
    // The reply has to be set before the click, because the question is asked and answered while
    // OK91 is being handled.
    run.prog->platform.answer(Answer::No);
    run.prog->click("Form9", "OK91");
    ASSERT_EQ(run.prog->platform.messages.size(), 1u);
    const platform::MessageRequest& q = run.prog->platform.messages.back();
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.icon, platform::Icon::Warning);
    // With No as the default, confirming the box without choosing keeps the stored arrivals.
    EXPECT_EQ(q.defaultButton, Answer::No);
    EXPECT_TRUE(q.text.contains("cancellati")) << q.text.toStdString();
    // No: back in Form9 with everything as typed.
    EXPECT_NE(run.prog->window("Form9"), nullptr);
    EXPECT_EQ(run.prog->window("Form8"), nullptr);
    EXPECT_EQ(run.prog->text("Form9", "TXTNREG"), "1");
    EXPECT_EQ(run.prog->text("Form9", "TXTHHP"), "9");
    EXPECT_EQ(fileBytes(run.path), before);

    // Yes: race 1's row is replaced and the races run stay 3.
    run.prog->platform.answer(Answer::Yes);
    run.prog->click("Form9", "OK91");
    ASSERT_NE(run.form8(), nullptr);
    run.enter("ITA", "A1", "11", "0", "0");
    // Re-entering race 1 doesn't lower the count: the larger of the 3 races run and the number
    // typed stays.
    EXPECT_EQ(run.head().racesRun, 3);
    EXPECT_EQ(run.head().startHour[1], 9);
}

// Race 4 lies just past the 3 already run, so there are no stored arrivals to reset and nothing to
// ask.
TEST(Form9RaceData, NextRaceDoesNotAsk) {
    ArrivalsRun run(twoBoats(), 3);
    ASSERT_TRUE(run.started);
    run.openNewRace("4");
    EXPECT_TRUE(run.prog->platform.messages.empty());
    EXPECT_NE(run.form8(), nullptr);
}
