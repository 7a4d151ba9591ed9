// The arrivals window Form8: checks of one entry, the new-race pass, the
// key lookup and leaving the window.
#include <QApplication>
#include <cstdlib>

#include "archive/text.h"
#include "arrivals_fixture.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// ITA A1 (record 2), ITA B2 deleted (3), FRA C3 (4); race 3 holds old data.
std::vector<BoatRec> fleet(BoatCut cut = BoatCut::Cut6) {
    // The position in the vector fixes the record number: the header takes record 1, so b[0] is
    // record 2 and b[2] is record 4.
    std::vector<BoatRec> b = boatsOf({{"ITA", "A1"}, {"ITA", "B2"}, {"FRA", "C3"}}, cut);
    b[1].sailNumber = DeletedMarkerSail;
    // The deleted boat gets the same race 3 data as the others, so tests can tell which fields a
    // step resets and which it keeps. Races 1 and 2 are left as boatsOf made them.
    for (BoatRec& x : b) {
        x.finishHour[3] = 14;
        x.finishMinute[3] = 20;
        x.finishSecond[3] = 5;
        x.finishDay[3] = 1;
        x.raceNote[3] = "PEN";
        x.generalPoints[3] = 4.5;
        x.place[3] = 2;
        x.penaltyPercent[3] = 10;
    }
    return b;
}

}  // namespace

// One run serves the whole table, so rows build on one another: the three accepted rows each
// overwrite race 1 of record 2, and each refused row must leave the last accepted time, 13:05:00,
// in place. Record 2 is read again before each entry, which keeps the comparison valid whatever
// the row order.
TEST(Form8Entry, TimeChecksTable) {
    struct Case {
        const char *h, *m, *s;
        bool accepted;
    };
    // The rows pin the edges. Hour 24 passes even with 59:59 while 25 fails; minute and second 60
    // fail. 0:0:1 passes but 0:0:0 does not, and empty boxes or letters end in the same refusal as
    // that zero time. A negative part is refused even when the other parts are in range.
    const Case cases[] = {
        {"24", "59", "59", true}, {"0", "0", "1", true},   {"13", "5", "0", true},
        {"25", "0", "0", false},  {"10", "60", "0", false}, {"10", "0", "60", false},
        {"0", "0", "0", false},   {"", "", "", false},      {"ab", "", "", false},
        {"-1", "30", "0", false}, {"10", "-5", "0", false}, {"10", "0", "-1", false},
    };
    ArrivalsRun run(fleet(), 2);
    ASSERT_TRUE(run.started);
    run.openLaterEntry("1");
    ASSERT_NE(run.form8(), nullptr);
    for (const Case& c : cases) {
        const std::string what = std::string(c.h) + ":" + c.m + ":" + c.s;
        run.prog->platform.clearMessages();
        const BoatRec before = run.boat(2);
        run.enter("ITA", "A1", c.h, c.m, c.s, "1");
        const BoatRec after = run.boat(2);
        if (c.accepted) {
            EXPECT_TRUE(run.prog->platform.messages.empty()) << what;
            EXPECT_EQ(after.finishHour[1], std::atoi(c.h)) << what;
            EXPECT_EQ(after.finishMinute[1], std::atoi(c.m)) << what;
            EXPECT_EQ(after.finishSecond[1], std::atoi(c.s)) << what;
            EXPECT_EQ(after.finishDay[1], 1) << what;
            // Three blanks are the note of a boat with a stored time; they take the place of a
            // code such as DNC. After a stored entry the sail box is emptied but the nation stays
            // for the next boat.
            EXPECT_EQ(after.raceNote[1], "   ") << what;
            EXPECT_EQ(run.prog->text("Form8", "TXTNUMVEL"), "") << what;
            EXPECT_EQ(run.prog->text("Form8", "TXTITA"), "ITA") << what;
        } else {
            EXPECT_EQ(run.prog->platform.lastMessage(), "ERRORE ORARIO D' ARRIVO") << what;
            // Comparing the raw record catches a change in any field, not just in the time of this
            // race.
            EXPECT_EQ(after.raw, before.raw) << what;
            // The refused entry stays in the boxes.
            EXPECT_EQ(run.prog->text("Form8", "TXTNUMVEL"), "A1") << what;
            // A refused entry leaves its text behind, so the boxes are emptied by hand to give the
            // next row the same start as after an accepted one.
            run.prog->setText("Form8", "TXTNUMVEL", QString());
            for (const char* box : {"TXTORA", "TXTMINUTI", "TXTSECONDI", "TXTGIORNO"})
                run.prog->setText("Form8", box, QString());
        }
    }
}

