// The jury's decisions: a new place by penalty or redress (Form14) and a
// percentage of the time (Form24).
#include <QLineEdit>
#include <QRadioButton>

#include "archive/text.h"
#include "handicap/ranking/penalty_entry.h"
#include "support/file_faults.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// The tests compare these texts whole with what the platform recorded, so the trailing space of
// this one counts.
const QString kSail = QStringLiteral("ERRORE N. VELICO ");
const QString kRace = QStringLiteral("ERRORE NUM. REGATA");
const QString kAboveRun = QStringLiteral("Numero regata maggiore del numero regate corse");
const QString kPlace = QStringLiteral("IMMETTERE LA NUOVA POSIZIONE");
const QString kPercent = QStringLiteral("ERRORE PERCENTUALE");
const QString kNoTime = QStringLiteral("LA BARCA NON HA UN TEMPO VALIDO IN QUESTA REGATA");

// Fills race 2 only. Time 0:00:00 with a blank note stands for a boat with nothing entered, and
// day counts the days after the start day. The rating text follows the cut, 1.000 for Cut6 and 600
// otherwise.
BoatRec withResult(const std::string& sail, int h, int m, int s, const std::string& note = "   ", int day = 0,
                   BoatCut cut = BoatCut::Cut6) {
    BoatRec b = makeBoat("ITA", sail, "YACHT " + sail, cut == BoatCut::Cut6 ? "1.000" : "600", cut);
    b.finishHour[2] = static_cast<std::int16_t>(h);
    b.finishMinute[2] = static_cast<std::int16_t>(m);
    b.finishSecond[2] = static_cast<std::int16_t>(s);
    b.finishDay[2] = static_cast<std::int16_t>(day);
    // The note is padded to three characters, so a shorter text would still fill the field.
    b.raceNote[2] = padText(note, 3);
    return b;
}

// Three races run; race 2 started at 10:00:00. Records: 2 ITA 1 finished
// 14:20:05, 3 ITA 2 DNS, 4 ITA 3 DSQ, 5 ITA 4 nothing entered, 6 deleted,
// 7 ITA 5 finished 11:40:00.
struct Jury {
    // Writes the archive, starts the program on it and opens the wanted window from the main one.
    // The boats follow the header, so the first one in the list is record 2 and the sixth record
    // 7.
    explicit Jury(const char* window, const Profile& p = Profile::timeOnTime()) : prog(inst, p), window(window) {
        EventHeader h = makeHeader("COPPA", 3);
        h.startHour[2] = 10;
        // The same click on Label8 opens either window. The header's penalty mode decides which,
        // "1" for Form24 and "2" for Form14, so it must be on disk before the program starts.
        h.penaltyMode = window == std::string("Form24") ? "1" : "2";
        BoatRec gone = withResult("9", 11, 0, 0, "   ", 0, p.cut);
        gone.sailNumber = DeletedMarkerSail;
        path = inst.writeArchive(p.defaultArchive, h,
                                 {withResult("1", 14, 20, 5, "   ", 0, p.cut), withResult("2", 0, 0, 0, "DNS", 0, p.cut),
                                  withResult("3", 0, 0, 0, "DSQ", 0, p.cut), withResult("4", 0, 0, 0, "   ", 0, p.cut),
                                  gone, withResult("5", 11, 40, 0, "   ", 0, p.cut)},
                                 p.cut);
        EXPECT_TRUE(prog.start());
        cut = p.cut;
        prog.click("Form1", "Label8");
        EXPECT_NE(prog.window(window), nullptr);
    }
    // The two windows share the names of their other boxes and of the OK button; only the box for
    // the value differs. This lets one helper drive both.
    QString valueBox() const { return window == "Form24" ? QStringLiteral("TXTPERCENT") : QStringLiteral("TXTPOSG"); }
    void ok(const QString& nation, const QString& sail, const QString& value, const QString& race) {
        for (const auto& [box, text] : {std::pair{QStringLiteral("TXTNAZCOR"), nation}, {QStringLiteral("TXTNUMCOR"), sail},
                                        {valueBox(), value}, {QStringLiteral("TXTNRC"), race}})
            prog.setText(window, box, text);
        // The focus is put on the nation box before OK, so a test that later finds it on another
        // box knows that the click moved it.
        prog.focus(window, QStringLiteral("TXTNAZCOR"));  // the window active, as under the user's hand
        prog.click(window, "OK141");
    }
    QLineEdit* box(const QString& name) const { return prog.control<QLineEdit>(window, name); }
    // Reads from the disk at each call, so a copy taken before ok() can be compared with one taken
    // after it.
    BoatRec at(int n) const { return readBoatAt(path, n, cut); }
    // The folder is declared before the program because members are built in this order and prog
    // takes inst in its constructor.
    TempInstall inst;
    HandicapProgram prog;
    QString window;
    std::string path;
    BoatCut cut = BoatCut::Cut6;
};

}  // namespace

