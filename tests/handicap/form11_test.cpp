// The race chooser: its checks, its caption and mode, its dispatch.
#include <QLineEdit>
#include <QPushButton>
#include <unistd.h>

#include "archive/text.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// For text that is not a number from 1 to 12, blank and unreadable input included. A number within
// that range but beyond the races run gets the other message.
const QString kRange = QStringLiteral("Immettere un numero da 1 a 12");
const QString kAboveRun = QStringLiteral("Il numero immesso e' maggiore delle regate disputate");

EventHeader header(int racesRun) {
    EventHeader h = makeHeader("COPPA DI PROVA", racesRun);
    // Fills all twelve races whatever racesRun says, so a test can raise racesRun later and
    // classify the added race without further data. Index 0 is left alone, since races count from
    // 1.
    for (int r = 1; r <= 12; ++r) {
        h.startHour[r] = 10;
        h.raceCoefficient[r] = "1   ";
        h.raceMiles[r] = 10;
    }
    return h;
}

// A program on an archive of two boats that finished every race.
struct Chooser {
    explicit Chooser(int racesRun, const Profile& p = Profile::timeOnTime()) : prog(inst, p) {
        std::vector<BoatRec> boats;
        for (const char* sail : {"1", "2"}) {
            BoatRec b = makeBoat("ITA", sail, "YACHT", p.isTimeOnDistance() ? "600" : "1.000", p.cut);
            // With the start at 10 and equal ratings, boat 1 (record 2) finishes at 11 and wins
            // each race, and boat 2 (record 3) finishes at 12 and comes second. A stored place of
            // 1 or 2 thus proves a run, and 0 that none took place.
            for (int r = 1; r <= 12; ++r) b.finishHour[r] = static_cast<std::int16_t>(sail[0] == '1' ? 11 : 12);
            boats.push_back(b);
        }
        path = inst.writeArchive(p.defaultArchive, header(racesRun), boats, p.cut);
        EXPECT_TRUE(prog.start());
    }
    // The main window's "STAMPA CLASSIFICA GENERALE" (or "PER GRUPPI").
    void open(const char* label = "Label4") { prog.click("Form1", label); }
    // Empties the box and then types, so that the text passes through the box's length limit as a
    // user's would; in the time-on-time build "1.5" arrives as "1.".
    void ok(const QString& typed) {
        prog.setText("Form11", "TXTNUM", QString());
        prog.type("Form11", "TXTNUM", typed);
        // Moves the focus away from the box, so that a refusal bringing it back there can be
        // observed.
        prog.control<QWidget>("Form11", "OK111")->setFocus();
        prog.click("Form11", "OK111");
    }
    TempInstall inst;
    HandicapProgram prog;
    std::string path;
};

}  // namespace

TEST(Form11, RefusesRaceNumbersOutsideTheRacesRun) {
    struct Case {
        const char* typed;
        QString message;
    } cases[] = {{"", kRange}, {"0", kRange}, {"13", kRange}, {"-3", kRange},
                 {"x1", kRange}, {" ", kRange}, {"5", kAboveRun}};
    Chooser c(4);
    c.open();
    // With 4 races run, 13 breaks both rules and still gets the range message, so the range is
    // checked first. The 5 is in range and fails only against the races run.
    for (const auto& k : cases) {
        c.prog.platform.clearMessages();
        c.ok(QString::fromLatin1(k.typed));
        EXPECT_EQ(c.prog.platform.lastMessage(), k.message) << k.typed;
        ASSERT_NE(c.prog.window("Form11"), nullptr);
        EXPECT_EQ(c.prog.text("Form11", "TXTNUM"), QString::fromLatin1(k.typed).left(2)) << "left as typed";
        EXPECT_EQ(c.prog.window("Form11")->focusWidget(), c.prog.control<QWidget>("Form11", "TXTNUM")) << k.typed;
    }
    // Nothing was classified.
    EXPECT_EQ(readBoatAt(c.path, 2).place[1], 0);
}

