/*
 * Drives the launcher's menu window in a temporary install folder and checks which program each
 * label starts, from which folder, and what is said when that is impossible. Starts go to a test
 * platform that records the program path and working folder of each one, so nothing is really run.
 * The fixture puts the programs in place before it starts its launcher. Tests that change the
 * settings file or end the launcher build a second one, because the settings take effect at start.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFile>
#include <QScreen>

#include "launcher/form1.h"
#include "launcher/launcher_app.h"
#include "launcher/program_entries.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

using LauncherProgram = AppDriver<launcher::LauncherApp>;

// Makes a small file with the owner's execute bit set. An ASSERT that fails here leaves only this
// helper, so the caller goes on with its next program.
void makeProgram(const std::string& path) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An install folder holding every program in its place.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening a file for writing creates no folders, so "reale" is made first, while the other
        // two must already exist in the install. The install folder ends in a slash, which lets
        // the names be appended directly.
        QDir(QString::fromStdString(inst.installFolder())).mkdir("reale");
        for (const char* p : {"ondatempo/ondatempo", "ondatempo/ondaritardo", "ondadist/ondadist",
                              "ondadist/ondadistacco", "reale/reale", "ondapasso"})
            makeProgram(inst.installFolder() + p);
        ASSERT_TRUE(prog.start());
    }
    // Declared before the program so that it is built first and removed last.
    TempInstall inst;
    LauncherProgram prog;
};

}  // namespace

TEST_F(Launcher, EachLabelStartsItsProgramFromItsFolder) {
    struct Case {
        const char* label;
        const char* folder;
        const char* program;
    };
    const std::string root = inst.installFolder();
    // The folder is both the start of the program's path and its working folder. Label4 gives the
    // root plus "ondatempo/" plus "ondaritardo"; Label6 has an empty part and so runs from the
    // root itself.
    for (const Case& c : {Case{"Label1", "ondatempo/", "ondatempo"}, {"Label2", "ondadist/", "ondadist"},
                          {"Label3", "reale/", "reale"}, {"Label4", "ondatempo/", "ondaritardo"},
                          {"Label5", "ondadist/", "ondadistacco"}, {"Label6", "", "ondapasso"}}) {
        SCOPED_TRACE(c.label);
        // Cleared for each label, so index 0 below is always the start made by this click.
        prog.platform.startedPrograms.clear();
        prog.click("Form1", c.label);
        const QString folder = QString::fromStdString(root + c.folder);
        ASSERT_EQ(prog.platform.startedPrograms.size(), 1u);
        EXPECT_EQ(prog.platform.startedPrograms[0].first, folder + c.program);
        EXPECT_EQ(prog.platform.startedPrograms[0].second, folder);
        EXPECT_EQ(prog.app().state().ProgramFolder, root + c.folder);
    }
    EXPECT_TRUE(prog.platform.messages.empty());
    EXPECT_NE(prog.window("Form1"), nullptr);
}

TEST_F(Launcher, TwoClicksStartTwoInstancesAndTheCurrentFolderStays) {
    // The program's folder is handed over with the start; the launcher's own current folder must
    // not move, even after repeated clicks.
    const QString before = QDir::currentPath();
    prog.click("Form1", "Label1");
    prog.click("Form1", "Label1");
    EXPECT_EQ(prog.platform.startedPrograms.size(), 2u);
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(Launcher, Label7AndTheCloseBoxEndTheLauncher) {
    for (bool closeBox : {false, true}) {
        // Each way of ending needs a fresh launcher. The code begins at -1, so a signal that never
        // comes is not mistaken for exit code 0.
        LauncherProgram other;
        ASSERT_TRUE(other.start());
        int code = -1;
        QObject::connect(&other.app(), &launcher::LauncherApp::exited, [&code](int c) { code = c; });
        if (closeBox)
            other.window("Form1")->close();
        else
            other.click("Form1", "Label7");
        ProgramDriver::runPending();
        EXPECT_EQ(code, 0) << closeBox;
        EXPECT_EQ(other.window("Form1"), nullptr);
        EXPECT_TRUE(other.platform.startedPrograms.empty());
    }
}

TEST_F(Launcher, AMissingProgramOrFolderOrAFailedStartSaysWhich) {
    QFile::remove(QString::fromStdString(inst.installFolder() + "ondadist/ondadistacco"));
    prog.click("Form1", "Label5");
    EXPECT_EQ(prog.platform.lastMessage(),
              QStringLiteral("Il programma non e' installato:\n") +
                  QString::fromStdString(inst.installFolder() + "ondadist/ondadistacco"));

    // With the folder gone the program is missing too, yet the message names the folder: that
    // check comes before the one for the program.
    QDir(QString::fromStdString(inst.installFolder() + "reale")).removeRecursively();
    prog.click("Form1", "Label3");
    EXPECT_EQ(prog.platform.lastMessage(),
              QStringLiteral("La cartella del programma non esiste:\n") +
                  QString::fromStdString(inst.installFolder() + "reale/"));

    prog.platform.startSucceeds = false;
    prog.click("Form1", "Label1");
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Impossibile avviare il programma:\n")));
    // The first two clicks were refused before any start was tried, so the list holds just the one
    // from Label1. The remembered program folder is empty again after the failure.
    EXPECT_EQ(prog.platform.startedPrograms.size(), 1u);  // only the failed try
    EXPECT_TRUE(prog.app().state().ProgramFolder.empty());
    EXPECT_NE(prog.window("Form1"), nullptr);
}

TEST_F(Launcher, AnEmptyInstallFolderFindsTheProgramsInTheCurrentFolder) {
    // Fifty blanks give an empty install folder, and the programs are then looked for in the
    // current one.
    inst.writeSettings(std::string(50, ' '));
    LauncherProgram other;
    ASSERT_TRUE(other.start());
    EXPECT_TRUE(other.app().state().InstallFolder.empty());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(inst.installFolder())));
    other.click("Form1", "Label6");
    // Put back before the assertions, so a failing one cannot leave the tests that follow in
    // another folder.
    QDir::setCurrent(before);
    ASSERT_EQ(other.platform.startedPrograms.size(), 1u);
    const QString folder = QString::fromStdString(inst.installFolder());
    // Both sides are cleaned because a trailing slash or a "." part would make equal folders
    // differ as text.
    EXPECT_EQ(QDir::cleanPath(other.platform.startedPrograms[0].second), QDir::cleanPath(folder));
    EXPECT_TRUE(QDir::isAbsolutePath(other.platform.startedPrograms[0].first));
}

TEST_F(Launcher, ASettingsFileOfFiftyCharactersWithoutABlank) {
    const std::string fifty(50, 'x');
    // Only the first fifty characters count when no blank ends the name earlier; the rest is
    // dropped and a slash added, giving 51 characters.
    inst.writeSettings(fifty + "ignored");
    LauncherProgram other;
    ASSERT_TRUE(other.start());
    EXPECT_EQ(other.app().state().InstallFolder, fifty + "/");
}

TEST_F(Launcher, WithoutSettingsFileItDoesNotStart) {
    inst.removeSettings();
    LauncherProgram other;
    EXPECT_FALSE(other.start());
    // A failed start sets exit code 2, shows the message and creates no window.
    EXPECT_EQ(other.app().exitCode(), 2);
    EXPECT_TRUE(other.platform.lastMessage().startsWith(QStringLiteral("Impossibile leggere il file delle impostazioni")));
    EXPECT_EQ(other.window("Form1"), nullptr);
}

TEST_F(Launcher, HoverFrameFollowsTheMouse) {
    auto* form = qobject_cast<launcher::Form1*>(prog.window("Form1"));
    ASSERT_NE(form, nullptr);
    // Moving to another label must also take the frame off the previous one, so all seven labels
    // are checked and not just the one under the mouse.
    prog.hover("Form1", "Label3");
    for (int i = 1; i <= 7; ++i) {
        auto* l = prog.control<ui::MenuLabel>("Form1", QStringLiteral("Label%1").arg(i));
        EXPECT_EQ(l->frameShape(), i == 3 ? QFrame::Box : QFrame::NoFrame) << i;
    }
    prog.hover("Form1", "Label7");
    EXPECT_EQ(prog.control<ui::MenuLabel>("Form1", "Label3")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(prog.control<ui::MenuLabel>("Form1", "Label7")->frameShape(), QFrame::Box);
    // The background between the banner and the first entry.
    prog.hover("Form1", "", QPoint(20, 70));
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(prog.control<ui::MenuLabel>("Form1", QStringLiteral("Label%1").arg(i))->frameShape(), QFrame::NoFrame);
}

// At 96 dpi a twip is a fifteenth of a pixel.
TEST_F(Launcher, WindowAndLabelRectanglesAtNinetySixDpi) {
    QWidget* w = prog.window("Form1");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ondara  5.4"));
    EXPECT_EQ(w->size(), QSize(553, 433));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Case {
        const char* label;
        QRect rect;
    };
    // Expected pixels after the conversion from twips: a left edge of 56 pixels corresponds to 840
    // twips, since 840 / 15 = 56.
    for (const Case& c : {Case{"Label1", QRect(56, 88, 241, 33)}, {"Label2", QRect(56, 128, 265, 33)},
                          {"Label3", QRect(56, 174, 212, 35)}, {"Label4", QRect(56, 223, 425, 34)},
                          {"Label5", QRect(56, 272, 449, 37)}, {"Label6", QRect(56, 321, 245, 32)},
                          {"Label7", QRect(224, 368, 89, 33)}}) {
        auto* l = prog.control<QLabel>("Form1", c.label);
        ASSERT_NE(l, nullptr) << c.label;
        EXPECT_EQ(l->geometry(), c.rect) << c.label;
        EXPECT_TRUE(l->text().isEmpty()) << c.label;
    }
    // Every entry's text fits inside its label.
    const QFontMetrics fm(launcher::entryFont(w->font()));
    for (const launcher::EntryLabel& e : launcher::entryLabels()) {
        const QRect r = launcher::twipsRect(e.left, e.top, e.width, e.height);
        // The 8 pixels keep some room beside the text, so that a wording that only just fits is
        // caught as well.
        EXPECT_LE(fm.horizontalAdvance(QString::fromLatin1(e.text)) + 8, r.width()) << e.name;
        EXPECT_LE(fm.height(), r.height()) << e.name;
    }
}