TEST(PenaltyWindows, ChecksInTheirOrder) {
    // One refused entry per case: what is typed, the single message expected, and the box that
    // must hold the focus with its text. The refused box is emptied, except that a race typed as 0
    // stays to be seen. With three races run, 3.4 is above the limit as typed, although rounding
    // it first would give an accepted 3.
    struct Case {
        const char* window;
        const char* sail;
        const char* value;
        const char* race;
        QString message;
        const char* box;    // focused afterwards
        const char* after;  // its text afterwards
    } cases[] = {
        {"Form14", "", "3", "2", kSail, "TXTNUMCOR", ""},
        {"Form14", "1", "3", "", kRace, "TXTNRC", ""},
        {"Form14", "1", "3", "0", kRace, "TXTNRC", "0"},
        {"Form14", "1", "3", "4", kAboveRun, "TXTNRC", ""},
        {"Form14", "1", "0", "2", kPlace, "TXTPOSG", ""},
        {"Form14", "1", ".4", "2", kPlace, "TXTPOSG", ""},
        {"Form14", "1", "", "2", kPlace, "TXTPOSG", ""},
        {"Form14", "77", "3", "2", kSail, "TXTNUMCOR", ""},
        {"Form14", "CANC", "3", "2", kSail, "TXTNUMCOR", ""},
        {"Form24", "", "10", "2", kSail, "TXTNUMCOR", ""},
        {"Form24", "1", "10", "0", kRace, "TXTNRC", "0"},
        {"Form24", "1", "10", "4", kAboveRun, "TXTNRC", ""},
        {"Form24", "1", "10", "3.4", kAboveRun, "TXTNRC", ""},  // compared as typed
        {"Form24", "1", "0", "2", kPercent, "TXTPERCENT", ""},
        {"Form24", "1", "51", "2", kPercent, "TXTPERCENT", ""},
        {"Form24", "1", ".5", "2", kPercent, "TXTPERCENT", ""},
        {"Form24", "77", "10", "2", kSail, "TXTNUMCOR", ""},
        {"Form24", "2", "10", "2", kNoTime, "TXTNUMCOR", ""},  // only a code
        {"Form24", "4", "10", "2", kNoTime, "TXTNUMCOR", ""},  // nothing entered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.sail + " " + c.value + " " + c.race);
        // A new window for each case, so neither the messages nor the box texts of the case before
        // can pass for the result of this one.
        Jury j(c.window);
        const QByteArray before = fileBytes(j.path);
        j.ok(QStringLiteral("ITA"), c.sail, c.value, c.race);
        // Comparing the whole list also proves that checking stops at the first refusal: a second
        // message would fail here.
        EXPECT_EQ(j.prog.platform.messageTexts(), QStringList{c.message});
        EXPECT_TRUE(j.box(c.box)->hasFocus());
        EXPECT_EQ(j.box(c.box)->text(), QString::fromLatin1(c.after));
        // The archive must be the same byte for byte after a refusal, and the window stays open
        // for another try.
        EXPECT_EQ(fileBytes(j.path), before);
        EXPECT_NE(j.prog.window(c.window), nullptr);
    }
}