// The number is compared with the races run as typed and rounded only afterwards. With 1 race run,
// 1.5 is refused because it is greater than 1; with 2 it passes and becomes race 2. With 3 run,
// 2.5 passes and goes to the even neighbour, again 2.
TEST(Form11, AcceptedNumberIsRoundedHalfToEven) {
    struct Case {
        const Profile* profile;
        int racesRun;
        const char* typed;
        int race;       // 0: refused with kAboveRun
    } cases[] = {
        {&Profile::timeOnTime(), 4, "1.", 1},
        {&Profile::timeOnTime(), 4, "4", 4},
        {&Profile::timeOnTime(), 12, "12", 12},
        {&Profile::timeOnTime(), 2, "1.5", 1},  // the box holds "1."
        {&Profile::timeOnDistance(), 2, "1.5", 2},
        {&Profile::timeOnDistance(), 3, "2.5", 2},
        {&Profile::timeOnDistance(), 1, "1.5", 0},  // compared as typed
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        Chooser c(k.racesRun, *k.profile);
        c.open();
        c.ok(QString::fromLatin1(k.typed));
        if (k.race == 0) {
            EXPECT_EQ(c.prog.platform.lastMessage(), kAboveRun);
            continue;
        }
        EXPECT_TRUE(c.prog.platform.messages.empty()) << c.prog.platform.lastMessage().toStdString();
        // The race is already set when the click returns, before the pending events are run.
        EXPECT_EQ(c.prog.state().RankingRace, k.race);
        HandicapProgram::runPending();
        EXPECT_EQ(c.prog.window("Form11"), nullptr);
        // The race classified is the one stored: its places are written.
        EXPECT_EQ(readBoatAt(c.path, 3, k.profile->cut).place[k.race], 2);
    }
}

TEST(Form11, BuildTextsAndHelp) {
    {
        Chooser c(1);
        c.open();
        EXPECT_EQ(c.prog.text("Form11", "Label1"), QStringLiteral("DI  QUALE  REGATA  VUOI  LA  CLASSIFICA ?"));
        EXPECT_EQ(c.prog.text("Form11", "Label2"), QStringLiteral("Num."));
        EXPECT_EQ(c.prog.control<QLineEdit>("Form11", "TXTNUM")->maxLength(), 2);
        EXPECT_EQ(c.prog.text("Form11", "OK111"), QStringLiteral("OK"));
        EXPECT_EQ(c.prog.text("Form11", "OK113"), QStringLiteral("ESCI"));
        c.prog.click("Form11", "aiut11");
        // Both builds' help names are twelve characters long; this one is a letter shorter and is
        // filled up with a blank.
        EXPECT_EQ(c.prog.state().HelpFile, "GUIDA11.TXT ");
    }
    {
        Chooser c(1, Profile::timeOnDistance());
        c.open();
        EXPECT_EQ(c.prog.text("Form11", "Label1"), QStringLiteral(" DI  QUALE  REGATA  VUOI  LA    CLASSIFICA ?"));
        EXPECT_EQ(c.prog.control<QLineEdit>("Form11", "TXTNUM")->maxLength(), 3);
        c.prog.click("Form11", "aiut11");
        EXPECT_EQ(c.prog.state().HelpFile, "GUIDAD11.TXT");
    }
}

TEST(Form11, CaptionAndModeFollowEveryShow) {
    Chooser c(2);
    auto& s = c.prog.state();
    // Modes 11 and 12 share the captions of 1 and 2, and another value such as 5 gets the neutral
    // caption.
    struct Case {
        int mode;
        QString caption;
    } cases[] = {{1, QStringLiteral("CLASSIFICA IN GENERALE")},  {2, QStringLiteral("CLASSIFICA PER GRUPPI")},
                 {11, QStringLiteral("CLASSIFICA IN GENERALE")}, {12, QStringLiteral("CLASSIFICA PER GRUPPI")},
                 {5, QStringLiteral("STAMPA CLASSIFICA")}};
    // The same window, shown again without being closed.
    for (const auto& k : cases) {
        // The mode is changed while the window exists, so the caption has to be worked out at each
        // show and not only when the window is built.
        s.RankingMode = k.mode;
        c.prog.app().showWindow(QStringLiteral("Form11"));
        EXPECT_EQ(c.prog.window("Form11")->windowTitle(), k.caption) << k.mode;
    }
    // Shown for groups, then asked for again by the general entry: the
    // general classification runs.
    c.open("Label5");
    c.open("Label4");
    c.ok(QStringLiteral("1"));
    HandicapProgram::runPending();
    EXPECT_EQ(readBoatAt(c.path, 2).place[1], 1);
}

