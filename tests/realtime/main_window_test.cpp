// reale's start-up, main window and File menu.
#include <QFile>
#include <QLabel>
#include <QWidget>

#include "archive/text.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"

using namespace ondara;
using namespace ondara::testing;

namespace {
// The three refusals of the main menu. The one for boats and the one for dinghies belong to
// different entries, so they are kept apart.
const QString kUnavailable = QStringLiteral("Funzione non disponibile in questa versione del programma.");
const QString kEmptyBoats = QStringLiteral("L' archivio barche e' vuoto");
const QString kEmptyDinghies = QStringLiteral("L' archivio derive e' vuoto");
}  // namespace

TEST(RealStartUp, OpensDeriveRacAndShowsItsName) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The install starts without an archive, so start() must create the file itself.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(realPath(inst, "DERIVE.RAC"))));
    EXPECT_EQ(prog.state().DataFolder, realFolder(inst));
    EXPECT_EQ(prog.state().archive.recordLength(), 300);
    EXPECT_EQ(prog.state().ArchiveName, "DERIVE.RAC");
    EXPECT_EQ(prog.state().RecPos, 1);
    EXPECT_EQ(prog.window("Form1")->windowTitle(), "Ondara  IN TEMPO REALE (J24/derive..)");
    // At start the name stands alone with nothing after the bracket. After an archive is chosen
    // from the File menu, the label shows the full path and two trailing blanks.
    EXPECT_EQ(prog.text("Form1", "Label13"), "  (DERIVE.RAC)");
    EXPECT_EQ(prog.state().PrintFont.name, "TIMES NEW ROMAN");
}

TEST(RealStartUp, WithoutItsDataFolderTheProgramDoesNotStart) {
    TempInstall inst;
    // The folder has to go before start(), which looks for it. The program then names it in a
    // message and ends with an exit code other than 0.
    QDir(QString::fromStdString(realFolder(inst))).removeRecursively();
    RealProgram prog(inst);
    EXPECT_FALSE(prog.start());
    EXPECT_NE(prog.app().exitCode(), 0);
    EXPECT_TRUE(prog.platform.lastMessage().contains("reale"));
}

TEST(RealMainMenu, EachEntryOnAnEmptyArchive) {
    struct Case {
        const char* control;
        QString message;      // empty: none
        const char* opens;    // window open afterwards, or nullptr
    };
    // On an archive without event data only Label1 opens its window. Label9 has its own refusal
    // whatever the archive holds, and internet speaks of dinghies instead of boats.
    const Case cases[] = {
        {"Label1", {}, "Form2"},           {"Label2", kEmptyBoats, nullptr}, {"Label3", kEmptyBoats, nullptr},
        {"Label4", kEmptyBoats, nullptr},  {"Label6", kEmptyBoats, nullptr}, {"Label8", kEmptyBoats, nullptr},
        {"Label9", kUnavailable, nullptr}, {"internet", kEmptyDinghies, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Each case gets a new install and program, so no message or open window is carried over
        // from the case before.
        TempInstall inst;
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        prog.click("Form1", c.control);
        EXPECT_EQ(prog.platform.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.opens) {
            EXPECT_NE(prog.window(c.opens), nullptr);
        }
        if (QString(c.control) == "Label2") {
            // Label2 moves to record 2, the first boat, even though the entry is then refused.
            EXPECT_EQ(prog.state().RecPos, 2);
        }
    }
}

TEST(RealMainMenu, GatedEntriesPassWithEventDataAndLoadTheHeader) {
    TempInstall inst;
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader("COPPA J24", 3), {makeRealBoat("ITA", "1")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // These entries answer with the unavailable message and no longer with the one for an empty
    // archive, which shows that the check for event data has let them pass.
    for (const char* c : {"Label2", "Label6", "internet"}) {
        SCOPED_TRACE(c);
        prog.platform.clearMessages();
        prog.click("Form1", c);
        // The windows behind them come with the next versions.
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{kUnavailable});
    }
    for (auto [c, opens] : {std::pair{"Label3", "Form21"}, {"Label4", "Form9"}, {"Label8", "Form14"}}) {
        SCOPED_TRACE(c);
        prog.platform.clearMessages();
        prog.click("Form1", c);
        EXPECT_TRUE(prog.platform.messageTexts().isEmpty());
        EXPECT_NE(prog.window(opens), nullptr);
    }
    // Passing the check loads the header into the shared state. The name keeps its stored width of
    // 30.
    EXPECT_EQ(prog.state().HeaderBuffer.eventName, padText("COPPA J24", 30));
    EXPECT_EQ(prog.state().HeaderBuffer.racesRun, 3);
}

TEST(RealMainMenu, HoverBordersOneLabelAndTheBackgroundClearsIt) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The border follows the mouse: Label4 gets it, and moving onto the background picture takes
    // it away again.
    prog.hover("Form1", "Label4");
    auto frame = [&](const char* name) { return prog.control<QLabel>("Form1", name)->frameShape(); };
    EXPECT_EQ(frame("Label4"), QFrame::Box);
    EXPECT_EQ(frame("Label1"), QFrame::NoFrame);
    prog.hover("Form1", "Image1", QPoint(2, 2));
    EXPECT_EQ(frame("Label4"), QFrame::NoFrame);
}

