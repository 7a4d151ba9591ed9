// ondapasso, the archive updater: its state and its one window.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "ui_common/program_base.h"

namespace ondara::updater {

struct UpdaterState {
    std::string SourceName;  // file-system bytes; empty = not chosen
    std::string TargetName;
    std::int16_t RacFlag = 0;
    std::string StartDir;  // start folder of both dialogs, ends with "/"
    // The target dialog keeps the filter of the last source kind.
    QString targetFilter = QStringLiteral("*.CHS,*CHD,*.RAC");
    QString targetExtension;
};

class UpdaterApp : public ui::ProgramBase {
    Q_OBJECT
public:
    explicit UpdaterApp(platform::Platform& platform);

    // Shows Form1, whose load reads the start folder; never fails.
    bool start() override;

    UpdaterState& state() { return state_; }

private:
    UpdaterState state_;
};

}  // namespace ondara::updater
