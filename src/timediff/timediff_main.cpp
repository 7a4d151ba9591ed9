#include "timediff/timediff_main.h"

#include <QDir>

#include "platform/qt_platform.h"
#include "timediff/timediff_app.h"
#include "ui_common/program_main.h"

namespace ondara::timediff {

namespace {

class TimeDiffProgramApp : public ui::ProgramApp {
public:
    TimeDiffProgramApp(platform::Platform& platform, const TimeDiffProfile& profile) : app_(platform, profile) {}

    // No settings file, nothing that can fail: the window opens.
    bool start() override {
        app_.start();
        return true;
    }
    int exitCode() const override { return 0; }
    void onExit(std::function<void(int)> handler) override {
        QObject::connect(&app_, &TimeDiffApp::exited, &app_, [handler = std::move(handler)] { handler(0); });
    }
    // Everything is in the folder the program starts in.
    QString pdfFolder() override { return QDir::current().filePath(QStringLiteral("stampe")); }
    QWidget* mainWindow() override { return app_.windows().find(QStringLiteral("Form1")); }

private:
    TimeDiffApp app_;
};

}  // namespace

int runTimeDiffProgram(int argc, char* argv[], const TimeDiffProfile& profile) {
    return ui::runProgram(argc, argv, profile.programName, [&profile](platform::QtPlatform& platform) {
        return std::make_unique<TimeDiffProgramApp>(platform, profile);
    });
}

}  // namespace ondara::timediff