TEST(RealMainMenu, ExitAndTheCloseControlEndTheProgram) {
    for (bool viaClose : {false, true}) {
        TempInstall inst;
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        // Opens a second window, so that both ways of ending the program have to close it as well.
        prog.click("Form1", "Label1");
        if (viaClose)
            prog.window("Form1")->close();
        else
            prog.click("Form1", "Label5");
        EXPECT_TRUE(prog.app().hasExited());
        // The archive is closed as soon as the program ends, while Form2 goes only with the queued
        // events.
        EXPECT_FALSE(prog.state().archive.isOpen());
        ProgramDriver::runPending();
        EXPECT_EQ(prog.window("Form2"), nullptr);
    }
}

TEST(RealMainMenu, HelpEntriesNameTheirTexts) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    for (auto [control, file] : {std::pair{"AIUT1", "GUIDE1.TXT"}, {"guida", "guide.TXT"}}) {
        // Cleared for each entry, so the message checked below belongs to this click.
        prog.platform.clearMessages();
        prog.click("Form1", control);
        EXPECT_EQ(prog.state().HelpFile, padText(file, 12));
        // No texts in this install: the viewer names the missing file.
        EXPECT_TRUE(prog.platform.lastMessage().contains(file)) << control;
    }
}

TEST(RealFileMenu, OpenExistingAskedAndChosen) {
    TempInstall inst;
    const std::string other = realPath(inst, "j24.rac");
    writeRealArchive(other, makeRealHeader("ALTRA"), {});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());

    prog.platform.answerFile(std::nullopt);  // cancelled
    prog.click("Form1", "apri1");
    // r refers to the last request in the list, so it is read before the next click adds another
    // one.
    const auto& r = prog.platform.fileRequests.back();
    EXPECT_EQ(r.title, "APRI ARCHIVIO PREESISTENTE");
    EXPECT_EQ(r.filter, "Tutti i file(*.RAC)|*.RAC|");
    EXPECT_EQ(r.proposedName, "DERIVE.RAC");
    EXPECT_EQ(r.defaultExtension, "RAC");
    EXPECT_EQ(r.startFolder.toStdString(), realFolder(inst));
    EXPECT_TRUE(r.mustExist);
    EXPECT_EQ(prog.state().ArchiveName, "DERIVE.RAC");

    // A name that still holds the wildcard is not a file, so it is treated like Cancel and the
    // open archive stays.
    prog.platform.answerFile(QStringLiteral("*.RAC"));  // counts as cancelled
    prog.click("Form1", "apri1");
    EXPECT_EQ(prog.state().ArchiveName, "DERIVE.RAC");

    prog.platform.answerFile(QString::fromStdString(other));
    prog.click("Form1", "apri1");
    // The name shown and kept in the state is the whole path in capitals. The archive itself is
    // opened under the path as chosen, which matters where file names are case-sensitive.
    const QString upper = QString::fromStdString(other).toUpper();
    EXPECT_EQ(prog.state().ArchiveName, upper);
    EXPECT_EQ(prog.state().archive.path(), other);
    EXPECT_EQ(prog.text("Form1", "Label13"), "  (" + upper + ")  ");

    // The next open proposes the name chosen last.
    prog.platform.answerFile(std::nullopt);
    prog.click("Form1", "apri1");
    // Only the file name is proposed, without its folder and in the case in which it was chosen.
    EXPECT_EQ(prog.platform.fileRequests.back().proposedName, "j24.rac");
    EXPECT_TRUE(prog.platform.messages.empty());
}

