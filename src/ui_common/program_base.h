// The application object of a program whose windows live in one registry
// and that ends with its main window Form1: exit, exit status and the start
// routine's view of it. Every program's application object derives from it.
#pragma once

#include <QObject>

#include "platform/platform.h"
#include "ui_common/program_main.h"
#include "ui_common/window_registry.h"

namespace ondara::ui {

class ProgramBase : public QObject, public ProgramApp {
    Q_OBJECT
public:
    explicit ProgramBase(platform::Platform& platform) : platform_(platform) {}
    ~ProgramBase() override;

    // Closes every window and says so once through exited().
    void exit(int code = 0);
    bool hasExited() const { return exited_; }
    int exitCode() const override { return exitCode_; }

    void onExit(std::function<void(int)> handler) override;
    QString pdfFolder() override { return {}; }
    QWidget* mainWindow() override { return windows_.find(QStringLiteral("Form1")); }

    platform::Platform& platform() { return platform_; }
    WindowRegistry& windows() { return windows_; }

signals:
    void exited(int code);

protected:
    void setExitCode(int code) { exitCode_ = code; }
    // Runs once at exit, after the windows closed and before exited().
    virtual void aboutToExit() {}
    // Closes and deletes the open windows. A program whose windows reach its
    // own state in their close handlers calls it from its destructor, while
    // that state is still there.
    void deleteWindows();
    platform::Platform& platform_;
    WindowRegistry windows_;

private:
    int exitCode_ = 0;
    bool exiting_ = false;
    bool exited_ = false;
};

}  // namespace ondara::ui