TEST(PenaltyWindows, RecordOneIsReadAgainAtOk) {
    for (const char* w : {"Form14", "Form24"}) {
        SCOPED_TRACE(w);
        // A race added meanwhile is accepted...
        Jury j(w);
        EventHeader h = readHeaderAt(j.path);
        // The window was opened while the header said three races. Race 4 can pass only if OK
        // reads record 1 from the disk again.
        h.racesRun = 4;
        h.startHour[4] = 10;
        BoatRec b = j.at(7);
        // Start at 10 and finish at 11 leave one hour elapsed in race 4, which Form24 needs before
        // it can add its 2 %. Form14 takes the same 2 as a place.
        b.finishHour[4] = 11;
        {
            // The inner block ends the life of this file object before the window works on the
            // same archive.
            RecordFile f;
            ASSERT_TRUE(f.open(j.path, RecordLength));
            ASSERT_TRUE(f.write(1, h.encode()));
            ASSERT_TRUE(f.write(7, b.encode(BoatCut::Cut6)));
        }
        j.ok("ita", "5", "2", "4");
        EXPECT_TRUE(j.prog.platform.messages.empty()) << j.prog.platform.lastMessage().toStdString();
        // ...and a damaged races run never lets a race above 12 through.
        h.racesRun = 40;
        {
            RecordFile f;
            ASSERT_TRUE(f.open(j.path, RecordLength));
            ASSERT_TRUE(f.write(1, h.encode()));
        }
        // Race 13 is below the 40 now in the header, so only a fixed limit of 12 can stop it. The
        // message is the one used for a race not yet run.
        j.ok("ITA", "5", "2", "13");
        EXPECT_EQ(j.prog.platform.lastMessage(), kAboveRun);
        // An archive without record 1.
        j.prog.platform.clearMessages();
        // Cutting the file to nothing removes the header too. OK must then report the empty
        // archive and not work from the header it read earlier. Messages are cleared first because
        // the list is compared whole.
        ASSERT_EQ(::truncate(j.path.c_str(), 0), 0);
        j.ok("ITA", "5", "2", "2");
        EXPECT_EQ(j.prog.platform.messageTexts(), QStringList{QStringLiteral("L' archivio barche e' vuoto")});
    }
}