TEST(Form11, GroupModesTakeTheRunOfTheGroupPointsSourceAndPenaltyMode) {
    // Boat 1 carries general points 7.5 that no run of race 1 computes;
    // the run shows itself by what it stores.
    enum class Run { Inside, GeneralPoints, InsidePercent, GeneralPointsPercent };
    struct Case {
        // Source 2 computes the points inside the group and source 1 takes over the general
        // points, in both builds. Source 0 depends on the build: general points in ondatempo,
        // inside the group in ondadist.
        int source;
        bool dist;
        // "2" leads to the runs that store places, "1" to the percent runs, which leave the place
        // at 0.
        const char* penaltyMode;
        Run run;
    } cases[] = {
        {2, false, "2", Run::Inside},        {1, false, "2", Run::GeneralPoints},
        {0, false, "2", Run::GeneralPoints}, {2, true, "2", Run::Inside},
        {1, true, "2", Run::GeneralPoints},  {0, true, "2", Run::Inside},
        {2, false, "1", Run::InsidePercent}, {1, false, "1", Run::GeneralPointsPercent},
        {0, false, "1", Run::GeneralPointsPercent}, {2, true, "1", Run::InsidePercent},
        {1, true, "1", Run::GeneralPointsPercent},  {0, true, "1", Run::InsidePercent},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.source) + (k.dist ? " ondadist " : " ondatempo ") + k.penaltyMode);
        const Profile& p = k.dist ? Profile::timeOnDistance() : Profile::timeOnTime();
        Chooser c(2, p);
        EventHeader h = readHeaderAt(c.path);
        h.groupPointsSource = static_cast<std::int16_t>(k.source);
        h.penaltyMode = k.penaltyMode;
        // Under this system the winner gets 1 point, so a stored 1.0 was computed by the run,
        // while 7.5 can only have come from the general points set below.
        h.scoringSystem = 2;
        BoatRec b = readBoatAt(c.path, 2, p.cut);
        b.generalPoints[1] = 7.5;
        {
            // Lives only in this block, so the test's own handle is gone before the clicks make
            // the program read the changed records.
            RecordFile f;
            ASSERT_TRUE(f.open(c.path, RecordLength));
            ASSERT_TRUE(f.write(1, h.encode()));
            ASSERT_TRUE(f.write(2, b.encode(p.cut)));
        }
        c.open("Label5");
        c.ok(QStringLiteral("1"));
        HandicapProgram::runPending();
        EXPECT_TRUE(c.prog.platform.messages.empty()) << c.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(c.prog.window("Form11"), nullptr);
        const BoatRec after = readBoatAt(c.path, 2, p.cut);
        // The two flags tell all four runs apart by points and place: Inside stores 1.0 and 1,
        // GeneralPoints 7.5 and 1, InsidePercent 1.0 and 0, GeneralPointsPercent 7.5 and 0.
        const bool general = k.run == Run::GeneralPoints || k.run == Run::GeneralPointsPercent;
        const bool byPlaces = k.run == Run::Inside || k.run == Run::GeneralPoints;
        EXPECT_EQ(after.groupPoints[1], general ? 7.5 : 1.0);
        EXPECT_EQ(after.place[1], byPlaces ? 1 : 0);
        // A group run may read the general points but must not overwrite them.
        EXPECT_EQ(after.generalPoints[1], 7.5);
    }
    // Any other mode does nothing.
    Chooser c(2);
    c.prog.state().RankingMode = 0;
    c.prog.app().showWindow(QStringLiteral("Form11"));
    c.ok(QStringLiteral("1"));
    HandicapProgram::runPending();
    EXPECT_TRUE(c.prog.platform.messages.empty());
    // The chooser is closed by a run. As no run was started, it stays open even after the pending
    // events.
    EXPECT_NE(c.prog.window("Form11"), nullptr);
    EXPECT_EQ(readBoatAt(c.path, 2).place[1], 0);
}

