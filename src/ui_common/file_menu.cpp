/*
 * Runs the menu's file dialogs and acts on the path chosen: the two opening entries pass it to
 * openArchive, and the copy entry writes a compacted copy of the current archive there. The scorer
 * state keeps the last name opened by the first entry and the last copy name, which later dialogs
 * can propose. A cancelled dialog returns before either name changes and before an archive is
 * touched.
 */
#include "ui_common/file_menu.h"

#include <QFile>

#include "archive/archive_copy.h"

namespace ondara::ui {

namespace {
// A path from a dialog as the file system's bytes.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The proposal left in place ("*.RAC") counts as cancelled.
bool cancelledName(const QString& chosen) {
    return chosen.isEmpty() || chosen.startsWith('*') || chosen.section('/', -1).startsWith('*');
}
}  // namespace

void apriArchivioEsistente(ScorerApp& app, const FileMenuTexts& t) {
    ScorerState& s = app.scorerState();
    // With openKeepsDialogTitle the dialog shows whatever cmd1Title last held, for example
    // newTitle after apriArchivioNuovo.
    if (!t.openKeepsDialogTitle) s.cmd1Title = t.openTitle;
    platform::FileDialogRequest r;
    r.kind = platform::FileDialogRequest::Kind::Open;
    r.title = s.cmd1Title;
    r.filter = t.filter;
    r.startFolder = QString::fromStdString(s.dialogFolder);
    if (t.openProposesLastName) {
        // Until a name has been chosen openName is empty, and the program's default archive is
        // proposed.
        r.proposedName = s.openName.isEmpty() ? QString::fromStdString(app.setup().defaultArchive) : s.openName;
        r.defaultExtension = t.extension;
    }
    r.mustExist = true;
    std::optional<QString> chosen = app.platform().fileDialog(r);
    if (!chosen || cancelledName(*chosen)) return;
    s.openName = chosen->section('/', -1);
    // Captions show the name in upper case; the file is opened as chosen.
    app.openArchive(localPath(*chosen), chosen->toUpper());
}

void apriArchivioNuovo(ScorerApp& app, const FileMenuTexts& t) {
    ScorerState& s = app.scorerState();
    s.cmd1Title = t.newTitle;
    platform::FileDialogRequest r;
    r.kind = platform::FileDialogRequest::Kind::Save;
    r.title = s.cmd1Title;
    r.filter = t.filter;
    r.startFolder = QString::fromStdString(s.dialogFolder);
    r.proposedName = t.newProposal;
    r.confirmOverwrite = true;
    std::optional<QString> chosen = app.platform().fileDialog(r);
    if (!chosen || cancelledName(*chosen)) return;
    app.openArchive(localPath(*chosen), chosen->toUpper());
}

void creaCopiaConNome(ScorerApp& app, const FileMenuTexts& t) {
    ScorerState& s = app.scorerState();
    platform::FileDialogRequest r;
    r.kind = platform::FileDialogRequest::Kind::Save;
    r.title = t.copyTitle;
    r.filter = t.filter;
    r.startFolder = QString::fromStdString(s.dialogFolder);
    r.proposedName = s.copyName;
    r.defaultExtension = t.extension;
    r.confirmOverwrite = true;
    std::optional<QString> chosen = app.platform().fileDialog(r);
    if (!chosen || chosen->isEmpty()) return;
    // Kept without its folder and before the copy runs, so a failed copy proposes the same name
    // again.
    s.copyName = chosen->section('/', -1);
    std::string why;
    const std::string target = localPath(*chosen);
    switch (copyArchiveCompacting(s.archive, target, app.kind(), &why)) {
        case CopyResult::Ok: break;
        case CopyResult::EmptySource: app.platform().inform(t.copyEmpty); break;
        case CopyResult::SameFile: app.platform().inform(t.copySameFile, platform::Icon::Warning); break;
        case CopyResult::TooManyBoats: app.platform().inform(t.copyTooMany, platform::Icon::Warning); break;
        // A read failure names the source archive, an open or write failure the target, so the box
        // points at the file concerned.
        case CopyResult::ReadFailed: app.fileError(s.archive.path(), why); break;
        case CopyResult::OpenFailed:
        case CopyResult::WriteFailed: app.fileError(target, why); break;
    }
}

}  // namespace ondara::ui
