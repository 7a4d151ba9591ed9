#include "timediff/timediff_app.h"

#include "archive/text.h"
#include "ui_common/file_error.h"

namespace ondara::timediff {

TimeDiffApp::TimeDiffApp(platform::Platform& platform, const TimeDiffProfile& profile)
    : platform_(platform), profile_(profile), state_(profile.cut) {
    registerWindows();
}

TimeDiffApp::~TimeDiffApp() {
    windows_.closeAll();
    for (QWidget* w : windows_.openWindows()) delete w;
}

void TimeDiffApp::start() { windows_.show(QStringLiteral("Form1")); }

void TimeDiffApp::exit() {
    if (exited_) return;
    exited_ = true;
    windows_.closeAll();
    state_.archive.close();
    emit exited();
}

bool TimeDiffApp::chooseArchive(const std::string& path, const QString& chosenName) {
    dropArchive();
    if (!state_.archive.openReadOnly(path, RecordLength)) {
        fileError(path, state_.archive.lastError());
        state_.archive.close();
        return false;
    }
    state_.ArchiveName = chosenName.toUpper();
    return true;
}

void TimeDiffApp::dropArchive() {
    state_.archive.close();
    state_.ArchiveName.clear();
}

bool TimeDiffApp::readHeader() {
    std::string raw;
    switch (state_.archive.readRecord(1, raw)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: platform_.inform(QStringLiteral("QUESTO ARCHIVIO E' VUOTO")); return false;
        case ReadStatus::Error: fileError(state_.archive.path(), state_.archive.lastError()); return false;
    }
    state_.HeaderBuffer = EventHeader::decode(raw);
    return true;
}

void TimeDiffApp::fileError(const std::string& path, const std::string& reason) {
    ui::showFileError(platform_, path, reason);
}

void TimeDiffApp::mostraGuida(const std::string& helpFile) {
    state_.HelpFile = padText(helpFile, 12);
    windows_.show(QStringLiteral("Form15"));
}

}  // namespace ondara::timediff
