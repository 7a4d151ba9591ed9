// ondaporta, the launcher: the install folder and the window that starts
// every other program from its own folder.
#pragma once

#include <QObject>
#include <string>

#include "platform/platform.h"
#include "ui_common/program_main.h"
#include "ui_common/window_registry.h"

namespace ondara::launcher {

struct LauncherState {
    std::string InstallFolder;  // as read from the settings file
    std::string ProgramFolder;  // the folder of the last program started
};

class LauncherApp : public QObject, public ui::ProgramApp {
    Q_OBJECT
public:
    explicit LauncherApp(platform::Platform& platform);
    ~LauncherApp() override;

    // Reads the settings file and shows Form1; false (after its message)
    // when the file cannot be read.
    bool start() override;
    int exitCode() const override { return exitCode_; }
    void exit(int code = 0);
    bool hasExited() const { return exited_; }

    // Starts the program of a label (Label1..Label6) from its folder.
    void launch(const std::string& label);

    LauncherState& state() { return state_; }
    platform::Platform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return windows_; }

    // The start routine's view of the program.
    void onExit(std::function<void(int)> handler) override {
        connect(this, &LauncherApp::exited, this, std::move(handler));
    }
    QString pdfFolder() override { return {}; }  // it prints nothing
    QWidget* mainWindow() override { return windows_.find(QStringLiteral("Form1")); }

signals:
    void exited(int code);

private:
    platform::Platform& platform_;
    LauncherState state_;
    ui::WindowRegistry windows_;
    int exitCode_ = 0;
    bool exited_ = false;
};

}  // namespace ondara::launcher
