// ondaporta, the launcher: the install folder and the window that starts
// every other program from its own folder.
#pragma once

#include <string>

#include "ui_common/program_base.h"

namespace ondara::launcher {

struct LauncherState {
    std::string InstallFolder;  // as read from the settings file
    std::string ProgramFolder;  // the folder of the last program started
};

class LauncherApp : public ui::ProgramBase {
    Q_OBJECT
public:
    explicit LauncherApp(platform::Platform& platform);

    // Reads the settings file and shows Form1; false (after its message)
    // when the file cannot be read.
    bool start() override;

    // Starts the program of a label (Label1..Label6) from its folder.
    void launch(const std::string& label);

    LauncherState& state() { return state_; }

private:
    LauncherState state_;
};

}  // namespace ondara::launcher
