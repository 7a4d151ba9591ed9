/*
 * Drives the Form18 window through the test harness and checks what its buttons leave in the
 * archive file, in the shared program state and on screen. Each test starts a program on a
 * temporary installation, shows the window, types and clicks by control name, then reads the
 * records back from disk. Where only the handover matters, a probe registered as Form3 takes the
 * place of the boat entry and notes the state it was opened with. The last test does without the
 * probe and carries on into the boat entry itself.
 */
#include <QLineEdit>
#include <QRadioButton>

#include "archive/text.h"
#include "support/harness.h"
#include "ui_common/window_registry.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// The profile is borrowed: it points at the object behind one of Profile's static accessors, so
// cases can be copied freely and must not delete it.
struct BuildCase {
    const Profile* profile;
    const char* archive;
    BoatCut cut;
};

std::vector<BuildCase> bothBuilds() {
    return {{&Profile::timeOnTime(), "BARCHE2.CHS", BoatCut::Cut6},
            {&Profile::timeOnDistance(), "BARCHE2.CHD", BoatCut::Cut5}};
}

// The boat entry is a window of its own; this one records how it was asked for.
struct BoatEntryProbe {
    // The factory keeps pointers to the probe and the program, so both must be alive whenever
    // Form3 is opened. It copies the state before the window is built, which shows what the caller
    // had set up by the time it asked for the window.
    void install(HandicapProgram& prog) {
        prog.app().windows().add(QStringLiteral("Form3"), [this, &prog] {
            ++opened;
            addMode = prog.state().AddMode;
            recPos = prog.state().RecPos;
            return new ui::Window(QStringLiteral("Form3"));
        });
    }
    int opened = 0;
    // -1 stands for "not opened yet", so the expected 0 and 2 cannot come from a probe that was
    // not called.
    int addMode = -1;
    int recPos = -1;
};

}  // namespace

TEST(Form18, OnlyTheEventNameWritesTheDefaultRecordAndOpensTheBoatEntryInCreateMode) {
    for (const BuildCase& b : bothBuilds()) {
        SCOPED_TRACE(b.archive);
        TempInstall inst;
        HandicapProgram prog(inst, *b.profile);
        ASSERT_TRUE(prog.start());
        BoatEntryProbe form3;
        form3.install(prog);
        prog.state().AddMode = 1;  // left over from an earlier add
        // Another name in memory as well, so that the HeaderBuffer check further down passes only
        // if saving replaced it.
        prog.state().HeaderBuffer = makeHeader("VECCHIA", 4);

        ASSERT_NE(prog.app().showWindow(QStringLiteral("Form18")), nullptr);
        EXPECT_EQ(prog.window("Form18")->windowTitle(),
                  QStringLiteral("CARICAMENTO  DATI  MANIFESTAZIONE      ") + QString::fromLatin1(b.archive));
        prog.type("Form18", "TXTMANIFES", "COPPA D'AUTUNNO");
        prog.click("Form18", "OK181");

        const std::string path = inst.pathOf(b.archive, *b.profile);
        // Raw bytes are compared instead of a decoded header, which pins the layout itself. The
        // pieces join without gaps: 30 + 25 + 2 + 2 + 2 + 168 + 168 + 2 + 1 + 100 = 500.
        const std::string raw = readRecord(path, 1);
        // Must stop the test here, since substr throws when it starts past the end of a short
        // record.
        ASSERT_EQ(raw.size(), 500u);
        EXPECT_EQ(raw.substr(0, 30), padText("COPPA D'AUTUNNO", 30));
        EXPECT_EQ(raw.substr(30, 25), std::string(25, ' '));
        // The length is passed because a plain literal would end at its first zero byte. Numbers
        // have the low byte first, so 1 is stored as \1\0.
        EXPECT_EQ(raw.substr(55, 2), std::string("\0\0", 2));      // heat 0
        EXPECT_EQ(raw.substr(57, 2), std::string("\1\0", 2));      // OLIMPICO
        EXPECT_EQ(raw.substr(59, 2), std::string("\0\0", 2));      // no race run
        EXPECT_EQ(raw.substr(61, 168), std::string(168, '\0'));    // start times and miles
        // Twelve coefficients of 4 characters and twelve dates of 10 give 48 + 120 = 168 blanks.
        EXPECT_EQ(raw.substr(229, 168), std::string(168, ' '));    // coefficients and dates
        EXPECT_EQ(raw.substr(397, 2), std::string("\2\0", 2));     // points from the groups
        // A character digit, unlike the two-byte numbers before it.
        EXPECT_EQ(raw.substr(399, 1), "1");                        // by percentage
        EXPECT_EQ(raw.substr(400), std::string(100, '\0'));

        EXPECT_EQ(prog.window("Form18"), nullptr);
        EXPECT_EQ(form3.opened, 1);
        // The leftover 1 has to be cleared before Form3 is asked for, and the position set to 2,
        // because record 1 is the header.
        EXPECT_EQ(form3.addMode, 0);
        EXPECT_EQ(form3.recPos, 2);
        EXPECT_EQ(prog.state().HeaderBuffer.eventName, padText("COPPA D'AUTUNNO", 30));
        EXPECT_TRUE(prog.platform.messages.empty());
    }
}

