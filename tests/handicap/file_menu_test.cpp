/*
 * Drives the file and print-font entries of the main window through a scripted platform: a test
 * queues the answer the next dialog will give, clicks the entry, then checks the recorded dialog
 * requests, the messages, the program state and the bytes on disk. The answer has to be queued
 * before the click that uses it, and nullopt stands for a cancelled dialog. The open and new tests
 * share TwoArchives, a started program with two archives whose event names differ, so that the
 * event read back through the gate tells which file is really open. The copy and font tests build
 * their own installation and program.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "archive/text.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;
using Kind = platform::FileDialogRequest::Kind;

namespace {

// Handed to the gate as its text for an archive without records. The last test also compares
// against it, to tell a read error from an empty archive.
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");

QString q(const std::string& s) { return QString::fromStdString(s); }
// True for folders as well as files, and the name is taken literally: a star in it is not
// expanded.
bool exists(const std::string& path) { return QFileInfo::exists(q(path)); }

// Records the caption refreshes an open window receives.
class CaptionProbe : public handicap::HandicapWindow {
public:
    explicit CaptionProbe(handicap::HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form2")) {}
    // Stores the archive name as it stands at the moment of the call, so the list shows both how
    // often the window was refreshed and whether the state was already updated by then.
    void archiveChanged() override { shownNames << app().state().ArchiveName; }
    QStringList shownNames;
};

// A started ondatempo whose default archive holds an event, and a second
// archive "prova.chs" (lower case) with another one.
struct TwoArchives {
    TwoArchives(const Profile& p = Profile::timeOnTime()) : prog(inst, p) {
        const BoatCut cut = p.cut;
        // Both archives are written before start, which must find the default one in place. The
        // profile's cut goes to the boat and to the writer alike, so the record is built and
        // encoded for the same build that reads it.
        defaultPath = inst.writeArchive(p.defaultArchive, makeHeader("DEFAULT"),
                                        {makeBoat("ITA", "1", "UNO", "1.000", cut)}, cut);
        otherPath = inst.writeArchive(inst.dataFolder(p) + "prova.chs", makeHeader("PROVA"),
                                      {makeBoat("FRA", "2", "DUE", "1.000", cut)}, cut);
        // EXPECT and not ASSERT, because the fatal form returns from the enclosing function and
        // GoogleTest does not allow it in a constructor.
        EXPECT_TRUE(prog.start());
    }
    // Names the event of the archive that is really open, by reading its header through the gate.
    // Earlier messages are dropped first, so a message check placed after this call sees only what
    // the gate showed.
    std::string eventShown() {
        prog.platform.clearMessages();
        // When the gate refuses, the header buffer is not looked at; otherwise an event left there
        // by an earlier archive could pass for the current one.
        if (!prog.app().verificaArchivio(kEmpty)) return "(empty)";
        return trimRight(prog.state().HeaderBuffer.eventName);
    }
    // Must stay declared before prog: members are built in this order and prog takes inst in its
    // constructor. Destruction runs the other way, so the program goes before its installation.
    TempInstall inst;
    HandicapProgram prog;
    std::string defaultPath, otherPath;
};

}  // namespace

TEST(FileOpen, OpensTheFileAsChosenAndShowsItsNameInUpperCase) {
    TwoArchives t;
    t.prog.platform.answerFile(q(t.otherPath));
    t.prog.click("Form1", "apri1");

    ASSERT_EQ(t.prog.platform.fileRequests.size(), 1u);
    const auto& r = t.prog.platform.fileRequests[0];
    EXPECT_EQ(r.kind, Kind::Open);
    EXPECT_EQ(r.title, "APRI ARCHIVIO ESISTENTE");
    EXPECT_EQ(r.filter, "Tutti i file(*.CHS)|*.CHS|");
    EXPECT_EQ(r.startFolder, q(t.inst.dataFolder()));
    EXPECT_TRUE(r.mustExist);

    const QString upper = q(t.otherPath).toUpper();
    EXPECT_EQ(t.prog.state().ArchiveName, upper);
    EXPECT_EQ(t.prog.text("Form1", "Label13"), "  " + upper + QString(11, ' '));
    // Linux names are case-sensitive: the file is the one chosen, and no
    // upper-case twin is created.
    EXPECT_EQ(t.prog.state().archive.path(), t.otherPath);
    EXPECT_FALSE(exists(upper.toStdString()));
    EXPECT_EQ(t.eventShown(), "PROVA");
    EXPECT_TRUE(t.prog.platform.messages.empty());
}

TEST(FileOpen, CancelChangesNothing) {
    TwoArchives t;
    const QString label13 = t.prog.text("Form1", "Label13");
    t.prog.platform.answerFile(std::nullopt);
    t.prog.click("Form1", "apri1");
    t.prog.platform.answerFile(std::nullopt);
    t.prog.click("Form1", "apri2");
    // After start the state holds the bare default name. A file taken from the dialog would have
    // left a full upper-case path here, so the two cases cannot be confused.
    EXPECT_EQ(t.prog.state().ArchiveName, "BARCHE2.CHS");
    EXPECT_EQ(t.prog.text("Form1", "Label13"), label13);
    EXPECT_EQ(t.eventShown(), "DEFAULT");
}

TEST(FileOpen, AFileThatCannotBeOpenedKeepsTheOldArchive) {
    TwoArchives t;
    const std::string folder = t.inst.dataFolder() + "CARTELLA.CHS";  // a folder, not a file
    // A folder with an archive's name makes the open fail without relying on permission bits,
    // which root would ignore.
    QDir().mkpath(q(folder));
    const QString label13 = t.prog.text("Form1", "Label13");
    t.prog.platform.answerFile(q(folder));
    t.prog.click("Form1", "apri1");
    ASSERT_EQ(t.prog.platform.messages.size(), 1u);
    EXPECT_TRUE(t.prog.platform.lastMessage().contains(q(folder)));
    EXPECT_EQ(t.prog.state().ArchiveName, "BARCHE2.CHS");
    EXPECT_EQ(t.prog.text("Form1", "Label13"), label13);
    // The kept name alone would not prove much: the path and the event read back show that the old
    // file is still the one in use.
    EXPECT_EQ(t.prog.state().archive.path(), t.defaultPath);
    EXPECT_EQ(t.eventShown(), "DEFAULT");

    // The same for File > new in a folder that does not exist.
    t.prog.platform.clearMessages();
    const std::string missing = t.inst.dataFolder() + "manca/NUOVO.CHS";
    t.prog.platform.answerFile(q(missing));
    t.prog.click("Form1", "apri2");
    EXPECT_TRUE(t.prog.platform.lastMessage().contains(q(missing)));
    EXPECT_EQ(t.prog.state().ArchiveName, "BARCHE2.CHS");
    EXPECT_EQ(t.eventShown(), "DEFAULT");
}

TEST(FileOpen, CaptionsAreRefreshedOnlyInOpenWindows) {
    TwoArchives t;
    CaptionProbe* probe = nullptr;
    // The factory sets probe when the window is built, so a null pointer later means that the
    // registry never had to create Form2.
    t.prog.app().windows().add(QStringLiteral("Form2"), [&] { return probe = new CaptionProbe(t.prog.app()); });
    t.prog.platform.answerFile(q(t.otherPath));
    t.prog.click("Form1", "apri1");
    EXPECT_EQ(probe, nullptr);  // no window is created to refresh it
    EXPECT_EQ(t.prog.window("Form2"), nullptr);

    // Label1 opens Form2 through the factory registered above. Only from here on is there a window
    // to refresh.
    t.prog.click("Form1", "Label1");
    ASSERT_NE(probe, nullptr);
    t.prog.platform.answerFile(q(t.defaultPath));
    t.prog.click("Form1", "apri1");
    // Exactly one entry: the open made before the window existed is not replayed, and the refresh
    // already finds the new name, so the state has to be updated before the windows are told.
    EXPECT_EQ(probe->shownNames, QStringList{q(t.defaultPath).toUpper()});
}

TEST(FileOpen, TheTimeOnDistanceBuildKeepsTheDialogsCurrentTitle) {
    TwoArchives t(Profile::timeOnDistance());
    t.prog.platform.answerFile(std::nullopt);
    t.prog.click("Form1", "apri1");
    t.prog.platform.answerFile(std::nullopt);
    t.prog.click("Form1", "apri2");
    t.prog.platform.answerFile(q(t.otherPath));
    t.prog.click("Form1", "apri1");
    const auto& r = t.prog.platform.fileRequests;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].title, "APRI   ARCHIVIO");
    EXPECT_EQ(r[1].title, "APRI ARCHIVIO NUOVO");
    // In this build the open entry shows whatever title the dialog had last. The first click finds
    // the initial title; the new entry then sets its own, and the third click, an open again,
    // still shows that one.
    EXPECT_EQ(r[2].title, "APRI ARCHIVIO NUOVO");
    EXPECT_EQ(r[0].filter, "Tutti i file(*.CHD)|*.CHD|");
    EXPECT_EQ(r[1].proposedName, "*.CHD");
    EXPECT_EQ(r[1].filter, "Tutti i file(*.CHD)|*.CHD|");
    for (const auto& req : r) EXPECT_EQ(req.startFolder, q(t.inst.dataFolder(Profile::timeOnDistance())));
    EXPECT_EQ(t.prog.state().ArchiveName, q(t.otherPath).toUpper());
    EXPECT_EQ(t.prog.text("Form1", "Label13"), "  " + q(t.otherPath).toUpper() + QString(11, ' '));
    EXPECT_EQ(t.eventShown(), "PROVA");
}

TEST(FileNew, ANewNameGivesAnEmptyArchive) {
    TwoArchives t;
    // Mixed case on purpose: the state must show the name in capitals while the file on disk keeps
    // the spelling chosen.
    const std::string path = t.inst.dataFolder() + "Nuova.CHS";
    t.prog.platform.answerFile(q(path));
    t.prog.click("Form1", "apri2");
    const auto& r = t.prog.platform.fileRequests.at(0);
    EXPECT_EQ(r.kind, Kind::Save);
    EXPECT_EQ(r.title, "APRI ARCHIVIO NUOVO");
    EXPECT_EQ(r.proposedName, "*.CHS");
    EXPECT_EQ(r.filter, "Tutti i file(*.CHS)|*.CHS|");
    EXPECT_EQ(r.startFolder, q(t.inst.dataFolder()));
    EXPECT_TRUE(r.confirmOverwrite);

    EXPECT_EQ(t.prog.state().ArchiveName, q(path).toUpper());
    EXPECT_EQ(t.prog.state().archive.path(), path);
    EXPECT_TRUE(exists(path));
    EXPECT_EQ(fileBytes(path).size(), 0);  // nothing is written
    // A file of zero length has no header record, so the gate refuses it and eventShown returns
    // its placeholder.
    EXPECT_EQ(t.eventShown(), "(empty)");
    // File > open then uses its own title again.
    t.prog.platform.answerFile(std::nullopt);
    t.prog.click("Form1", "apri1");
    EXPECT_EQ(t.prog.platform.fileRequests.at(1).title, "APRI ARCHIVIO ESISTENTE");
}

TEST(FileNew, AnExistingFileIsOpenedWithItsDataIntact) {
    TwoArchives t;
    const QByteArray before = fileBytes(t.otherPath);
    t.prog.platform.answerFile(q(t.otherPath));
    t.prog.click("Form1", "apri2");
    EXPECT_EQ(t.prog.state().ArchiveName, q(t.otherPath).toUpper());
    EXPECT_EQ(t.eventShown(), "PROVA");
    // Although the dialog is of the Save kind, the file must not be truncated. Comparing after
    // eventShown also covers the reading of the header.
    EXPECT_EQ(fileBytes(t.otherPath), before);
}

TEST(FileNew, TheProposalLeftInPlaceCountsAsCancelled) {
    TwoArchives t;
    // The untouched proposal may come back bare or with its folder, and both forms must count as a
    // cancel. Linux accepts a star in a file name, so without this rule a file literally called
    // *.CHS could be created.
    for (const std::string& answer : {std::string("*.CHS"), t.inst.dataFolder() + "*.CHS"}) {
        t.prog.platform.answerFile(q(answer));
        t.prog.click("Form1", "apri2");
        EXPECT_EQ(t.prog.state().ArchiveName, "BARCHE2.CHS") << answer;
        EXPECT_FALSE(exists(t.inst.dataFolder() + "*.CHS"));
    }
    EXPECT_EQ(t.eventShown(), "DEFAULT");
    EXPECT_TRUE(t.prog.platform.messages.empty());
}

TEST(FileCopy, CopiesTheOpenArchiveCompactedAndProposesTheLastName) {
    TempInstall inst;
    // The sail number CANC marks a boat as deleted. It sits between two live boats so that the
    // copy has a gap to close.
    BoatRec deleted = makeBoat("ITA", "CANC", "VIA");
    const std::string source =
        inst.writeArchive("BARCHE2.CHS", makeHeader("COPPA"), {makeBoat("ITA", "1", "UNO"), deleted, makeBoat("ITA", "3", "TRE")});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    const QByteArray before = fileBytes(source);

    const std::string target = inst.dataFolder() + "MIA.CHS";
    prog.platform.answerFile(q(target));
    prog.click("Form1", "copia1");
    const auto& r = prog.platform.fileRequests.at(0);
    EXPECT_EQ(r.kind, Kind::Save);
    EXPECT_EQ(r.title, "COPIA  ARCHIVIO");
    EXPECT_EQ(r.proposedName, "COPIA.CHS");
    EXPECT_EQ(r.defaultExtension, "CHS");
    EXPECT_EQ(r.filter, "Tutti i file(*.CHS)|*.CHS|");
    EXPECT_EQ(r.startFolder, q(inst.dataFolder()));
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_TRUE(prog.platform.messages.empty());

    EXPECT_EQ(readHeaderAt(target).eventName, padText("COPPA", 30));
    EXPECT_EQ(readBoatAt(target, 2).sailNumber, padText("1", 6));
    // In the source this boat is record 4, after the header, boat 1 and the deleted one. In the
    // copy it moves up to record 3.
    EXPECT_EQ(readBoatAt(target, 3).sailNumber, padText("3", 6));
    EXPECT_EQ(readBoatAt(target, 4).sailNumber, "FINEFI");
    // One header, two live boats and the closing FINEFI record make 4.
    EXPECT_EQ(recordCountOf(target), 4);
    // The open archive stays open and unchanged; the copy is not opened.
    EXPECT_EQ(fileBytes(source), before);
    EXPECT_EQ(prog.state().archive.path(), source);
    EXPECT_EQ(prog.state().ArchiveName, "BARCHE2.CHS");

    prog.platform.answerFile(std::nullopt);
    prog.click("Form1", "copia1");
    // The next proposal is the file name of the last copy without its folder, and it is already
    // remembered when this second dialog is cancelled.
    EXPECT_EQ(prog.platform.fileRequests.at(1).proposedName, "MIA.CHS");
}

TEST(FileCopy, CancelWritesNothing) {
    TempInstall inst;
    inst.writeArchive("BARCHE2.CHS", makeHeader(), {});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    prog.platform.answerFile(std::nullopt);
    prog.click("Form1", "copia1");
    EXPECT_FALSE(exists(inst.dataFolder() + "COPIA.CHS"));
    EXPECT_TRUE(prog.platform.messages.empty());
    prog.platform.answerFile(std::nullopt);
    prog.click("Form1", "copia1");
    // A cancelled copy does not change the remembered name, so the initial proposal is still
    // offered.
    EXPECT_EQ(prog.platform.fileRequests.at(1).proposedName, "COPIA.CHS");
}

TEST(FileCopy, AnEmptyArchiveSaysSo) {
    TempInstall inst;
    HandicapProgram prog(inst, Profile::timeOnDistance());
    ASSERT_TRUE(prog.start());
    const std::string target = inst.dataFolder(Profile::timeOnDistance()) + "COPIA.CHD";
    prog.platform.answerFile(q(target));
    prog.click("Form1", "copia1");
    EXPECT_EQ(prog.platform.fileRequests.at(0).proposedName, "COPIA.CHD");
    EXPECT_EQ(prog.platform.fileRequests.at(0).defaultExtension, "CHD");
    EXPECT_EQ(prog.platform.fileRequests.at(0).title, "COPIA  ARCHIVIO");
    EXPECT_EQ(prog.platform.fileRequests.at(0).filter, "Tutti i file(*.CHD)|*.CHD|");
    EXPECT_EQ(prog.platform.fileRequests.at(0).startFolder, q(inst.dataFolder(Profile::timeOnDistance())));
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{"ARCHIVIO VUOTO"});
    // The message does not stand for a refusal: the chosen target is created all the same, with no
    // bytes in it.
    EXPECT_TRUE(exists(target));
    EXPECT_EQ(fileBytes(target).size(), 0);
}

TEST(FileCopy, FailuresAreShownNamingTheFile) {
    TempInstall inst;
    const std::string source = inst.writeArchive("BARCHE2.CHS", makeHeader(), {makeBoat("ITA", "1", "UNO")});
    // On Linux this makes a symbolic link, a second name for the open archive that a plain
    // comparison of paths would not recognise.
    QFile::link(q(source), q(inst.dataFolder() + "ALIAS.CHS"));
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    const QByteArray before = fileBytes(source);
    struct Case {
        std::string target;
        // Path the message has to contain. Empty means that the target is the open archive itself,
        // where the message speaks of "archivio aperto" instead.
        QString named;
    };
    // The device /dev/full can be opened but fails each write with "no space left", which covers
    // the write error; the missing folder covers the failed open. The other three are the open
    // archive by its own path, through the link, and through a "./" in the path.
    for (const Case& c : {Case{"/dev/full", "/dev/full"},
                          Case{inst.dataFolder() + "manca/COPIA.CHS", q(inst.dataFolder() + "manca/COPIA.CHS")},
                          Case{source, QString()}, Case{inst.dataFolder() + "ALIAS.CHS", QString()},
                          Case{inst.dataFolder() + "./BARCHE2.CHS", QString()}}) {
        SCOPED_TRACE(c.target);
        prog.platform.clearMessages();
        prog.platform.answerFile(q(c.target));
        prog.click("Form1", "copia1");
        ASSERT_EQ(prog.platform.messages.size(), 1u);
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(prog.platform.lastMessage().contains(c.named)) << prog.platform.lastMessage().toStdString();
        } else {
            EXPECT_TRUE(prog.platform.lastMessage().contains(QStringLiteral("archivio aperto")))
                << prog.platform.lastMessage().toStdString();
        }
    }
    // Opening the target for writing before noticing that it is the source would have emptied the
    // archive, so its bytes are compared after all five attempts.
    EXPECT_EQ(fileBytes(source), before);
    EXPECT_FALSE(exists(inst.dataFolder() + "manca"));
}

TEST(PrintFont, ConfirmedChoiceIsKeptCancelChangesNothing) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    const FontChoice start{QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
    // Differs from the starting font in each of the four fields, so a field lost on the way would
    // show.
    const FontChoice courier{QStringLiteral("COURIER NEW"), 9.5, true, true};

    prog.platform.answerFont(courier);
    prog.click("Form1", "stampa1");
    ASSERT_EQ(prog.platform.fontRequests.size(), 1u);
    EXPECT_EQ(prog.platform.fontRequests[0].first, "CARATTERI STAMPA");
    EXPECT_EQ(prog.platform.fontRequests[0].second, start);
    EXPECT_EQ(prog.state().PrintFont, courier);

    prog.platform.answerFont(std::nullopt);
    prog.click("Form1", "stampa1");
    EXPECT_EQ(prog.platform.fontRequests[1].second, courier);  // starts from the last confirmed choice
    EXPECT_EQ(prog.state().PrintFont, courier);

    // A second cancel in a row shows that the first one neither reset the font nor changed what
    // the dialog starts from.
    prog.platform.answerFont(std::nullopt);
    prog.click("Form1", "stampa1");
    EXPECT_EQ(prog.platform.fontRequests[2].second, courier);
    EXPECT_EQ(prog.state().PrintFont, courier);
    EXPECT_TRUE(prog.platform.messages.empty());
}

TEST(FileOpen, AReadErrorInTheGateIsShownNamingTheFile) {
    TwoArchives t;
    const std::string fifo = t.inst.dataFolder() + "GUASTO.CHS";  // opens, but cannot be read by position
    // Linux lets a FIFO be opened for both reading and writing without waiting for another
    // process, but seeking in it fails. The error therefore comes at the first positioned read and
    // not at the open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    t.prog.platform.answerFile(q(fifo));
    t.prog.click("Form1", "apri1");
    // The open has to succeed first; otherwise the message checked below could come from the open
    // and not from the gate.
    ASSERT_EQ(t.prog.state().archive.path(), fifo);
    t.prog.platform.clearMessages();
    t.prog.click("Form1", "Label4");
    ASSERT_EQ(t.prog.platform.messages.size(), 1u);
    EXPECT_TRUE(t.prog.platform.lastMessage().contains(q(fifo))) << t.prog.platform.lastMessage().toStdString();
    EXPECT_NE(t.prog.platform.lastMessage(), kEmpty);
    // The mode is still 0, so the ranking entry stopped at the gate before choosing a
    // classification.
    EXPECT_EQ(t.prog.state().RankingMode, 0);
}
