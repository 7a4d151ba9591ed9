// reale's archive menu: gates, sort, reset, hover.
#include <QAbstractButton>
#include <QLabel>

#include "archive/text.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"
#include "ui_common/archive_menu.h"

using namespace ondara;
using namespace ondara::testing;

namespace {
// The one refusal shared by the entries that need boats in the archive.
const QString kEmptyDinghies = QStringLiteral("L' archivio derive e' vuoto");
const QString kUnavailable = QStringLiteral("Funzione non disponibile in questa versione del programma.");

// A failed ASSERT here ends only this helper, so the calling test would go on without its menu.
void openMenu(RealProgram& prog) {
    prog.click("Form1", "Label1");
    ASSERT_NE(prog.window("Form2"), nullptr);
}

// A boat with data in every race field.
RealBoatRec raced(const std::string& sail) {
    RealBoatRec b = makeRealBoat("ITA", sail, "SCAFO " + sail);
    // Races are numbered from 1, so slot 0 of the arrays is left alone.
    for (int r = 1; r <= MaxRealRaces; ++r) {
        b.arrivalOrder[r] = std::to_string(r);
        b.points[r] = r;
        b.penaltyFlag[r] = "P";
    }
    // Not the sum of the points set above, just a value other than zero that a reset has to clear.
    b.totalPoints = 99;
    return b;
}
}  // namespace

TEST(RealArchiveMenu, EntriesOnAnEmptyArchive) {
    struct Case {
        const char* label;
        QString message;
        const char* opens;  // window open afterwards
        bool menuStays;
        int recPos;  // afterwards
    };
    // Label4 opens its window without a question because there is nothing to lose, and Label16
    // just closes the menu. The other six refuse with the same message and close the menu too.
    // Labels 6, 7, 8 and 13 leave RecPos at 2, while 14 and 15 leave it at 1.
    const Case cases[] = {
        {"Label4", {}, "Form18", false, 1},           {"Label6", kEmptyDinghies, nullptr, false, 2},
        {"Label7", kEmptyDinghies, nullptr, false, 2}, {"Label14", kEmptyDinghies, nullptr, false, 1},
        {"Label8", kEmptyDinghies, nullptr, false, 2}, {"Label13", kEmptyDinghies, nullptr, false, 2},
        {"Label15", kEmptyDinghies, nullptr, false, 1}, {"Label16", {}, nullptr, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each entry gets a fresh installation and program, so the RecPos one click leaves behind
        // cannot colour the next row.
        TempInstall inst;
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openMenu(prog);
        prog.click("Form2", c.label);
        ProgramDriver::runPending();
        // A row without a message expects an empty list, which differs from a list holding one
        // empty string.
        EXPECT_EQ(prog.platform.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.opens) {
            EXPECT_NE(prog.window(c.opens), nullptr);
        }
        EXPECT_EQ(prog.window("Form2") != nullptr, c.menuStays);
        EXPECT_EQ(prog.state().RecPos, c.recPos);
    }
}

TEST(RealArchiveMenu, EntriesWithEventData) {
    struct Case {
        const char* label;
        const char* opens;
        bool menuStays;
    };
    // With one boat the same entries open their windows. Only Label6 closes the menu behind it;
    // the other three leave it open.
    for (const Case& c : {Case{"Label6", "Form3", false}, Case{"Label7", "Form4", true}, Case{"Label8", "Form5", true},
                          Case{"Label13", "Form19", true}}) {
        SCOPED_TRACE(c.label);
        TempInstall inst;
        // Written before the program starts, which works on DERIVE.RAC until another archive is
        // chosen.
        writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {makeRealBoat("ITA", "1")});
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openMenu(prog);
        prog.click("Form2", c.label);
        ProgramDriver::runPending();
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
        EXPECT_NE(prog.window(c.opens), nullptr);
        EXPECT_EQ(prog.window("Form2") != nullptr, c.menuStays);
    }
}

