/*
 * Decodes the path as a file name and the reason as local 8-bit text, shows both as critical, then
 * calls fileErrorShown if set.
 */
#include "ui_common/file_error.h"

#include <QFile>

namespace ondara::ui {

void showFileError(platform::Platform& platform, const std::string& path, const std::string& reason) {
    QString text = QStringLiteral("Errore sul file\n") + QFile::decodeName(path.c_str());
    if (!reason.empty()) text += QStringLiteral("\n") + QString::fromLocal8Bit(reason.c_str());
    platform.inform(text, platform::Icon::Critical);
    if (platform.fileErrorShown) platform.fileErrorShown();
}

}  // namespace ondara::ui