// With a note option chosen, the stored code replaces the time, and hour, minute, second and day
// all become 0 whatever was typed. Race 3 of the fleet starts at 14:20:05 on day 1, so zeros here
// prove that the old data was cleared as well. The control name is no guide to the code: OPDND
// stores DNE.
TEST(Form8Entry, NoteOptionIgnoresTheTimeBoxes) {
    struct Case {
        const char* option;
        const char* code;
    };
    for (const Case& c : {Case{"OPDNS", "DNS"}, Case{"OPDNC", "DNC"}, Case{"OPDNF", "DNF"}, Case{"OPDSQ", "DSQ"},
                          Case{"OPDND", "DNE"}}) {
        // A fresh archive for each option keeps the old race 3 data in place; with a shared one,
        // the zeros of the first option would hide a later option that failed to clear them.
        ArrivalsRun run(fleet(), 3);
        ASSERT_TRUE(run.started);
        run.openLaterEntry("3");
        // A time that would be refused, and a day.
        run.enter("fra", "c3", "99", "99", "-9", "5", c.option);
        EXPECT_TRUE(run.prog->platform.messages.empty()) << c.code;
        const BoatRec b = run.boat(4);
        EXPECT_EQ(b.raceNote[3], c.code);
        EXPECT_EQ(b.finishHour[3], 0);
        EXPECT_EQ(b.finishMinute[3], 0);
        EXPECT_EQ(b.finishSecond[3], 0);
        EXPECT_EQ(b.finishDay[3], 0);
        EXPECT_DOUBLE_EQ(b.generalPoints[3], 4.5);  // points and place stay
        EXPECT_EQ(b.place[3], 2);
        // The options are cleared for the next entry.
        for (const char* o : {"OPDNS", "OPDNC", "OPDNF", "OPDSQ", "OPDND"})
            EXPECT_FALSE(run.prog->control<QAbstractButton>("Form8", o)->isChecked()) << o;
    }
}

TEST(Form8Entry, LaterEntryReplacesWithoutTouchingTheOthersOrRecordOne) {
    ArrivalsRun run(fleet(), 3);
    ASSERT_TRUE(run.started);
    // Header, other boat and deleted boat are captured as whole records before the first entry, so
    // a later entry that also ran the new-race pass or rewrote record 1 would show up.
    const std::string header = readRecord(run.path, 1);
    const std::string other = readRecord(run.path, 4);
    const std::string deleted = readRecord(run.path, 3);
    run.openLaterEntry("3");
    run.enter("ITA", "A1", "15", "1", "2", "0");
    run.enter("ITA", "A1", "15", "3", "4");  // replaced without asking
    EXPECT_TRUE(run.prog->platform.messages.empty());
    const BoatRec a = run.boat(2);
    EXPECT_EQ(a.finishMinute[3], 3);
    EXPECT_EQ(a.finishSecond[3], 4);
    // The fleet has day 1 stored for this race, so 0 shows that the day is written with the entry
    // and not left over.
    EXPECT_EQ(a.finishDay[3], 0);  // an empty day box is day 0
    EXPECT_EQ(a.raceNote[3], "   ");
    EXPECT_EQ(readRecord(run.path, 1), header);
    EXPECT_EQ(readRecord(run.path, 4), other);
    EXPECT_EQ(readRecord(run.path, 3), deleted);
}