TEST(Form14, PenaltyAndRedressByPlace) {
    // Inputs, then the result in record rec. A boat without a time gets hour 99 on day 9 besides
    // its place, while a boat with a time keeps it: 14:20:05 stays with place 5.
    struct Case {
        const char* sail;
        int rec;
        bool redress;
        const char* typed;
        int place;
        int hour, minute, second, day;
        const char* note;
    } cases[] = {
        {"2", 3, true, "3", 3, 99, 0, 0, 9, "RIP"},     // DNS given redress
        {"3", 4, false, "3", 3, 99, 0, 0, 9, "PEN"},    // DSQ penalised
        {"1", 2, false, "5", 5, 14, 20, 5, 0, "PEN"},   // a real time is kept
        {"4", 5, false, "2", 2, 99, 0, 0, 9, "PEN"},    // nothing entered: no zero finish
        {"1", 2, true, "2.5", 2, 14, 20, 5, 0, "RIP"},  // halves to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sail);
        Jury j("Form14");
        EXPECT_EQ(j.prog.window("Form14")->windowTitle(), QStringLiteral("   PENALIZZAZIONE - RIPARAZIONE"));
        // Option1, the penalty, is chosen when the window opens and writes PEN; Option2 makes it a
        // redress and writes RIP.
        EXPECT_TRUE(j.prog.control<QRadioButton>("Form14", "Option1")->isChecked());
        if (c.redress) j.prog.click("Form14", "Option2");
        const BoatRec before = j.at(c.rec);
        // The nation is typed in small letters on purpose: the boat is stored as ITA and must
        // still be found.
        j.ok("ita", c.sail, c.typed, "2");
        EXPECT_TRUE(j.prog.platform.messages.empty()) << j.prog.platform.lastMessage().toStdString();
        const BoatRec after = j.at(c.rec);
        EXPECT_EQ(after.place[2], c.place);
        EXPECT_EQ(after.raceNote[2], c.note);
        EXPECT_EQ(after.finishHour[2], c.hour);
        EXPECT_EQ(after.finishMinute[2], c.minute);
        EXPECT_EQ(after.finishSecond[2], c.second);
        EXPECT_EQ(after.finishDay[2], c.day);
        // Nothing else of the record changes.
        BoatRec expected = before;
        // Only these four fields are taken from the new record. Minutes and seconds are not, so
        // they must equal the old ones, and comparing the encoded forms extends the check to the
        // rest of the record.
        expected.place[2] = after.place[2];
        expected.raceNote[2] = after.raceNote[2];
        expected.finishHour[2] = after.finishHour[2];
        expected.finishDay[2] = after.finishDay[2];
        EXPECT_EQ(after.encode(BoatCut::Cut6), expected.encode(BoatCut::Cut6));
        // Ready for the next boat; the option stays.
        EXPECT_EQ(j.box("TXTNAZCOR")->text(), QStringLiteral("ITA"));
        for (const char* b : {"TXTNUMCOR", "TXTPOSG", "TXTNRC"}) EXPECT_TRUE(j.box(b)->text().isEmpty()) << b;
        EXPECT_TRUE(j.box("TXTNUMCOR")->hasFocus());
        EXPECT_EQ(j.prog.control<QRadioButton>("Form14", "Option2")->isChecked(), c.redress);
    }
}

TEST(Form24, LengthensTheTimeFromTheStart) {
    // The percentage is taken of the time elapsed since the start, not of the clock. From 10:00 to
    // 16:00 is six hours, 10 % of it 36 minutes, hence 16:36. From 22:00 to 23:30, half of 90
    // minutes gives 24:15: the hour runs past 23 and the day stays 0. A finish at 0:30 on day 1
    // counts 2:30 from 22:00, so 15 minutes are added.
    struct Case {
        int start;  // seconds of the day
        int h, m, s, day, percent;
        int nh, nm, ns;
    } cases[] = {
        {10 * 3600, 16, 0, 0, 0, 10, 16, 36, 0},
        {22 * 3600, 23, 30, 0, 0, 50, 24, 15, 0},
        {22 * 3600, 0, 30, 0, 1, 10, 0, 45, 0},
        {20 * 3600, 0, 30, 0, 1, 10, 0, 57, 0},
        {10 * 3600, 15, 27, 16, 0, 10, 16, 0, 0},  // 15:59:59.6 becomes 16:00:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + " " + std::to_string(c.percent));
        BoatRec b = withResult("1", c.h, c.m, c.s, "   ", c.day);
        // The function changes the record in memory only; the return value tells whether it did.
        ASSERT_TRUE(handicap::lengthenTime(b, 2, c.start, c.percent));
        EXPECT_EQ(b.finishHour[2], c.nh);
        EXPECT_EQ(b.finishMinute[2], c.nm);
        EXPECT_EQ(b.finishSecond[2], c.ns);
        EXPECT_EQ(b.finishDay[2], c.day);
        EXPECT_EQ(b.penaltyPercent[2], c.percent);
    }
    // No elapsed time above 0, or an hour beyond its field: nothing changes.
    for (BoatRec b : {withResult("1", 0, 0, 0, "DNF"), withResult("1", 10, 0, 0), withResult("1", 9, 0, 0),
                      withResult("1", 10, 0, 0, "   ", 30000)}) {
        const std::string raw = b.encode(BoatCut::Cut6);
        EXPECT_FALSE(handicap::lengthenTime(b, 2, 10 * 3600, 50));
        EXPECT_EQ(b.encode(BoatCut::Cut6), raw);
    }
}

