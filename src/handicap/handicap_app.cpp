#include "handicap/handicap_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "archive/settings.h"
#include "archive/text.h"
#include "handicap/web/web_chain.h"
#include "platform/cp1252.h"
#include "ui_common/settings_error.h"
#include "ui_common/file_error.h"

namespace ondara::handicap {

HandicapWindow::HandicapWindow(HandicapApp& app, const QString& objectName) : ui::Window(objectName), app_(app) {}

HandicapApp::HandicapApp(platform::Platform& platform, const Profile& profile)
    : platform_(platform), profile_(profile), state_(profile.cut) {
    state_.cmd1Title = profile_.mainMenu.openTitle;
    state_.copyName = profile_.copyProposal;
    registerWindows();
    webChain_ = std::make_unique<WebExportChain>(*this);
    state_.FileWebSeguente = [this] { webChain_->fileWebSeguente(); };
}

HandicapApp::~HandicapApp() {
    windows_.closeAll();
    for (QWidget* w : windows_.openWindows()) delete w;
}

bool HandicapApp::start() {
    std::optional<std::string> install = ui::readInstallFolder(platform_);
    if (!install) {
        exitCode_ = 2;
        return false;
    }
    state_.InstallFolder = *install;
    state_.DataFolder = state_.InstallFolder + profile_.dataFolderName + "/";
    if (!folderExists(state_.DataFolder)) {
        platform_.inform(QStringLiteral("La cartella dei dati non esiste:\n") +
                             QFile::decodeName(state_.DataFolder.c_str()) + QStringLiteral("\nIl programma termina."),
                         platform::Icon::Critical);
        exitCode_ = 2;
        return false;
    }
    const std::string path = state_.DataFolder + profile_.defaultArchive;
    if (!state_.archive.open(path, RecordLength)) {
        fileError(path, state_.archive.lastError());
        exitCode_ = 2;
        return false;
    }
    state_.RecPos = 1;
    state_.dialogFolder = state_.DataFolder;
    state_.ArchiveName = QString::fromStdString(profile_.defaultArchive);
    state_.PrintFont = {QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
    windows_.show(QStringLiteral("Form1"));
    return true;
}

void HandicapApp::exit(int code) {
    if (exiting_) return;
    exiting_ = true;
    exitCode_ = code;
    // Windows first: a boat entry left open still closes its archive's list.
    windows_.closeAll();
    state_.archive.close();
    exited_ = true;
    emit exited(code);
}

QWidget* HandicapApp::showWindow(const QString& name) {
    if (!windows_.has(name)) {
        platform_.inform(QStringLiteral("Funzione non disponibile in questa versione del programma."),
                         platform::Icon::Information);
        return nullptr;
    }
    return windows_.show(name);
}

bool HandicapApp::verificaArchivio(const QString& message) {
    std::string raw;
    switch (state_.archive.readRecord(1, raw)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: platform_.inform(message); return false;
        case ReadStatus::Error: fileError(state_.archive.path(), state_.archive.lastError()); return false;
    }
    state_.HeaderBuffer = EventHeader::decode(raw);
    return true;
}

bool HandicapApp::readHeader(EventHeader& out) {
    std::string raw;
    switch (state_.archive.readRecord(1, raw)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: return false;
        case ReadStatus::Error: fileError(state_.archive.path(), state_.archive.lastError()); return false;
    }
    out = EventHeader::decode(raw);
    return true;
}

bool HandicapApp::writeHeader(const EventHeader& h) {
    if (state_.archive.write(1, h.encode())) return true;
    fileError(state_.archive.path(), state_.archive.lastError());
    return false;
}

bool HandicapApp::readBoat(int n, BoatRec& out) {
    std::string raw;
    switch (state_.archive.readRecord(n, raw)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: return false;
        case ReadStatus::Error: fileError(state_.archive.path(), state_.archive.lastError()); return false;
    }
    out = BoatRec::decode(raw, profile_.cut);
    return true;
}

bool HandicapApp::writeBoat(int n, const BoatRec& b) {
    if (state_.archive.write(n, b.encode(profile_.cut))) return true;
    fileError(state_.archive.path(), state_.archive.lastError());
    return false;
}

void HandicapApp::fileError(const std::string& path, const std::string& reason) {
    ui::showFileError(platform_, path, reason);
}

void HandicapApp::mostraGuida(const std::string& helpFile) {
    state_.HelpFile = profile_.helpFilePadded ? padText(helpFile, 12) : helpFile;
    windows_.show(QStringLiteral("Form15"));
}

bool HandicapApp::openArchive(const std::string& path, const QString& shownName) {
    RecordFile next;
    if (!next.open(path, RecordLength)) {
        fileError(path, next.lastError());
        return false;
    }
    state_.archive = std::move(next);
    state_.ArchiveName = shownName;
    for (QWidget* w : windows_.openWindows())
        if (auto* hw = qobject_cast<HandicapWindow*>(w)) hw->archiveChanged();
    return true;
}

QString HandicapApp::archiveCaption(const QString& prefix) const {
    return prefix + state_.ArchiveName;
}


}  // namespace ondara::handicap
