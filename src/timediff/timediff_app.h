// The application object of a time-difference calculator: owns the
// program-wide state, the chosen archive and the windows.
#pragma once

#include <QObject>

#include "platform/platform.h"
#include "timediff/profile.h"
#include "timediff/state.h"
#include "ui_common/window_registry.h"

namespace ondara::timediff {

class TimeDiffApp : public QObject {
    Q_OBJECT
public:
    TimeDiffApp(platform::Platform& platform, const TimeDiffProfile& profile);
    ~TimeDiffApp() override;

    // Shows Form1. The calculators read no settings file.
    void start();
    bool hasExited() const { return exited_; }
    // Closes the archive and every window; ends the program.
    void exit();

    TimeDiffState& state() { return state_; }
    const TimeDiffProfile& profile() const { return profile_; }
    platform::Platform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return windows_; }

    // Chooses path as the archive (read-only). A file that cannot be opened
    // gets the file-error box and leaves no archive chosen.
    bool chooseArchive(const std::string& path, const QString& chosenName);
    void dropArchive();

    // Reads record 1 into HeaderBuffer: false when the archive holds none
    // (after "QUESTO ARCHIVIO E' VUOTO") or on a read error (after the
    // file-error box).
    bool readHeader();

    void fileError(const std::string& path, const std::string& reason);
    // Sets HelpFile and opens the help viewer.
    void mostraGuida(const std::string& helpFile);

signals:
    void exited();

private:
    void registerWindows();

    platform::Platform& platform_;
    const TimeDiffProfile& profile_;
    TimeDiffState state_;
    ui::WindowRegistry windows_;
    bool exited_ = false;
};

}  // namespace ondara::timediff