// The race data typed in Form9 is held by the session until the first OK in Form8. That press
// writes record 1 and marks the boats DNC before the entry itself is judged, so even a refused
// sail number leaves the race started.
TEST(Form8Entry, FirstOkOfANewRaceMarksEveryBoatOnce) {
    std::vector<BoatRec> boats = fleet();
    ArrivalsRun run(boats, 3);
    ASSERT_TRUE(run.started);
    // A stale record behind the end marker is never touched.
    RecordFile f;
    ASSERT_TRUE(f.open(run.path, RecordLength));
    // With one header and three boats, the end marker is record 5. Record 6 gets a copy of A1 with
    // race 3 data, so a pass that ran beyond the marker would visibly change its note to DNC.
    ASSERT_TRUE(f.write(6, boats[0].encode(BoatCut::Cut6)));
    const std::string behind = readRecord(run.path, 6);
    const std::string marker = readRecord(run.path, 5);

    run.toForm9();
    run.typeRaceData("3", "10", "0", "0");
    // The answer has to be queued before the click, because the question is raised while OK91 is
    // being handled.
    run.prog->platform.answer(Answer::Yes);  // race 3 has stored data
    run.prog->click("Form9", "OK91");
    ASSERT_NE(run.form8(), nullptr);
    EXPECT_FALSE(run.form8()->session().started());

    // The first OK names an unknown boat: refused, yet the pass runs.
    run.prog->platform.clearMessages();
    run.enter("ITA", "ZZ9", "11", "0", "0");
    EXPECT_EQ(run.prog->platform.lastMessage(), "ERRORE NUMERO VELICO");
    EXPECT_TRUE(run.form8()->session().started());
    EXPECT_EQ(run.head().startHour[3], 10);
    // Record 3 is in the list because the pass marks deleted boats too. It resets the note and the
    // time but keeps the day, unlike an entry with a note option, which sets the day to 0.
    for (int n : {2, 3, 4}) {
        const BoatRec b = run.boat(n);
        EXPECT_EQ(b.raceNote[3], "DNC") << n;
        EXPECT_EQ(b.finishHour[3], 0) << n;
        EXPECT_EQ(b.finishMinute[3], 0) << n;
        EXPECT_EQ(b.finishSecond[3], 0) << n;
        EXPECT_EQ(b.finishDay[3], 1) << n;  // kept
        EXPECT_DOUBLE_EQ(b.generalPoints[3], 4.5) << n;
        EXPECT_EQ(b.place[3], 2) << n;
        EXPECT_EQ(b.penaltyPercent[3], 10) << n;
    }
    EXPECT_EQ(run.boat(3).sailNumber, DeletedMarkerSail);
    EXPECT_EQ(readRecord(run.path, 5), marker);
    EXPECT_EQ(readRecord(run.path, 6), behind);

    // Later presses store their entry and never repeat the pass.
    run.prog->setText("Form8", "TXTNUMVEL", QString());
    for (const char* box : {"TXTORA", "TXTMINUTI", "TXTSECONDI"}) run.prog->setText("Form8", box, QString());
    run.enter("ITA", "A1", "11", "0", "0", "0");
    run.enter("FRA", "C3", "11", "5", "0", "0");
    // A1 is checked after C3 was entered: had the second press repeated the pass, A1 would be back
    // at DNC with hour 0 instead of holding 11:00:00.
    EXPECT_EQ(run.boat(2).raceNote[3], "   ");
    EXPECT_EQ(run.boat(2).finishHour[3], 11);
    EXPECT_EQ(run.boat(4).finishMinute[3], 5);
    EXPECT_EQ(run.boat(2).finishDay[3], 0);
}

