/*
 * Starts the whole program on a temporary installation and checks what it finds, creates or
 * refuses. The settings file leads to the install folder, the build adds its own data folder to
 * it, and the default archive in there is opened, or created empty if it is missing. If a link of
 * this path fails, start() returns false with one message and a non-zero exit code, and no main
 * window appears. What a test changes in the installation has to be in place before start(),
 * because the paths are worked out there.
 */
#include <QDir>
#include <QFile>

#include "archive/text.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {
// True for folders as well as files; the check on "/altrove" below relies on that.
bool exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }
}  // namespace

// Both builds start on a fresh installation and differ only in their data folder and in the
// extension of the archive.
TEST(StartUp, StateOfBothBuilds) {
    struct Case {
        const Profile& profile;
        const char* folder;
        const char* archive;
    };
    for (const Case& c : {Case{Profile::timeOnTime(), "ondatempo/", "BARCHE2.CHS"},
                          Case{Profile::timeOnDistance(), "ondadist/", "BARCHE2.CHD"}}) {
        SCOPED_TRACE(c.archive);
        TempInstall inst;
        HandicapProgram prog(inst, c.profile);
        ASSERT_TRUE(prog.start());
        const auto& s = prog.state();
        // installFolder() ends with a slash, so the folder of the build can be appended directly.
        EXPECT_EQ(s.DataFolder, inst.installFolder() + c.folder);
        EXPECT_EQ(s.ArchiveName, QString::fromLatin1(c.archive));
        EXPECT_EQ(s.archive.path(), s.DataFolder + c.archive);
        EXPECT_TRUE(s.archive.isOpen());
        EXPECT_EQ(s.RecPos, 1);
        EXPECT_EQ(s.dialogFolder, s.DataFolder);
        EXPECT_EQ(s.PrintFont, (FontChoice{QStringLiteral("TIMES NEW ROMAN"), 11, false, false}));
        // A first start creates the default archive empty.
        EXPECT_TRUE(exists(s.DataFolder + c.archive));
        // Not even a header is written: the archive has 0 bytes until something is stored in it.
        EXPECT_EQ(fileBytes(s.DataFolder + c.archive).size(), 0);
        EXPECT_NE(prog.window("Form1"), nullptr);
        EXPECT_TRUE(prog.window("Form1")->isVisible());
        EXPECT_TRUE(prog.platform.messages.empty());
    }
}

TEST(StartUp, AnExistingDefaultArchiveIsOpenedUnchanged) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader("COPPA"), {makeBoat("ITA", "1", "UNO")});
    const QByteArray before = fileBytes(path);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // Compared before readHeader() is called, so it shows that the start alone writes nothing to
    // the archive.
    EXPECT_EQ(fileBytes(path), before);
    EventHeader h;
    ASSERT_TRUE(prog.app().readHeader(h));
    EXPECT_EQ(h.eventName, padText("COPPA", 30));
}

// The blank in front leaves nothing of the install folder, so the data folder is just "ondatempo/"
// and depends on the current folder. The test makes the install folder current so that this
// relative path leads to a real one.
TEST(StartUp, SettingsWithABlankFirstGiveADataFolderRelativeToTheCurrentFolder) {
    TempInstall inst;
    inst.writeSettings(padText(" " + inst.installFolder(), 50));
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(inst.installFolder())));
    {
        // A block of its own, so that the program has ended before the current folder is put back.
        // EXPECT is used inside because a failed ASSERT would leave the test and skip that step,
        // and later tests would run in the wrong folder.
        HandicapProgram prog(inst);
        EXPECT_TRUE(prog.start());
        EXPECT_EQ(prog.state().DataFolder, "ondatempo/");
        EXPECT_TRUE(exists(inst.installFolder() + "ondatempo/BARCHE2.CHS"));
    }
    QDir::setCurrent(oldCwd);
}

TEST(StartUp, SettingsWrittenByAnEditorStillWork) {
    TempInstall inst;
    // No closing slash, no padding to 50 characters, and a line feed at the end. The start has to
    // drop the line feed and add the slash, or the name of the data folder would run into that of
    // the install folder.
    inst.writeSettings(inst.installFolder().substr(0, inst.installFolder().size() - 1) + "\n");
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    EXPECT_EQ(prog.state().DataFolder, inst.installFolder() + "ondatempo/");
}

// The program cannot start: one message naming the path, a non-zero exit
// status, no window and nothing created.
TEST(StartUp, RefusedWhenSettingsOrDataFolderAreMissing) {
    struct Case {
        const char* what;
        std::function<std::string(TempInstall&)> spoil;  // returns the path the message must name
    };
    const std::vector<Case> cases = {
        {"settings missing",
         [](TempInstall& i) {
             i.removeSettings();
             return i.configFolder() + "Ondara.INI";
         }},
        {"settings unreadable",
         [](TempInstall& i) {
             i.removeSettings();
             // A folder in place of the settings file: the name exists but cannot be read as a
             // file.
             QDir().mkpath(QString::fromStdString(i.configFolder() + "Ondara.INI"));
             return i.configFolder() + "Ondara.INI";
         }},
        {"data folder missing",
         [](TempInstall& i) {
             QDir(QString::fromStdString(i.dataFolder())).removeRecursively();
             return i.dataFolder();
         }},
        {"install folder elsewhere",
         [](TempInstall& i) {
             // The settings are in order, but the folder they name does not exist. The start must
             // not create it, which the last check in the loop makes sure of.
             i.writeSettings(padText(i.root() + "/altrove/", 50));
             return i.root() + "/altrove/ondatempo/";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempInstall inst;
        // Spoiled before the program is built and started, so it meets the fault on its first
        // look.
        const std::string named = c.spoil(inst);
        HandicapProgram prog(inst);
        EXPECT_FALSE(prog.start());
        EXPECT_NE(prog.app().exitCode(), 0);
        ASSERT_EQ(prog.platform.messages.size(), 1u);
        EXPECT_TRUE(prog.platform.lastMessage().contains(QString::fromStdString(named)))
            << prog.platform.lastMessage().toStdString();
        EXPECT_EQ(prog.window("Form1"), nullptr);
        EXPECT_FALSE(prog.state().archive.isOpen());
        EXPECT_FALSE(exists(inst.dataFolder() + "BARCHE2.CHS"));
        EXPECT_FALSE(exists(inst.root() + "/altrove"));
    }
}

TEST(StartUp, ADefaultArchiveThatCannotBeOpenedEndsTheProgram) {
    TempInstall inst;
    // Unlike a missing archive, which would be created, this name is taken by something that
    // cannot be opened as a file.
    QDir().mkpath(QString::fromStdString(inst.dataFolder() + "BARCHE2.CHS"));  // a folder in its place
    HandicapProgram prog(inst);
    EXPECT_FALSE(prog.start());
    EXPECT_NE(prog.app().exitCode(), 0);
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().contains(QString::fromStdString(inst.dataFolder() + "BARCHE2.CHS")));
    EXPECT_EQ(prog.window("Form1"), nullptr);
}
