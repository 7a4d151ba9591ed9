/*
 * Starts the shared program runner with a factory for TimeDiffApp, which keeps a reference to
 * profile, so profile must outlive the run.
 */
#include "timediff/timediff_main.h"

#include "platform/qt_platform.h"
#include "timediff/timediff_app.h"
#include "ui_common/program_main.h"

namespace ondara::timediff {

int runTimeDiffProgram(int argc, char* argv[], const TimeDiffProfile& profile) {
    return ui::runProgram(argc, argv, profile.programName, [&profile](platform::QtPlatform& platform) {
        return std::make_unique<TimeDiffApp>(platform, profile);
    });
}

}  // namespace ondara::timediff