TEST(Form8Entry, KeyLookup) {
    struct Case {
        const char *nation, *sail;
        int recNo;  // 0: refused
    };
    // A boat is matched on nation and sail number together, without regard to case, so C3 under
    // ITA is refused although FRA C3 exists. Deleted boats and the end marker are in the file but
    // must not be reachable, even when their marker text is typed as a sail number.
    const Case cases[] = {
        {"ita", "a1", 2}, {"ITA", "A1", 2}, {"Fra", "c3", 4},
        {"ITA", "B2", 0},      // deleted
        {"ITA", "CANC", 0},    // the deleted marker itself
        {"IT", "A1", 0},       // a 2-letter nation is another key
        {"FRA", "FINEFI", 0},  // the end marker is a copy of the last boat
        {"ITA", "C3", 0},
    };
    for (const Case& c : cases) {
        ArrivalsRun run(fleet(), 3);
        ASSERT_TRUE(run.started);
        run.openLaterEntry("3");
        // Taken after the window is open, so the comparison covers just what the OK press does to
        // the file.
        const QByteArray before = fileBytes(run.path);
        run.enter(c.nation, c.sail, "12", "0", "0");
        const std::string what = std::string(c.nation) + c.sail;
        if (c.recNo == 0) {
            EXPECT_EQ(run.prog->platform.lastMessage(), "ERRORE NUMERO VELICO") << what;
            EXPECT_EQ(fileBytes(run.path), before) << what;
            // The boxes keep what was typed.
            EXPECT_EQ(run.prog->text("Form8", "TXTNUMVEL"), c.sail) << what;
            EXPECT_EQ(run.prog->text("Form8", "TXTORA"), "12") << what;
        } else {
            EXPECT_TRUE(run.prog->platform.messages.empty()) << what;
            EXPECT_EQ(run.boat(c.recNo).finishHour[3], 12) << what;
        }
    }
}

// Entries must find their boat by key in the file as it is at that moment. Record numbers
// remembered from the opening of the window would send A1's time to record 2, which by then holds
// D4.
TEST(Form8Entry, ABoatMovedSinceTheWindowOpenedIsFoundAgain) {
    ArrivalsRun run(boatsOf({{"ITA", "A1"}, {"FRA", "C3"}, {"GER", "D4"}}), 1);
    ASSERT_TRUE(run.started);
    run.openLaterEntry("1");
    // A sort on disk swaps records 2 and 4 while the window is open, and
    // D4 is deleted.
    const std::string r2 = readRecord(run.path, 2), r4 = readRecord(run.path, 4);
    RecordFile f;
    ASSERT_TRUE(f.open(run.path, RecordLength));
    BoatRec d4 = BoatRec::decode(r4, BoatCut::Cut6);
    d4.sailNumber = DeletedMarkerSail;
    ASSERT_TRUE(f.write(2, d4.encode(BoatCut::Cut6)));
    ASSERT_TRUE(f.write(4, r2));

    run.enter("ITA", "A1", "12", "30", "0");
    EXPECT_TRUE(run.prog->platform.messages.empty());
    // The key is the nation in three places followed by the sail number padded to six, which gives
    // "ITA" plus "A1" and four blanks.
    EXPECT_EQ(run.boat(4).key(), "ITAA1    ");
    EXPECT_EQ(run.boat(4).finishMinute[1], 30);
    EXPECT_EQ(run.boat(2).finishMinute[1], 0);

    run.prog->platform.clearMessages();
    // D4 was a valid boat when the window opened, so a list kept from then would still accept it.
    run.enter("GER", "D4", "12", "40", "0");
    EXPECT_EQ(run.prog->platform.lastMessage(), "ERRORE NUMERO VELICO");
    EXPECT_EQ(run.boat(2).finishMinute[1], 0);
}