TEST(RealArchiveMenu, CaptionsFollowTheArchive) {
    TempInstall inst;
    const std::string other = realPath(inst, "gara.rac");
    writeRealArchive(other, makeRealHeader(), {});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openMenu(prog);
    EXPECT_EQ(prog.window("Form2")->windowTitle(), "GESTIONE ARCHIVIO     DERIVE.RAC");
    // The answer is queued before the click, because the file request is made and answered while
    // the click is handled.
    prog.platform.answerFile(QString::fromStdString(other));
    prog.click("Form1", "apri1");
    // The menu is already open, so its caption has to change in place. It now shows the full path
    // in capitals, where the starting archive showed only its file name.
    EXPECT_EQ(prog.window("Form2")->windowTitle(),
              "GESTIONE ARCHIVIO SCAFI    " + QString::fromStdString(other).toUpper());
}

TEST(RealArchiveMenu, HoverPaintsTheLabelRedAndTheOthersBlue) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openMenu(prog);
    auto colour = [&](const char* name) {
        return prog.control<QLabel>("Form2", name)->palette().color(QPalette::WindowText);
    };
    prog.hover("Form2", "Label14");
    EXPECT_EQ(colour("Label14"), QColor(0xFF, 0, 0));
    for (const char* other : {"Label4", "Label6", "Label7", "Label8", "Label13", "Label15", "Label16"})
        EXPECT_EQ(colour(other), QColor(0, 0, 0xFF)) << other;
    // Moving straight to another label has to turn the previous one blue again, so a single label
    // is red at a time.
    prog.hover("Form2", "Label16");
    EXPECT_EQ(colour("Label14"), QColor(0, 0, 0xFF));
    EXPECT_EQ(colour("Label16"), QColor(0xFF, 0, 0));
}

TEST(RealArchiveMenu, SortByKeyUnderItsBanner) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    // The boats are given out of order both by nation and by sail number, so neither part can pass
    // by chance.
    writeRealArchive(path, makeRealHeader(),
                     {makeRealBoat("ITA", "9"), makeRealBoat("FRA", "12"), makeRealBoat("ITA", "10")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openMenu(prog);
    prog.click("Form2", "Label14");
    ProgramDriver::runPending();
    EXPECT_TRUE(prog.platform.messages.empty());
    // Boats begin at record 2. A key is the nation in 3 characters and the sail number padded to
    // 6, compared as text: FRA comes before ITA, and "10" before "9" because '1' sorts below '9'.
    EXPECT_EQ(readRealBoatAt(path, 2).key(), "FRA12    ");
    EXPECT_EQ(readRealBoatAt(path, 3).key(), "ITA10    ");
    EXPECT_EQ(readRealBoatAt(path, 4).key(), "ITA9     ");
    // The record after the last boat must still carry the end mark once the sort has rewritten the
    // others.
    EXPECT_EQ(readRealBoatAt(path, 5).sailNumber, "FINE  ");
    EXPECT_EQ(prog.window("Form2"), nullptr);
    EXPECT_EQ(prog.window("Form16"), nullptr);
}

TEST(RealArchiveMenu, TheSortBannerCaption) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // Opened directly, since the window is already gone by the time a sort started from the menu
    // can be checked.
    QWidget* banner = prog.app().showWindow(QStringLiteral("Form16"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->windowTitle(), "SELEZIONE  IN  CORSO  ATTENDERE.....");
}

TEST(RealArchiveMenu, ResetAnsweredYesAndNo) {
    for (platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        SCOPED_TRACE(answer == platform::Answer::Yes ? "Yes" : "No");
        TempInstall inst;
        const std::string path = realPath(inst, "DERIVE.RAC");
        RealEventHeader h = makeRealHeader("COPPA", 16);
        // Fills the date of race 16 and the heat number so that the reset has something to clear
        // in both.
        h.raceDate[16] = "01/01/27";
        h.heatNumber = 2;
        // Placed between two ordinary boats to check that its race data is cleared like theirs
        // while its sail number stays.
        RealBoatRec deleted = raced("CANC");
        writeRealArchive(path, h, {raced("1"), deleted, raced("3")});
        // Taken before the program starts, so the comparison after No also covers anything written
        // at start or by opening the menu.
        const QByteArray before = fileBytes(path);
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openMenu(prog);
        prog.platform.answer(answer);
        prog.click("Form2", "Label15");
        ProgramDriver::runPending();
        ASSERT_EQ(prog.platform.messages.size(), 1u);
        const auto& q = prog.platform.messages[0];
        EXPECT_EQ(q.text, ui::resetQuestion());
        EXPECT_EQ(q.title, "AZZERA DATI");
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.defaultButton, platform::Answer::No);
        if (answer == platform::Answer::No) {
            EXPECT_EQ(fileBytes(path), before);
            EXPECT_NE(prog.window("Form2"), nullptr);
            // The rest of the loop describes a reset that was carried out, so it applies to Yes
            // only.
            continue;
        }
        EXPECT_EQ(prog.window("Form2"), nullptr);
        // The three boats sit in records 2 to 4; their identity is kept and only race results are
        // wiped.
        for (int n : {2, 3, 4}) {
            const RealBoatRec b = readRealBoatAt(path, n);
            EXPECT_EQ(b.hullName.substr(0, 5), "SCAFO") << n;
            for (int r = 1; r <= MaxRealRaces; ++r) {
                // Text fields go back to blanks over their full width, not to empty strings,
                // because the records have fixed lengths.
                EXPECT_EQ(b.arrivalOrder[r], "     ");
                EXPECT_EQ(b.points[r], 0.0);
                EXPECT_EQ(b.penaltyFlag[r], " ");
            }
            EXPECT_EQ(b.totalPoints, 0.0);
        }
        EXPECT_EQ(readRealBoatAt(path, 3).sailNumber, "CANC  ");
        const RealEventHeader after = readRealHeaderAt(path);
        EXPECT_EQ(after.eventName, std::string(30, ' '));
        EXPECT_EQ(after.className, std::string(10, ' '));
        EXPECT_EQ(after.racesRun, 0);
        EXPECT_EQ(after.heatNumber, 0);
        EXPECT_EQ(after.scoringSystem, 0);
        EXPECT_EQ(after.raceDate[16], std::string(8, ' '));
        // Reopening the event window shows CHKOLI chosen.
        prog.click("Form1", "Label1");
        prog.click("Form2", "Label13");
        // The reset left scoringSystem at 0. Label13 refuses an empty archive, so reaching this
        // window also shows that a reset archive with boats still passes that gate.
        EXPECT_TRUE(prog.control<QAbstractButton>("Form19", "CHKOLI")->isChecked());
    }
}

