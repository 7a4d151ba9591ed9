/*
 * Starts a handicap scorer by handing the common program runner a factory for the application
 * object, which goes on using the caller's profile by reference.
 */
#include "handicap/handicap_main.h"

#include "handicap/handicap_app.h"
#include "platform/qt_platform.h"
#include "ui_common/program_main.h"

namespace ondara::handicap {

int runHandicapProgram(int argc, char* argv[], const Profile& profile) {
    return ui::runProgram(argc, argv, profile.programName, [&profile](platform::QtPlatform& platform) {
        return std::make_unique<HandicapApp>(platform, profile);
    });
}

}  // namespace ondara::handicap
