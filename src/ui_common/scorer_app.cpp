/*
 * Starts a scorer, keeps one archive open for the run and gives the windows access to its records.
 * start() settles the folders and opens the default archive before Form1 appears. Reads and writes
 * then go through the archive held in scorerState(), with file-system errors shown by fileError().
 * openArchive() replaces that archive and notifies the open scorer windows, and
 * registerCommonWindows() supplies the factories from which the registry makes the shared windows.
 */
#include "ui_common/scorer_app.h"

#include <QDir>
#include <QFile>

#include "archive/settings.h"
#include "archive/text.h"
#include "ui_common/banner.h"
#include "ui_common/file_error.h"
#include "ui_common/help_viewer.h"
#include "ui_common/settings_error.h"

namespace ondara::ui {

ScorerWindow::ScorerWindow(ScorerApp& app, const QString& objectName) : Window(objectName), scorer_(app) {}

// scorerState() is pure virtual here, so the state cannot be touched during construction; start()
// fills it.
ScorerApp::ScorerApp(platform::Platform& platform, ScorerSetup setup) : ProgramBase(platform), setup_(std::move(setup)) {}


bool ScorerApp::start() {
    ScorerState& s = scorerState();
    s.cmd1Title = setup_.openTitle;
    s.copyName = setup_.copyProposal;
    std::optional<std::string> install = readInstallFolder(platform_);
    if (!install) {
        setExitCode(2);
        return false;
    }
    s.InstallFolder = *install;
    // The folder name is appended without a separator, so InstallFolder must already end in one:
    // "/gare/" and "reale" give "/gare/reale/".
    s.DataFolder = s.InstallFolder + setup_.dataFolderName + "/";
    if (!folderExists(s.DataFolder)) {
        platform_.inform(QStringLiteral("La cartella dei dati non esiste:\n") +
                             QFile::decodeName(s.DataFolder.c_str()) + QStringLiteral("\nIl programma termina."),
                         platform::Icon::Critical);
        setExitCode(2);
        return false;
    }
    const std::string path = s.DataFolder + setup_.defaultArchive;
    if (!s.archive.open(path, kind().recordLength)) {
        fileError(path, s.archive.lastError());
        setExitCode(2);
        return false;
    }
    s.RecPos = 1;
    s.dialogFolder = s.DataFolder;
    s.ArchiveName = QString::fromStdString(setup_.defaultArchive);
    s.PrintFont = {QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
    // Shown last, so that Form1 finds the archive open and the folders, font and record position
    // set.
    windows_.show(QStringLiteral("Form1"));
    return true;
}

void ScorerApp::aboutToExit() { scorerState().archive.close(); }

QString ScorerApp::pdfFolder() { return QString::fromStdString(scorerState().DataFolder + "stampe"); }

QWidget* ScorerApp::showWindow(const QString& name) {
    // Tested first because a name without a factory gets a message and a null result, which
    // callers have to accept.
    if (!windows_.has(name)) {
        platform_.inform(QStringLiteral("Funzione non disponibile in questa versione del programma."),
                         platform::Icon::Information);
        return nullptr;
    }
    return windows_.show(name);
}

bool ScorerApp::verificaArchivio(const QString& message) {
    RecordFile& f = scorerState().archive;
    std::string raw;
    switch (f.readRecord(1, raw)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: platform_.inform(message); return false;
        case ReadStatus::Error: fileError(f.path(), f.lastError()); return false;
    }
    // Reached only after a complete read, so the program's header buffer keeps its former contents
    // when the gate fails.
    takeHeader(raw);
    return true;
}

bool ScorerApp::readRecord(int n, std::string& raw) {
    RecordFile& f = scorerState().archive;
    switch (f.readRecord(n, raw)) {
        case ReadStatus::Ok: return true;
        // A missing record and a read error both return false, so a loop reading until false stops
        // on either; only the error has been shown.
        case ReadStatus::Short: return false;
        case ReadStatus::Error: fileError(f.path(), f.lastError()); return false;
    }
    return false;
}

bool ScorerApp::writeRecord(int n, const std::string& raw) {
    RecordFile& f = scorerState().archive;
    if (f.write(n, raw)) return true;
    fileError(f.path(), f.lastError());
    return false;
}

void ScorerApp::archiveError() {
    const RecordFile& f = scorerState().archive;
    fileError(f.path(), f.lastError());
}

void ScorerApp::fileError(const std::string& path, const std::string& reason) {
    showFileError(platform_, path, reason);
}

void ScorerApp::mostraGuida(const std::string& helpFile) {
    // Set before Form15 is shown, because the viewer fetches the name through a getter. With
    // padding on, a 9-character name is stored with three trailing blanks.
    scorerState().HelpFile = setup_.helpFilePadded ? padText(helpFile, 12) : helpFile;
    windows_.show(QStringLiteral("Form15"));
}

bool ScorerApp::openArchive(const std::string& path, const QString& shownName) {
    // Opened in a local object, so a failure leaves the current archive and its caption as they
    // were; the reason is therefore read from next.
    RecordFile next;
    if (!next.open(path, kind().recordLength)) {
        fileError(path, next.lastError());
        return false;
    }
    ScorerState& s = scorerState();
    s.archive = std::move(next);
    s.ArchiveName = shownName;
    // Windows are told only after both the archive and its name are replaced, so archiveChanged()
    // already sees the new ones. Windows not derived from ScorerWindow are skipped.
    for (QWidget* w : windows_.openWindows())
        if (auto* sw = qobject_cast<ScorerWindow*>(w)) sw->archiveChanged();
    return true;
}

QString ScorerApp::archiveCaption(const QString& prefix) { return prefix + scorerState().ArchiveName; }

void ScorerApp::registerCommonWindows() {
    windows_.add(QStringLiteral("Form16"),
                 [this] { return new Banner(QStringLiteral("Form16"), setup_.sortBanner); });
    windows_.add(QStringLiteral("Form12"),
                 [this] { return new Banner(QStringLiteral("Form12"), setup_.workBanner); });
    // The factory reads DataFolder when the viewer is created, so registration may come before
    // start() sets it. HelpFile and PrintFont are passed as getters, which return the values
    // current at the time of the call.
    windows_.add(QStringLiteral("Form15"), [this] {
        HelpViewerSetup v;
        v.platform = &platform_;
        v.folder = scorerState().DataFolder;
        v.helpFile = [this] { return scorerState().HelpFile; };
        v.helpFilePadded = setup_.helpFilePadded;
        v.printFont = [this] { return scorerState().PrintFont; };
        v.caption = setup_.helpCaption;
        v.printBannerCaption = setup_.helpPrintBanner;
        return new Form15(std::move(v));
    });
}

}  // namespace ondara::ui
