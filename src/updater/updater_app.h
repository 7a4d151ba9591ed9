// ondapasso, the archive updater: its state and its one window.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "ui_common/program_main.h"
#include "ui_common/window_registry.h"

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

class UpdaterApp : public QObject, public ui::ProgramApp {
    Q_OBJECT
public:
    explicit UpdaterApp(platform::Platform& platform);
    ~UpdaterApp() override;

    // Shows Form1, whose load reads the start folder; never fails.
    bool start() override;
    int exitCode() const override { return exitCode_; }
    void exit(int code = 0);
    bool hasExited() const { return exited_; }

    UpdaterState& state() { return state_; }
    platform::Platform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return windows_; }

    // The start routine's view of the program.
    void onExit(std::function<void(int)> handler) override {
        connect(this, &UpdaterApp::exited, this, std::move(handler));
    }
    QString pdfFolder() override { return {}; }  // it prints nothing
    QWidget* mainWindow() override { return windows_.find(QStringLiteral("Form1")); }

signals:
    void exited(int code);

private:
    platform::Platform& platform_;
    UpdaterState state_;
    ui::WindowRegistry windows_;
    int exitCode_ = 0;
    bool exited_ = false;
};

}  // namespace ondara::updater