TEST(Form11, OkReadsTheHeaderAgain) {
    Chooser c(1);
    c.open();
    // Another race was entered meanwhile.
    {
        EventHeader h = readHeaderAt(c.path);
        // Changed in the file behind the open window. Checked against the header read earlier,
        // with 1 race run, the 3 typed below would be refused.
        h.racesRun = 3;
        RecordFile f;
        ASSERT_TRUE(f.open(c.path, RecordLength));
        ASSERT_TRUE(f.write(1, h.encode()));
    }
    c.ok(QStringLiteral("3"));
    EXPECT_TRUE(c.prog.platform.messages.empty()) << c.prog.platform.lastMessage().toStdString();
    HandicapProgram::runPending();
    EXPECT_EQ(readBoatAt(c.path, 2).place[3], 1);

    // The archive lost its records: the gate's message, nothing runs.
    Chooser d(1);
    d.open();
    // Cuts the file in place, so a handle the program already holds sees the empty archive too.
    ASSERT_EQ(::truncate(d.path.c_str(), 0), 0);
    d.ok(QStringLiteral("1"));
    EXPECT_EQ(d.prog.platform.lastMessage(), QStringLiteral("L' archivio barche e' vuoto"));
    EXPECT_NE(d.prog.window("Form11"), nullptr);
}

TEST(Form11, RunClosesChooserAndBannerAfterTheClick) {
    Chooser c(1);
    c.open();
    c.ok(QStringLiteral("1"));
    // Still there while the click is being handled, with its buttons off.
    ASSERT_NE(c.prog.window("Form11"), nullptr);
    // The window outlives the click, so both buttons are turned off to keep a second click from
    // starting another run or closing the chooser in the meantime.
    EXPECT_FALSE(c.prog.control<QPushButton>("Form11", "OK111")->isEnabled());
    EXPECT_FALSE(c.prog.control<QPushButton>("Form11", "OK113")->isEnabled());
    EXPECT_NE(c.prog.window("Form12"), nullptr);
    EXPECT_EQ(c.prog.window("Form12")->windowTitle(), QStringLiteral("ELABORAZIONE IN CORSO ATTENDERE...."));
    // The closing is left to the event loop, because a window destroyed inside the click would
    // take with it the button whose signal is still being handled.
    HandicapProgram::runPending();
    EXPECT_EQ(c.prog.window("Form11"), nullptr);
    EXPECT_EQ(c.prog.window("Form12"), nullptr);
}

TEST(Form11, EsciClosesChooserAndBanner) {
    Chooser c(1);
    // No run has put up the banner here, so the test shows it by hand to check that ESCI closes it
    // along with the chooser.
    c.prog.app().showWindow(QStringLiteral("Form12"));
    c.open();
    c.prog.click("Form11", "OK113");
    HandicapProgram::settle();
    EXPECT_EQ(c.prog.window("Form11"), nullptr);
    EXPECT_EQ(c.prog.window("Form12"), nullptr);
    EXPECT_EQ(readBoatAt(c.path, 2).place[1], 0);
}

TEST(Form11, ReturnInTheRaceBoxPressesOk) {
    // Qt gives the main Return key and the keypad's Enter different codes, so handling one does
    // not cover the other.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        Chooser c(2);
        c.open();
        // The same checks as OK...
        c.prog.type("Form11", "TXTNUM", "5");
        c.prog.press("Form11", "TXTNUM", key);
        EXPECT_EQ(c.prog.platform.messageTexts(), QStringList{kAboveRun});
        ASSERT_NE(c.prog.window("Form11"), nullptr);
        // ...and the same run.
        c.prog.setText("Form11", "TXTNUM", QString());
        // The refused 5 was left in the box and had to be removed first, or the new digit would
        // have joined it.
        c.prog.type("Form11", "TXTNUM", "1");
        c.prog.press("Form11", "TXTNUM", key);
        // Still the single message of the refusal: the accepted number adds none.
        EXPECT_EQ(c.prog.platform.messageTexts(), QStringList{kAboveRun});
        EXPECT_EQ(c.prog.state().RankingRace, 1);
        HandicapProgram::runPending();
        EXPECT_EQ(c.prog.window("Form11"), nullptr);
        EXPECT_EQ(readBoatAt(c.path, 3).place[1], 2);
    }
    // A button with the focus takes Return itself.
    Chooser c(2);
    c.open();
    c.prog.type("Form11", "TXTNUM", "1");
    // The box holds a valid 1, so if Return reached OK from here, the run would store place 2 in
    // record 3. The 0 found there shows that only ESCI acted.
    c.prog.press("Form11", "OK113", Qt::Key_Return);
    HandicapProgram::runPending();
    EXPECT_EQ(c.prog.window("Form11"), nullptr);
    EXPECT_EQ(readBoatAt(c.path, 3).place[1], 0);
}