// Text in the sail number box counts as an unsaved entry, and leaving is held back until it is
// dealt with. OK returns to the entry with everything intact; Cancel discards the entry but also
// stays in the window, so leaving takes another press.
TEST(Form8Entry, EsciWithASailNumberStillTypedAsks) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        ArrivalsRun run(fleet(cut), 3, cut);
        ASSERT_TRUE(run.started);
        run.openLaterEntry("3");
        // The nation is set to FRA, not ITA, so that the two cuts differ after Cancel: Cut5 goes
        // back to ITA while Cut6 keeps FRA. The option is chosen too, because Cancel has to clear
        // it along with the boxes.
        auto fill = [&] {
            run.prog->setText("Form8", "TXTITA", "FRA");
            run.prog->type("Form8", "TXTNUMVEL", "C3");
            run.prog->type("Form8", "TXTORA", "10");
            run.prog->type("Form8", "TXTGIORNO", "1");
            run.prog->click("Form8", "OPDNF");
        };
        fill();
        const QByteArray before = fileBytes(run.path);
        // OK changes nothing.
        run.prog->platform.answer(Answer::Ok);
        run.prog->click("Form8", "OK82");
        // Copied, so the checks below do not depend on the message list staying as it is.
        const platform::MessageRequest q = run.prog->platform.messages.back();
        EXPECT_EQ(q.text, "L' ultimo dato non e' stato memorizzato con OK");
        EXPECT_EQ(q.buttons, platform::Buttons::OkCancel);
        ASSERT_NE(run.form8(), nullptr);
        EXPECT_EQ(run.prog->text("Form8", "TXTNUMVEL"), "C3");
        EXPECT_TRUE(run.prog->control<QAbstractButton>("Form8", "OPDNF")->isChecked());
        // Cancel empties the entry; ondadist also puts the nation back.
        run.prog->platform.answer(Answer::Cancel);
        run.prog->click("Form8", "OK82");
        ASSERT_NE(run.form8(), nullptr);
        for (const char* box : {"TXTNUMVEL", "TXTORA", "TXTMINUTI", "TXTSECONDI", "TXTGIORNO"})
            EXPECT_EQ(run.prog->text("Form8", box), "") << box;
        EXPECT_FALSE(run.prog->control<QAbstractButton>("Form8", "OPDNF")->isChecked());
        EXPECT_EQ(run.prog->text("Form8", "TXTITA"), cut == BoatCut::Cut5 ? "ITA" : "FRA");
        EXPECT_EQ(fileBytes(run.path), before);

        // LISTA TEMPI refuses too, with an OK-only box.
        fill();
        run.prog->platform.clearMessages();
        run.prog->click("Form8", "OK83");
        EXPECT_EQ(run.prog->platform.lastMessage(), "L' ultimo dato non e' stato memorizzato con OK");
        EXPECT_EQ(run.prog->platform.messages.back().buttons, platform::Buttons::Ok);
        EXPECT_NE(run.form8(), nullptr);
    }
}

// The stored entry emptied the sail number box, so the question about unsaved data does not come
// up and the one about the list of times takes its place. No keeps the window open, Yes closes it.
TEST(Form8Entry, EsciAfterAnEntryAsksAboutTheListOfTimes) {
    ArrivalsRun run(fleet(), 1);
    ASSERT_TRUE(run.started);
    run.openLaterEntry("1");
    run.enter("ITA", "A1", "12", "0", "0");
    run.prog->platform.answer(Answer::No);
    run.prog->click("Form8", "OK82");
    const platform::MessageRequest q = run.prog->platform.messages.back();
    EXPECT_EQ(q.text, "Sei sicuro di uscire senza fare la lista tempi?");
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.icon, platform::Icon::Question);
    EXPECT_NE(run.form8(), nullptr);
    run.prog->platform.answer(Answer::Yes);
    run.prog->click("Form8", "OK82");
    EXPECT_EQ(run.form8(), nullptr);
}

// A new race exists just in the session until the first OK, so leaving earlier has nothing to
// undo: the file keeps its bytes and the header in memory still counts one race, not two.
TEST(Form8Entry, LeavingBeforeAnyEntryDropsTheNewRaceWithoutAsking) {
    // ESCI, or LISTA TEMPI, which closes the window too.
    for (const char* button : {"OK82", "OK83"}) {
        ArrivalsRun run(fleet(), 1);
        ASSERT_TRUE(run.started);
        const QByteArray before = fileBytes(run.path);
        run.openNewRace("2");
        ASSERT_NE(run.form8(), nullptr);
        run.prog->click("Form8", button);
        EXPECT_EQ(run.prog->platform.messages.size(), 0u) << button;
        EXPECT_EQ(run.form8(), nullptr) << button;
        EXPECT_EQ(fileBytes(run.path), before) << button;
        EXPECT_EQ(run.prog->state().HeaderBuffer.racesRun, 1) << button;
    }
}

