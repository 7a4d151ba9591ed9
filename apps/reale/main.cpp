/*
 * Starts the real-time program: runProgram gets the program name and a factory that builds RealApp
 * on its platform.
 */
#include "platform/qt_platform.h"
#include "realtime/real_app.h"
#include "ui_common/program_main.h"

int main(int argc, char* argv[]) {
    return ondara::ui::runProgram(argc, argv, QStringLiteral("reale"), [](ondara::platform::QtPlatform& platform) {
        return std::make_unique<ondara::realtime::RealApp>(platform);
    });
}