TEST(RealArchiveMenu, ResetOfADamagedArchiveChangesNothing) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    std::vector<RealBoatRec> boats;
    for (int i = 1; i <= 199; ++i) boats.push_back(raced(std::to_string(i)));
    // The other tests leave out the last argument; passing false here, with 199 boats, gives an
    // archive the program reports as damaged.
    writeRealArchive(path, makeRealHeader(), boats, false);
    const QByteArray before = fileBytes(path);
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openMenu(prog);
    // With Yes queued, an unchanged file cannot be put down to the user having declined.
    prog.platform.answer(platform::Answer::Yes);
    prog.click("Form2", "Label15");
    EXPECT_EQ(prog.platform.lastMessage(), "ARCHIVIO ROVINATO");
    EXPECT_EQ(fileBytes(path), before);
    // The menu stays open after the refusal, whereas a completed reset closes it.
    EXPECT_NE(prog.window("Form2"), nullptr);
}

TEST(RealArchiveMenu, CreateOnAnArchiveWithEventDataAsksFirst) {
    for (platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        TempInstall inst;
        // A single boat is enough to bring up the question; on an empty archive the same entry
        // goes straight to Form18.
        writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {makeRealBoat("ITA", "1")});
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openMenu(prog);
        prog.platform.answer(answer);
        prog.click("Form2", "Label4");
        ProgramDriver::runPending();
        EXPECT_EQ(prog.platform.lastMessage(), ui::createQuestion());
        EXPECT_EQ(prog.platform.messages.back().defaultButton, platform::Answer::No);
        // One comparison covers both answers: the window must be there after Yes and absent after
        // No.
        EXPECT_EQ(prog.window("Form18") != nullptr, answer == platform::Answer::Yes);
    }
}

TEST(RealArchiveMenu, HelpMenuNamesGuide2) {
    TempInstall inst;
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {makeRealBoat("ITA", "1")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openMenu(prog);
    prog.click("Form2", "aiut2");
    // The name has 10 characters and is held in a field of 12, so the expected value is padded
    // before comparing.
    EXPECT_EQ(prog.state().HelpFile, padText("GUIDE2.TXT", 12));
}
