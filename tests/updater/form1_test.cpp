/*
 * Runs the updater's window from the user's side: FILE asks for a source and a target through
 * scripted dialogs, and the OK button converts. The tests put real files into a temporary
 * installation, press the controls and then read the messages, the remembered names and the bytes
 * on disk. Two rules run through them: the source keeps its bytes, and a failed run leaves neither
 * a new target nor a damaged old one. The names are emptied after a success or a refused target,
 * but stay after, for instance, a file error or a damaged source, so that OK can be pressed again.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "support/file_faults.h"
#include "updater/form1.h"
#include "updater/level52_fixtures.h"
#include "updater/updater_program.h"

using namespace ondara;
using namespace ondara::testing;
using platform::Answer;
using platform::FileDialogRequest;

namespace {

// These texts are compared whole, so their leading and doubled blanks count.
const QString kDone = QStringLiteral(" ECCO FATTO! COPIA  EFFETTUATA");
const QString kEmpty = QStringLiteral("L' ARCHIVIO DI PARTENZA E' VUOTO");
const QString kSame = QStringLiteral("ERRORE, Il file di partenza e di arrivo non devono avere lo stesso percorso/nome!");
const QString kDamaged = QStringLiteral(" ERRORE, il file di partenza probabilmente e' rovinato.");

// Gives boats + 2 records, with the header and the end marker included: source52(2) has four
// records of 450 bytes and becomes a target of 4 x 500.
std::string source52(int boats = 1) {
    std::vector<std::string> recs{handicapHeader52()};
    for (int i = 0; i < boats; ++i) recs.push_back(handicapBoat52("ITA", "A" + std::to_string(i) + "    ", "BARCA", i));
    recs.push_back(withSail(handicapBoat52("ZZZ", "      ", "FINE"), "FINEFI"));
    return joinRecords(recs);
}

class UpdaterWindow : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return inst.root() + "/" + name; }
    // Writes a source, runs FILE and ELABORA; the source must stay as it was.
    void convert(const std::string& src, const std::string& dst) {
        // The caller has already written the source. choose() goes through both dialogs and stores
        // the two names, and OK then works from these.
        prog.choose(src, dst);
        prog.click("Form1", "OK");
    }
    // Declared before prog, so the installation is in place when the program starts and is removed
    // after the program has gone.
    TempInstall inst;
    UpdaterProgram prog;
};

}  // namespace

TEST_F(UpdaterWindow, ControlsTextsAndDialogs) {
    QWidget* w = prog.window("Form1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("                    AGGIORNAMENTO   ARCHIVI"));
    EXPECT_EQ(prog.control<QPushButton>("Form1", "OK")->text(), QStringLiteral("ELABORA"));
    EXPECT_EQ(prog.control<QPushButton>("Form1", "ESCI")->text(), QStringLiteral("ESCI"));
    auto* text = prog.control<QPlainTextEdit>("Form1", "Text1");
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[6], QStringLiteral("Con la funzione\"file\" del menu, nella prima videata "));
    EXPECT_EQ(lines[10], QStringLiteral("da quello precedente. Poi cliccare ELABORA."));
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(prog.state().RacFlag, 0);
    // Both dialogs start in the install folder.
    EXPECT_EQ(prog.state().StartDir, inst.installFolder());

    const std::string src = path("VECCHIO.chs");
    writeBytes(src, source52());
    prog.choose(src, path("NUOVO.CHS"));
    // Two requests in the order they were made, the source first; the references below depend on
    // it.
    ASSERT_EQ(prog.platform.fileRequests.size(), 2u);
    const FileDialogRequest& open = prog.platform.fileRequests[0];
    EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(open.title, QStringLiteral("FILE DI PARTENZA"));
    EXPECT_EQ(open.filter, QStringLiteral("Archivi  (*.CHS;*.CHD;*.RAC)|*.CHS;*.CHD;*.RAC|"));
    EXPECT_TRUE(open.defaultExtension.isEmpty());
    EXPECT_EQ(open.startFolder.toStdString(), inst.installFolder());
    const FileDialogRequest& save = prog.platform.fileRequests[1];
    EXPECT_EQ(save.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(save.title, QStringLiteral("FILE  D'  ARRIVO"));
    // The target dialog follows the source: the first dialog offers all three endings, and a .chs
    // source narrows this one to CHS, which is also its default ending.
    EXPECT_EQ(save.filter, QStringLiteral("Archivi Time on Time (*.CHS)|*.CHS|"));
    EXPECT_EQ(save.defaultExtension, QStringLiteral("CHS"));
    EXPECT_TRUE(save.confirmOverwrite);
    EXPECT_EQ(prog.state().SourceName, src);
    EXPECT_EQ(prog.state().TargetName, path("NUOVO.CHS"));
}

TEST_F(UpdaterWindow, WithoutSettingsTheDialogsStartInTheCurrentFolder) {
    inst.removeSettings();
    // prog started while the settings were still there, so a second program is needed to see the
    // start without them.
    UpdaterProgram other;
    // currentPath() ends without a slash, but StartDir has one.
    std::string cwd = QDir::currentPath().toStdString() + "/";
    EXPECT_EQ(other.state().StartDir, cwd);
    EXPECT_TRUE(other.platform.messages.empty());
}

TEST_F(UpdaterWindow, ConvertsAndEmptiesTheNames) {
    const std::string src = path("VECCHIO.CHS");
    const std::string bytes = source52(2);
    writeBytes(src, bytes);
    convert(src, path("NUOVO.CHS"));
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{kDone});
    EXPECT_EQ(prog.platform.messages.back().icon, platform::Icon::Information);
    EXPECT_EQ(readBytes(src), bytes);
    EXPECT_EQ(readBytes(path("NUOVO.CHS")).size(), 4u * 500);
    EXPECT_TRUE(prog.state().SourceName.empty());
    EXPECT_TRUE(prog.state().TargetName.empty());
    // Again without choosing: the names are gone.
    prog.click("Form1", "OK");
    // The second press finds no names and says so; it does not repeat the conversion.
    EXPECT_EQ(prog.platform.lastMessage(), QStringLiteral(" Non sono stati impostati i nomi degli archivi"));
}

TEST_F(UpdaterWindow, MixedCaseEndingIsTimeOnTimeAndOtherEndingsAreRefused) {
    const std::string src = path("a.Chs");
    writeBytes(src, source52());
    convert(src, path("b.chs"));
    EXPECT_EQ(prog.platform.fileRequests[1].filter, QStringLiteral("Archivi Time on Time (*.CHS)|*.CHS|"));
    EXPECT_EQ(prog.platform.lastMessage(), kDone);
    // The sixth character, a blank, at offset 58 belongs to time on time; time on distance has its
    // rating at 60.
    EXPECT_EQ(readBytes(path("b.chs")).substr(500 + 58, 6), "1.045 ");  // the time-on-time cut

    prog.platform.clearMessages();
    writeBytes(path("archivio.dat"), source52());
    // A single answer is enough, as no target dialog may follow.
    prog.platform.answerFile(QString::fromStdString(path("archivio.dat")));
    prog.click("Form1", "FILE");
    // Two requests came from the conversion above and the third is the source dialog just
    // answered. clearMessages() leaves this list alone.
    EXPECT_EQ(prog.platform.fileRequests.size(), 3u);  // no target dialog
    EXPECT_TRUE(prog.platform.lastMessage().contains(QStringLiteral("archivio.dat")));
    EXPECT_TRUE(prog.state().SourceName.empty());
}

TEST_F(UpdaterWindow, AWrongTargetExtensionWritesNothing) {
    const std::string src = path("V.CHS");
    const std::string bytes = source52();
    writeBytes(src, bytes);
    convert(src, path("NUOVO.CHD"));
    EXPECT_EQ(readBytes(src), bytes);
    // The message has to name both the refused file and the ending it should have had.
    EXPECT_TRUE(prog.platform.lastMessage().contains(QStringLiteral("NUOVO.CHD")));
    EXPECT_TRUE(prog.platform.lastMessage().contains(QStringLiteral("CHS")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("NUOVO.CHD"))));
    EXPECT_TRUE(prog.state().SourceName.empty());
    EXPECT_TRUE(prog.state().TargetName.empty());
}

TEST_F(UpdaterWindow, AShortSourceIsEmptyAtFileAndAtElabora) {
    const std::string src = path("CORTO.CHS");
    // One byte short of a handicap header. FILE finds this at once, so the target dialog is not
    // reached.
    writeBytes(src, std::string(449, 'x'));
    prog.platform.answerFile(QString::fromStdString(src));
    prog.click("Form1", "FILE");
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{kEmpty});
    EXPECT_EQ(prog.platform.fileRequests.size(), 1u);
    EXPECT_TRUE(prog.state().SourceName.empty());
    EXPECT_EQ(readBytes(src), std::string(449, 'x'));

    // Cut short after it was chosen: the names stay, nothing is written.
    prog.platform.clearMessages();
    writeBytes(src, source52());
    prog.choose(src, path("NUOVO.CHS"));
    // The file was long enough when it was chosen, so the length has to be tested again at the
    // conversion.
    writeBytes(src, std::string(100, 'y'));
    prog.click("Form1", "OK");
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{kEmpty});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("NUOVO.CHS"))));
    EXPECT_EQ(prog.state().SourceName, src);
    EXPECT_EQ(readBytes(src), std::string(100, 'y'));
}

TEST_F(UpdaterWindow, ATwoRecordRealTimeSourcePassesTheEmptinessTest) {
    const std::string src = path("DERIVE.RAC");
    // Two records of 200 bytes. There is no marker among the blanks, but FILE looks only at the
    // length, and 400 is enough for this kind although it is less than one handicap record.
    writeBytes(src, std::string(400, ' '));
    prog.choose(src, path("NUOVO.RAC"));
    EXPECT_TRUE(prog.platform.messages.empty());
    ASSERT_EQ(prog.platform.fileRequests.size(), 2u);
    EXPECT_EQ(prog.platform.fileRequests[1].filter, QStringLiteral("Archivi Tempo Reale (*.RAC|*.RAC|"));
    EXPECT_EQ(prog.platform.fileRequests[1].defaultExtension, QStringLiteral("RAC"));
    EXPECT_EQ(prog.state().RacFlag, 1);
}

TEST_F(UpdaterWindow, TheSameFileBySeveralPaths) {
    const std::string src = path("V.CHS");
    const std::string bytes = source52();
    writeBytes(src, bytes);
    QDir(QString::fromStdString(inst.root())).mkdir("sub");
    ASSERT_TRUE(QFile::link(QString::fromStdString(src), QString::fromStdString(path("L.CHS"))));
    // Comparing the names as text would catch the first target only. The link and the path through
    // sub are the same file under other names.
    for (const std::string& target : {src, path("L.CHS"), path("sub/../V.CHS")}) {
        SCOPED_TRACE(target);
        prog.platform.clearMessages();
        convert(src, target);
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{kSame});
        EXPECT_TRUE(prog.state().SourceName.empty());
        EXPECT_TRUE(prog.state().TargetName.empty());
        // A target is replaced whole, so a match that went unnoticed would cost the user the
        // source itself.
        EXPECT_EQ(readBytes(src), bytes);
    }
}

TEST_F(UpdaterWindow, ASourceRemovedAfterItsChoice) {
    const std::string src = path("V.CHS");
    writeBytes(src, source52());
    prog.choose(src, path("NUOVO.CHS"));
    QFile::remove(QString::fromStdString(src));
    prog.click("Form1", "OK");
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    // Compares only the start, so the test does not depend on what follows the path.
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n") + QString::fromStdString(src)));
    // Trying to open the missing source must not create it again as an empty file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(src)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("NUOVO.CHS"))));
    EXPECT_EQ(prog.state().SourceName, src);
}

TEST_F(UpdaterWindow, ATargetFolderThatCannotBeWritten) {
    const std::string src = path("V.CHS");
    const std::string bytes = source52();
    writeBytes(src, bytes);
    // The folder is there while the target is chosen and gone when it is to be written, so the
    // error comes from the write and not from the dialog.
    QDir(QString::fromStdString(inst.root())).mkdir("gone");
    const std::string target = path("gone/NUOVO.CHS");
    prog.choose(src, target);
    QDir(QString::fromStdString(path("gone"))).removeRecursively();
    prog.click("Form1", "OK");
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n") + QString::fromStdString(target)));
    EXPECT_EQ(prog.state().TargetName, target);
    EXPECT_EQ(readBytes(src), bytes);
}

TEST_F(UpdaterWindow, EndOfFileBeforeTheMarker) {
    const std::string src = path("V.CHS");
    // source52(3) has five records. Keeping three leaves the header and two boats, and the file
    // ends before a marker is found.
    const std::string bytes = source52(3).substr(0, 3 * 450);
    writeBytes(src, bytes);
    convert(src, path("NUOVO.CHS"));
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{kDamaged});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("NUOVO.CHS"))));
    EXPECT_EQ(prog.state().SourceName, src);
    EXPECT_EQ(prog.state().TargetName, path("NUOVO.CHS"));
    EXPECT_EQ(readBytes(src), bytes);
}

TEST_F(UpdaterWindow, AWriteFailingHalfWayKeepsTheOldTarget) {
    const std::string src = path("V.CHS");
    // Seven records make a target of 3500 bytes, well over the limit of 1500 set below, so the
    // write breaks off part of the way.
    const std::string bytes = source52(5);
    writeBytes(src, bytes);
    const std::string target = path("NUOVO.CHS");
    writeBytes(target, std::string(900, 'O'));
    prog.choose(src, target);
    {
        // Set after the files are written and ended by the braces, so it covers the conversion
        // alone.
        FileSizeLimit limit(1500);
        ASSERT_TRUE(limit.ok);
        prog.click("Form1", "OK");
    }
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n") + QString::fromStdString(target)));
    EXPECT_EQ(readBytes(target), std::string(900, 'O'));
    EXPECT_EQ(readBytes(src), bytes);
    // config and install belong to the temporary installation. Once they are taken out, a working
    // file left by the failed write would show up beside the two archives.
    QStringList left = folderEntries(inst.root());
    left.removeAll("config");
    left.removeAll("install");
    left.sort();
    EXPECT_EQ(left, (QStringList{"NUOVO.CHS", "V.CHS"}));
}

TEST_F(UpdaterWindow, ASuspiciousSourceAsksFirst) {
    const std::string src = path("V.CHS");
    // Two bytes too many: 1352 is no multiple of 450, which makes the source suspicious but still
    // readable.
    const std::string bytes = source52() + "??";
    writeBytes(src, bytes);
    prog.choose(src, path("NUOVO.CHS"));
    // The answer has to be ready before the click, because the question is asked while the click
    // is being handled.
    prog.platform.answer(Answer::No);
    prog.click("Form1", "OK");
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    const platform::MessageRequest& q = prog.platform.messages[0];
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.icon, platform::Icon::Warning);
    // No is the default, so a hasty Enter converts nothing.
    EXPECT_EQ(q.defaultButton, Answer::No);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("NUOVO.CHS"))));
    EXPECT_EQ(prog.state().SourceName, src);

    // After No the names are still there, so OK can be pressed again without another choice of
    // files.
    prog.platform.answer(Answer::Yes);
    prog.click("Form1", "OK");
    EXPECT_EQ(prog.platform.lastMessage(), kDone);
    EXPECT_EQ(readBytes(src), bytes);
}

TEST_F(UpdaterWindow, NoMarkerWith198And199LiveBoats) {
    for (int live : {198, 199}) {
        SCOPED_TRACE(live);
        prog.platform.clearMessages();
        const std::string src = path("PIENO.CHS");
        const std::string bytes = sourceWithoutMarker(live);
        writeBytes(src, bytes);
        // A target of its own for each pass; otherwise the file from the 198 pass would still be
        // there when the 199 pass checks that none was written.
        const std::string target = path("N" + std::to_string(live) + ".CHS");
        convert(src, target);
        if (live == 198) {
            // The missing marker brings a warning first, then the usual final message.
            ASSERT_EQ(prog.platform.messages.size(), 2u);
            EXPECT_EQ(prog.platform.messages[0].icon, platform::Icon::Warning);
            EXPECT_EQ(prog.platform.messages[1].text, kDone);
            EXPECT_EQ(readBytes(target).size(), 200u * 500);
            // The added marker is record 200. It starts at 199 x 500 = 99500, and its sail comes
            // three bytes later.
            EXPECT_EQ(readBytes(target).substr(199 * 500 + 3, 6), "FINEFI");
        } else {
            ASSERT_EQ(prog.platform.messages.size(), 1u);
            // The refusal tells the user the largest number of boats that leaves room for the
            // marker.
            EXPECT_TRUE(prog.platform.lastMessage().contains(QStringLiteral("198")));
            EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
        }
        EXPECT_EQ(readBytes(src), bytes);
    }
}

TEST_F(UpdaterWindow, EsciEndsTheProgram) {
    // -1 stands for "not yet signalled", so the 0 below proves that exited was sent.
    int code = -1;
    QObject::connect(&prog.app(), &updater::UpdaterApp::exited, [&code](int c) { code = c; });
    prog.click("Form1", "ESCI");
    // Lets the close and what it posted finish before the window is looked for.
    ProgramDriver::runPending();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(prog.window("Form1"), nullptr);
}

TEST_F(UpdaterWindow, ARealTimeConversionThenAHandicapOne) {
    const std::string rac = path("DERIVE.RAC");
    const std::string racBytes =
        joinRecords({realHeader52(), realBoat52("ITA", "7     ", "SCAFO"), withSail(realBoat52("ZZZ", "", ""), "FINE  ")});
    writeBytes(rac, racBytes);
    convert(rac, path("NUOVE.rac"));
    // A real-time conversion ends with a text of its own, not with kDone.
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{QStringLiteral("  FATTO! COPIA EFFETTUATA")});
    EXPECT_EQ(prog.state().RacFlag, 1);
    EXPECT_EQ(readBytes(path("NUOVE.rac")).size(), 3u * 300);
    EXPECT_EQ(readBytes(rac), racBytes);

    prog.platform.clearMessages();
    const std::string chd = path("BARCHE.CHD");
    writeBytes(chd, source52(1));
    convert(chd, path("NUOVE.CHD"));
    // back() is needed because the dialogs of the first conversion are still in the list.
    EXPECT_EQ(prog.platform.fileRequests.back().filter, QStringLiteral("Archivi Time on Distance (*.CHD)|*.CHD|"));
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{kDone});
    // Both conversions run in one program, so the flag set by the .RAC source has to be taken
    // back. Left at 1, it would still mark the handicap file as real time.
    EXPECT_EQ(prog.state().RacFlag, 0);
    const std::string got = readBytes(path("NUOVE.CHD"));
    ASSERT_EQ(got.size(), 3u * 500);
    // The header and one boat come first, so the marker is record 3 and starts at 1000.
    EXPECT_EQ(got.substr(1000 + 3, 6), "FINEFI");
}