TEST(Form24, PenaltiesCompoundThroughTheWindow) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->isTimeOnDistance() ? "ondadist" : "ondatempo");
        Jury j("Form24", *p);
        EXPECT_EQ(j.prog.window("Form24")->windowTitle(),
                  p->isTimeOnDistance() ? QStringLiteral("        PENALIZZAZIONE IN PERCENTUALE")
                                        : QStringLiteral("       PENALIZZAZIONI IN PERCENTUALE"));
        // 1:40:00 after the start, 10 % twice: 2:01:00, 21 % in all.
        const BoatRec before = j.at(7);
        // The first 10 % lengthens 100 minutes to 110. The second is taken of those 110, adding
        // 11, so the finish moves from 11:40 to 11:50 and then to 12:01.
        j.ok("ITA", "5", "10", "2");
        EXPECT_TRUE(j.box("TXTNUMCOR")->hasFocus());
        for (const char* b : {"TXTNUMCOR", "TXTPERCENT", "TXTNRC"}) EXPECT_TRUE(j.box(b)->text().isEmpty()) << b;
        j.ok("ITA", "5", "10", "2");
        EXPECT_TRUE(j.prog.platform.messages.empty()) << j.prog.platform.lastMessage().toStdString();
        const BoatRec after = j.at(7);
        EXPECT_EQ(after.finishHour[2], 12);
        EXPECT_EQ(after.finishMinute[2], 1);
        EXPECT_EQ(after.finishSecond[2], 0);
        // The field shows 10, not the 21 that the two penalties make together, so the total cannot
        // be read back from it.
        EXPECT_EQ(after.penaltyPercent[2], 10);
        BoatRec expected = before;
        expected.finishHour[2] = 12;
        expected.finishMinute[2] = 1;
        expected.penaltyPercent[2] = 10;
        EXPECT_EQ(after.encode(p->cut), expected.encode(p->cut));
        // 50 is the most accepted.
        j.ok("ITA", "1", "50", "2");
        EXPECT_TRUE(j.prog.platform.messages.empty()) << j.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(j.at(2).penaltyPercent[2], 50);
    }
}

TEST(PenaltyWindows, AFailedWriteNamesTheArchiveAndKeepsTheBoxes) {
    for (const char* w : {"Form14", "Form24"}) {
        SCOPED_TRACE(w);
        Jury j(w);
        const QByteArray before = fileBytes(j.path);
        {
            // The write of record 2 would pass this limit and fails, while the archive can still
            // be read. The block keeps the limit to the click alone, before the checks that
            // follow.
            FileSizeLimit limit(RecordLength);  // record 1 only
            ASSERT_TRUE(limit.ok);
            j.ok("ITA", "1", "5", "2");
        }
        ASSERT_EQ(j.prog.platform.messages.size(), 1u);
        EXPECT_TRUE(j.prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n") +
                                                             QString::fromStdString(j.path)));
        EXPECT_EQ(fileBytes(j.path), before);
        // After a success these boxes are emptied; after a failure they keep their text, so the
        // user can press OK again without retyping.
        EXPECT_EQ(j.box("TXTNUMCOR")->text(), QStringLiteral("1"));
        EXPECT_EQ(j.box("TXTNRC")->text(), QStringLiteral("2"));
    }
}

TEST(PenaltyWindows, EsciAndHelp) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        for (const char* w : {"Form14", "Form24"}) {
            SCOPED_TRACE(w);
            Jury j(w, *p);
            j.prog.click(w, "aiut14");
            // The help text depends on the build and not on the window: Form14 and Form24 name the
            // same file.
            EXPECT_EQ(trim(j.prog.state().HelpFile), p->isTimeOnDistance() ? "GUIDAD14.TXT" : "GUIDA14.TXT");
            j.prog.click(w, "OK142");
            // The window is looked up only after the pending events have run, since closing need
            // not be finished when the click returns.
            HandicapProgram::settle();
            EXPECT_EQ(j.prog.window(w), nullptr);
        }
    }
}