TEST(RealFileMenu, AFailedOpenKeepsTheArchiveOfTheRun) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The folder "manca" does not exist, so the archive cannot be opened there.
    prog.platform.answerFile(QString::fromStdString(realFolder(inst) + "manca/X.RAC"));
    prog.click("Form1", "apri2");
    EXPECT_TRUE(prog.platform.lastMessage().startsWith("Errore sul file"));
    EXPECT_EQ(prog.state().ArchiveName, "DERIVE.RAC");
    // The old archive must still be open and not only named, so that work can go on after the
    // failure.
    EXPECT_TRUE(prog.state().archive.isOpen());
}

TEST(RealFileMenu, NewArchiveByNameWritesNothing) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The proposed name is "*.RAC", so confirming it unchanged chooses nothing and has to keep the
    // present archive.
    prog.platform.answerFile(QStringLiteral("*.RAC"));
    prog.click("Form1", "apri2");
    const auto& r = prog.platform.fileRequests.back();
    EXPECT_EQ(r.title, "APRI ARCHIVIO NUOVO");
    EXPECT_EQ(r.proposedName, "*.RAC");
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(prog.state().ArchiveName, "DERIVE.RAC");

    const std::string fresh = realPath(inst, "NUOVO.RAC");
    prog.platform.answerFile(QString::fromStdString(fresh));
    prog.click("Form1", "apri2");
    EXPECT_EQ(prog.state().archive.path(), fresh);
    // The new file stays at zero bytes until event data are stored, which is why Label3 below
    // finds it empty.
    EXPECT_EQ(fileBytes(fresh).size(), 0);
    prog.click("Form1", "Label3");
    EXPECT_EQ(prog.platform.lastMessage(), kEmptyBoats);
}

TEST(RealFileMenu, CopyCases) {
    TempInstall inst;
    const std::string open = realPath(inst, "DERIVE.RAC");
    const std::string target = realPath(inst, "COPIA.RAC");
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());

    // Cancelled: nothing happens.
    prog.platform.answerFile(std::nullopt);
    prog.click("Form1", "copia1");
    const auto& r = prog.platform.fileRequests.back();
    EXPECT_EQ(r.title, "COPIA  ARCHIVIO");
    EXPECT_EQ(r.proposedName, "COPIA.RAC");
    EXPECT_EQ(r.defaultExtension, "RAC");
    EXPECT_EQ(r.filter, "Tutti i file(*.RAC)|*.RAC|");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));

    // An empty source.
    prog.platform.answerFile(QString::fromStdString(target));
    prog.click("Form1", "copia1");
    // DERIVE.RAC has just been created by start() and holds no records, so there is nothing to
    // copy.
    EXPECT_EQ(prog.platform.lastMessage(), "ARCHIVIO VUOTO");

    // The open archive itself is refused.
    writeRealLayout(open, "HBDBE");
    const QByteArray before = fileBytes(open);
    prog.platform.answerFile(QString::fromStdString(open));
    prog.click("Form1", "copia1");
    EXPECT_TRUE(prog.platform.lastMessage().contains("se stesso"));
    EXPECT_EQ(fileBytes(open), before);

    // A copy: live boats renumbered, the marker after them.
    prog.platform.clearMessages();
    prog.platform.answerFile(QString::fromStdString(target));
    prog.click("Form1", "copia1");
    EXPECT_TRUE(prog.platform.messages.empty());
    // The deleted record 3 is left out, so the boat of record 4, sail number 4, moves to record 3.
    // The marker follows directly in record 4.
    EXPECT_EQ(readRealBoatAt(target, 3).sailNumber, padText("4", 6));
    EXPECT_EQ(readRealBoatAt(target, 4).sailNumber, "FINE  ");

    // 199 boats without marker: refused, nothing written.
    writeRealLayout(open, "H" + std::string(199, 'B'));
    const std::string big = realPath(inst, "GRANDE.RAC");
    prog.platform.answerFile(QString::fromStdString(big));
    prog.click("Form1", "copia1");
    // The dialog proposed the name chosen last.
    EXPECT_EQ(prog.platform.fileRequests.back().proposedName, "COPIA.RAC");
    EXPECT_TRUE(prog.platform.lastMessage().contains("198"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(big)));
}

TEST(RealFileMenu, PrintFontDialog) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The font dialog is also answered from a queue. The name chosen must end up in the state that
    // the printing uses, in place of the TIMES NEW ROMAN set at start.
    prog.platform.answerFont(platform::FontChoice{QStringLiteral("ARIAL"), 12, true, false});
    prog.click("Form1", "stampa1");
    EXPECT_EQ(prog.platform.fontRequests.back().first, "CARATTERI STAMPA");
    EXPECT_EQ(prog.state().PrintFont.name, "ARIAL");
}