TEST(Form18, EveryChoiceIsStoredAndAnOldRaceTableIsReplaced) {
    TempInstall inst;
    EventHeader old = makeHeader("VECCHIA REGATA", 5);
    for (int r = 1; r <= 5; ++r) {
        old.startHour[r] = 10;
        old.raceMiles[r] = 12.5;
        old.raceCoefficient[r] = "1.5 ";
        old.raceDate[r] = "01/05/26  ";
    }
    // Written before the program starts, so that it opens on an archive with a used header and one
    // boat.
    const std::string path = inst.writeArchive("BARCHE2.CHS", old, {makeBoat("ITA", "1", "ALFA")});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    BoatEntryProbe form3;
    form3.install(prog);
    prog.app().showWindow(QStringLiteral("Form18"));
    prog.type("Form18", "TXTMANIFES", "TROFEO");
    prog.type("Form18", "TXTCIRCOLO", "CIRCOLO VELICO");
    prog.type("Form18", "TXTMANCHE", "2");
    prog.click("Form18", "CHKMAX");
    prog.click("Form18", "Option1");
    prog.click("Form18", "POption2");
    prog.click("Form18", "OK181");

    // The clicks come back as 3, 1 and the character 2. The defaults in the test above are 1, 2
    // and the character 1, so each click must have had an effect.
    const EventHeader h = readHeaderAt(path);
    EXPECT_EQ(h.eventName, padText("TROFEO", 30));
    EXPECT_EQ(h.organizingClub, padText("CIRCOLO VELICO", 25));
    EXPECT_EQ(h.heatNumber, 2);
    EXPECT_EQ(h.scoringSystem, 3);
    EXPECT_EQ(h.groupPointsSource, 1);
    EXPECT_EQ(h.penaltyMode, "2");
    EXPECT_EQ(h.racesRun, 0);
    // Goes on to MaxRaces, past the five races filled above. Numbers must be zero and texts blank
    // at their full width.
    for (int r = 1; r <= MaxRaces; ++r) {
        EXPECT_EQ(h.startHour[r], 0);
        EXPECT_EQ(h.raceMiles[r], 0.0);
        EXPECT_EQ(h.raceCoefficient[r], "    ");
        EXPECT_EQ(h.raceDate[r], std::string(10, ' '));
    }
    // The boats stay until the boat entry writes over them.
    EXPECT_EQ(readBoatAt(path, 2).sailNumber, "1     ");
    EXPECT_EQ(form3.opened, 1);
}