// File > open while the window is open: a new race typed for the archive
// that was open never reaches the other one; a later entry goes on there.
TEST(Form8Entry, AnotherArchiveOpenedMeanwhile) {
    for (const bool newRace : {true, false}) {
        ArrivalsRun run(fleet(), 3);
        ASSERT_TRUE(run.started);
        std::vector<BoatRec> others = boatsOf({{"GER", "D4"}});
        // D4 already has a time for race 2 here, so reading 14 afterwards shows that 13 was
        // replaced in this archive.
        others[0].finishHour[2] = 13;
        others[0].raceNote[2] = "   ";
        const std::string otherPath =
            run.inst.writeArchive(run.inst.dataFolder() + "ALTRO.CHS", makeHeader("ALTRA", 2), others);
        const QByteArray mine = fileBytes(run.path), theirs = fileBytes(otherPath);
        // Race 4 is new to the first archive, which has three races. Race 2 exists in both, so a
        // later entry still makes sense after the switch.
        if (newRace)
            run.openNewRace("4");
        else
            run.openLaterEntry("2");
        ASSERT_NE(run.form8(), nullptr) << newRace;

        run.prog->platform.answerFile(QString::fromStdString(otherPath));
        run.prog->click("Form1", "apri1");
        if (newRace) {
            EXPECT_EQ(run.form8(), nullptr);
            EXPECT_EQ(fileBytes(otherPath), theirs);
        } else {
            ASSERT_NE(run.form8(), nullptr);
            // D4 is not in the first fleet, so accepting it proves that the lookup reads the
            // archive now open.
            run.enter("GER", "D4", "14", "0", "0");
            EXPECT_TRUE(run.prog->platform.messages.empty());
            const BoatRec d4 = readBoatAt(otherPath, 2);
            EXPECT_EQ(d4.finishHour[2], 14);
            // A later entry changes the boat's record and leaves record 1 alone, so the first
            // RecordLength bytes must match the copy taken before.
            EXPECT_EQ(readRecord(otherPath, 1), theirs.left(RecordLength).toStdString());
        }
        EXPECT_EQ(fileBytes(run.path), mine) << newRace;
    }
}

// The typed race waits in the arrivals window: a menu entry that reads
// record 1 meanwhile, or a change of record 1 by another window, neither
// loses it nor is overwritten by it.
TEST(Form8Entry, NewRaceSurvivesRecordOneReadOrChangedBeforeTheFirstEntry) {
    ArrivalsRun run(fleet(), 1);
    ASSERT_TRUE(run.started);
    run.openNewRace("2", "9", "15", "0");
    ASSERT_NE(run.form8(), nullptr);
    run.prog->click("Form1", "Label4");  // the gate of another menu entry
    // The count is still 1 because the header was read from the file, where race 2 has not been
    // written yet.
    EXPECT_EQ(run.prog->state().HeaderBuffer.racesRun, 1);
    EventHeader h = run.head();
    h.eventName = padText("NUOVO NOME", 30);
    RecordFile f;
    ASSERT_TRUE(f.open(run.path, RecordLength));
    ASSERT_TRUE(f.write(1, h.encode()));

    // The first OK has to add the race to record 1 as it now stands on disk. Writing back a header
    // remembered from the opening of the window would store race 2 but restore the old event name.
    run.enter("ITA", "A1", "11", "0", "0");
    const EventHeader after = run.head();
    EXPECT_EQ(after.racesRun, 2);
    EXPECT_EQ(after.startHour[2], 9);
    EXPECT_EQ(after.startMinute[2], 15);
    EXPECT_EQ(after.eventName, padText("NUOVO NOME", 30));
    EXPECT_EQ(run.boat(4).raceNote[2], "DNC");
}

