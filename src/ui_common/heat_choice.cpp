/*
 * Asks for two archives in turn and probes each one before keeping it. An empty path means "no
 * choice" throughout, so a cancelled dialog and a rejected archive end up in the same state. The
 * probe is supplied by the caller; its result only decides which message appears and whether the
 * path survives.
 */
#include "ui_common/heat_choice.h"

#include <QFile>

#include "ui_common/file_error.h"

namespace ondara::ui {

namespace {

std::string choose(platform::Platform& platform, const HeatChoiceTexts& t, const QString& startFolder, int heat) {
    platform::FileDialogRequest r;
    r.kind = platform::FileDialogRequest::Kind::Open;
    r.title = heat == 1 ? t.title1 : t.title2;
    r.filter = t.filter;
    r.startFolder = startFolder;
    r.proposedName = t.proposal;
    // Only existing files: a heat archive is never created.
    r.mustExist = true;
    std::optional<QString> chosen = platform.fileDialog(r);
    if (!chosen) return {};
    // The path is returned as bytes in the file system's encoding, not as UTF-16.
    return QFile::encodeName(*chosen).toStdString();
}

bool hasEvent(platform::Platform& platform, const std::function<HeatProbe(const std::string&)>& probe,
              const std::string& path, const QString& emptyMessage) {
    const HeatProbe p = probe(path);
    switch (p.status) {
        case HeatProbe::Ok: return true;
        case HeatProbe::Empty: platform.inform(emptyMessage); return false;
        case HeatProbe::Failed: showFileError(platform, path, p.error); return false;
    }
    return false;
}

}  // namespace

void chooseTwoHeats(platform::Platform& platform, const HeatChoiceTexts& texts, const QString& startFolder,
                    const std::function<HeatProbe(const std::string& path)>& probe, std::string& heat1,
                    std::string& heat2) {
    heat1 = choose(platform, texts, startFolder, 1);
    // Both exits for heat 1 come before heat2 is assigned, so heat2 keeps the caller's value.
    if (heat1.empty()) return;
    if (!hasEvent(platform, probe, heat1, texts.empty1)) {
        heat1.clear();
        return;
    }
    heat2 = choose(platform, texts, startFolder, 2);
    if (heat2.empty()) {
        heat1.clear();
        return;
    }
    // Heat 1 has already passed its probe and stays set.
    if (!hasEvent(platform, probe, heat2, texts.empty2)) heat2.clear();
}

}  // namespace ondara::ui