TEST(Form18, WithoutAnEventNameNothingIsWritten) {
    for (const char* name : {"", "    "}) {
        SCOPED_TRACE(std::string("name '") + name + "'");
        TempInstall inst;
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        BoatEntryProbe form3;
        form3.install(prog);
        prog.app().showWindow(QStringLiteral("Form18"));
        prog.type("Form18", "TXTCIRCOLO", "CIRCOLO");
        prog.type("Form18", "TXTMANIFES", name);
        // Moves the focus away first, so that finding it on the name box afterwards shows the
        // refusal put it there.
        prog.focus("Form18", "TXTCIRCOLO");
        prog.click("Form18", "OK181");
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{QStringLiteral("MANCA IL NOME MANIFESTAZIONE")});
        EXPECT_EQ(recordCountOf(inst.pathOf("BARCHE2.CHS")), 0);
        ASSERT_NE(prog.window("Form18"), nullptr);
        EXPECT_TRUE(prog.control<QLineEdit>("Form18", "TXTMANIFES")->hasFocus());
        EXPECT_EQ(form3.opened, 0);
    }
}

TEST(Form18, ExitWritesNothing) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    BoatEntryProbe form3;
    form3.install(prog);
    prog.app().showWindow(QStringLiteral("Form18"));
    // A valid name, so the button is the only reason for nothing being written.
    prog.type("Form18", "TXTMANIFES", "TROFEO");
    prog.click("Form18", "OK182");
    EXPECT_EQ(prog.window("Form18"), nullptr);
    EXPECT_EQ(recordCountOf(inst.pathOf("BARCHE2.CHS")), 0);
    EXPECT_EQ(form3.opened, 0);
}

TEST(Form18, WritesIntoTheArchiveOpenedMeanwhile) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    BoatEntryProbe form3;
    form3.install(prog);
    prog.app().showWindow(QStringLiteral("Form18"));
    const std::string other = inst.pathOf("NUOVO.CHS");
    // The archive changes while Form18 is open. The title follows it, OK writes to the new file,
    // and the first one stays without records.
    ASSERT_TRUE(prog.app().openArchive(other, QStringLiteral("NUOVO.CHS")));
    EXPECT_EQ(prog.window("Form18")->windowTitle(), QStringLiteral("CARICAMENTO  DATI  MANIFESTAZIONE      NUOVO.CHS"));
    prog.type("Form18", "TXTMANIFES", "TROFEO");
    prog.click("Form18", "OK181");
    EXPECT_EQ(readHeaderAt(other).eventName, padText("TROFEO", 30));
    EXPECT_EQ(recordCountOf(inst.pathOf("BARCHE2.CHS")), 0);
}

TEST(Form18, LeadsIntoTheBoatEntryWhichWritesFromRecordTwo) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    prog.state().AddMode = 1;
    // A stale position: if it were kept, the boat would not land in record 2, where it is looked
    // for below.
    prog.state().RecPos = 7;
    prog.app().showWindow(QStringLiteral("Form18"));
    prog.type("Form18", "TXTMANIFES", "TROFEO");
    prog.click("Form18", "OK181");
    ASSERT_NE(prog.window("Form3"), nullptr);
    EXPECT_TRUE(prog.control<QWidget>("Form3", "OK31")->isVisibleTo(prog.window("Form3")));
    EXPECT_FALSE(prog.control<QWidget>("Form3", "OK33")->isVisibleTo(prog.window("Form3")));
    prog.type("Form3", "TXTNVELICO", "123");
    prog.type("Form3", "TXTYACHT", "ALFA");
    prog.type("Form3", "TXTCF", "1.05");
    prog.click("Form3", "OK31");
    const std::string path = inst.pathOf("BARCHE2.CHS");
    EXPECT_EQ(readHeaderAt(path).eventName, padText("TROFEO", 30));
    // ITA was not typed, so the form supplies it. The key is those three characters and the sail
    // number padded to six.
    EXPECT_EQ(readBoatAt(path, 2).key(), "ITA123   ");
    // The record after the last boat must be the end marker.
    EXPECT_TRUE(readBoatAt(path, 3).isEndMarker());
}