// A second request for arrivals while the window is open brings it to the
// front and leaves its race alone.
TEST(Form8Entry, KeepsItsRaceWhenAskedForAgain) {
    ArrivalsRun run(fleet(), 3);
    ASSERT_TRUE(run.started);
    run.openNewRace("4", "8", "0", "0");
    handicap::Form8* first = run.form8();
    ASSERT_NE(first, nullptr);

    // This asks for race 2 in the other entry mode. The window must keep race 4 and mode 0,
    // otherwise the next OK would write the time to race 2 without starting the new race.
    run.openLaterEntry("2");
    EXPECT_EQ(run.form8(), first);
    EXPECT_EQ(first->session().race(), 4);
    EXPECT_EQ(first->session().entryMode(), 0);

    run.toForm9();
    run.typeRaceData("5", "7", "0", "0");
    // Form9 closes without a message, but its race 5 is dropped, since the open window still holds
    // race 4.
    run.prog->click("Form9", "OK91");
    EXPECT_TRUE(run.prog->platform.messages.empty());
    EXPECT_EQ(run.prog->window("Form9"), nullptr);
    EXPECT_EQ(run.form8(), first);
    ASSERT_TRUE(first->session().newRace().has_value());
    EXPECT_EQ(first->session().newRace()->raceNo, 4);

    run.enter("ITA", "A1", "11", "0", "0");
    // The entry goes from three races to four. Hour 0 for race 5 and for A1 in race 2 shows that
    // neither of the two later requests left anything behind.
    EXPECT_EQ(run.head().racesRun, 4);
    EXPECT_EQ(run.head().startHour[4], 8);
    EXPECT_EQ(run.head().startHour[5], 0);
    EXPECT_EQ(run.boat(2).finishHour[4], 11);
    EXPECT_EQ(run.boat(2).finishHour[2], 0);
}

TEST(Form8Entry, RaceOutOfRangeOpensNothing) {
    for (int race : {0, 13, -1}) {
        ArrivalsRun run(fleet(), 3);
        ASSERT_TRUE(run.started);
        const QByteArray before = fileBytes(run.path);
        // The number is put straight into the shared state, past the boxes of Form9, so the window
        // itself has to refuse it before it opens.
        run.prog->state().RaceNo = race;
        run.prog->state().EntryMode = 0;
        run.prog->app().showWindow("Form8");
        EXPECT_EQ(run.prog->platform.lastMessage(), "ERRORE NUMERO REGATA") << race;
        EXPECT_EQ(run.form8(), nullptr) << race;
        EXPECT_EQ(fileBytes(run.path), before) << race;
    }
}

TEST(Form8Entry, TimeBoxesStandInAnEvenRowOfTheirOwn) {
    ArrivalsRun run(fleet());
    ASSERT_TRUE(run.started);
    run.openNewRace("1");
    ASSERT_NE(run.form8(), nullptr);
    // Positions are mapped to the top-level window, because controls with different parents have
    // coordinates that cannot be compared directly.
    auto rect = [&](const char* name) {
        auto* w = run.prog->control<QWidget>("Form8", QString::fromLatin1(name));
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    };
    const QRect h = rect("TXTORA"), m = rect("TXTMINUTI"), s = rect("TXTSECONDI");
    EXPECT_EQ(m.top(), h.top());
    EXPECT_EQ(s.top(), h.top());
    EXPECT_EQ(m.width(), h.width());
    EXPECT_EQ(s.width(), h.width());
    // QRect::right() is left + width - 1, so both differences are one more than the real gap and
    // can still be compared. A box at 10 with width 40 ends at 49; a neighbour at 60 gives 11 for
    // a gap of 10.
    EXPECT_EQ(m.left() - h.right(), s.left() - m.right());
    // The row starts where the sail number's row does, and shares no
    // height with the boxes above and below it.
    EXPECT_EQ(h.left(), rect("TXTITA").left());
    for (const char* other : {"TXTITA", "TXTNUMVEL", "TXTGIORNO"}) {
        const QRect o = rect(other);
        // bottom() is likewise the last row inside the box, so strict comparison accepts boxes
        // that touch and rejects those sharing even one pixel row.
        EXPECT_TRUE(o.bottom() < h.top() || o.top() > h.bottom()) << other;
    }
}
