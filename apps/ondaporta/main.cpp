/*
 * Starts the launcher: runProgram gets the program name and a factory that builds LauncherApp on
 * its platform.
 */
#include "launcher/launcher_app.h"
#include "platform/qt_platform.h"
#include "ui_common/program_main.h"

int main(int argc, char* argv[]) {
    return ondara::ui::runProgram(argc, argv, QStringLiteral("ondaporta"), [](ondara::platform::QtPlatform& platform) {
        return std::make_unique<ondara::launcher::LauncherApp>(platform);
    });
}
