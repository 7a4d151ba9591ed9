/*
 * Holds the state of a calculator run and does for the windows what touches the archive: choosing,
 * dropping and checking it. An archive counts as chosen when its name is set and its file is open;
 * chooseArchive and dropArchive keep the two in step, and readHeader tests both before a
 * calculation.
 */
#include "timediff/timediff_app.h"

#include <QDir>

#include "archive/text.h"
#include "ui_common/file_error.h"

namespace ondara::timediff {

TimeDiffApp::TimeDiffApp(platform::Platform& platform, const TimeDiffProfile& profile)
    : ui::ProgramBase(platform), profile_(profile), state_(profile.cut) {
    registerWindows();
}

// Form2's close handler writes OneBoat: the windows go while the state lives.
TimeDiffApp::~TimeDiffApp() { deleteWindows(); }

bool TimeDiffApp::start() {
    windows_.show(QStringLiteral("Form1"));
    return true;
}

QString TimeDiffApp::pdfFolder() { return QDir::current().filePath(QStringLiteral("stampe")); }

void TimeDiffApp::aboutToExit() { state_.archive.close(); }

bool TimeDiffApp::chooseArchive(const std::string& path, const QString& chosenName) {
    // The old archive goes before the new one is tried, so a failed open leaves none chosen rather
    // than the previous one. The name is set last, after the open has succeeded.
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
    if (state_.ArchiveName.isEmpty() || !state_.archive.isOpen()) {
        platform_.inform(
            QStringLiteral("IMPOSTARE CON LA FUNZIONE 'FILE' IL NOME DELL' ARCHIVIO SUL QUALE FARE I CALCOLI"));
        return false;
    }
    std::string raw;
    // A short first record is reported as an empty archive, a failed read with the system's
    // reason. Either way HeaderBuffer keeps its earlier content, so callers must stop on false.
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
    // The name is stored before the window is shown. GUIDIF1.TXT has 11 characters and is padded
    // to 12; GUIDIFD1.TXT already fills them.
    state_.HelpFile = padText(helpFile, 12);
    windows_.show(QStringLiteral("Form15"));
}

}  // namespace ondara::timediff
