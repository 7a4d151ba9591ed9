/*
 * Starts the updater: runProgram gets the program name and a factory that builds UpdaterApp on its
 * platform.
 */
#include "platform/qt_platform.h"
#include "ui_common/program_main.h"
#include "updater/updater_app.h"

int main(int argc, char* argv[]) {
    return ondara::ui::runProgram(argc, argv, QStringLiteral("ondapasso"), [](ondara::platform::QtPlatform& platform) {
        return std::make_unique<ondara::updater::UpdaterApp>(platform);
    });
}
