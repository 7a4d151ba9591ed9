// The application object of a time-difference calculator: owns the
// program-wide state, the chosen archive and the windows.
#pragma once

#include "platform/platform.h"
#include "timediff/profile.h"
#include "timediff/state.h"
#include "ui_common/program_base.h"

namespace ondara::timediff {

class TimeDiffApp : public ui::ProgramBase {
    Q_OBJECT
public:
    TimeDiffApp(platform::Platform& platform, const TimeDiffProfile& profile);
    ~TimeDiffApp() override;

    // Shows Form1. The calculators read no settings file: nothing can fail.
    bool start() override;
    // Everything is in the folder the program starts in.
    QString pdfFolder() override;

    TimeDiffState& state() { return state_; }
    const TimeDiffProfile& profile() const { return profile_; }

    // Chooses path as the archive (read-only). A file that cannot be opened
    // gets the file-error box and leaves no archive chosen.
    bool chooseArchive(const std::string& path, const QString& chosenName);
    void dropArchive();

    // Reads record 1 of the chosen archive into HeaderBuffer: false when no
    // archive is chosen (after the message that says to choose one), when it
    // holds none (after "QUESTO ARCHIVIO E' VUOTO") or on a read error (after
    // the file-error box).
    bool readHeader();

    void fileError(const std::string& path, const std::string& reason);
    // Sets HelpFile and opens the help viewer.
    void mostraGuida(const std::string& helpFile);

protected:
    // The archive is closed once the windows are.
    void aboutToExit() override;

private:
    void registerWindows();

    const TimeDiffProfile& profile_;
    TimeDiffState state_;
};

}  // namespace ondara::timediff
