/*
 * Reads the install folder from the settings file and, when that yields no folder, shows a
 * critical box with the file's path before handing the empty result back, so the caller has only
 * to end the program.
 */
#include "ui_common/settings_error.h"

#include <QDir>
#include <QFile>

#include "archive/settings.h"

namespace ondara::ui {

void showSettingsError(platform::Platform& platform, const std::string& settingsPath) {
    // The path holds two separators in a row; show it as one.
    platform.inform(QStringLiteral("Impossibile leggere il file delle impostazioni\n") +
                        QDir::cleanPath(QFile::decodeName(settingsPath.c_str())) +
                        QStringLiteral("\nIl programma termina."),
                    platform::Icon::Critical);
}

std::optional<std::string> readInstallFolder(platform::Platform& platform) {
    const std::string settings = settingsFilePath();
    InstallFolderResult inst = leggiCartellaInstallazione(settings);
    if (!inst.folder) showSettingsError(platform, settings);
    return inst.folder;
}

}  // namespace ondara::ui
