#include "handicap/handicap_main.h"

#include "handicap/handicap_app.h"
#include "platform/qt_platform.h"
#include "ui_common/program_main.h"

namespace ondara::handicap {

namespace {

class HandicapProgramApp : public ui::ProgramApp {
public:
    HandicapProgramApp(platform::Platform& platform, const Profile& profile) : app_(platform, profile) {}

    bool start() override { return app_.start(); }
    int exitCode() const override { return app_.exitCode(); }
    void onExit(std::function<void(int)> handler) override {
        QObject::connect(&app_, &HandicapApp::exited, &app_, std::move(handler));
    }
    QString pdfFolder() override { return QString::fromStdString(app_.state().DataFolder + "stampe"); }
    QWidget* mainWindow() override { return app_.windows().find(QStringLiteral("Form1")); }

private:
    HandicapApp app_;
};

}  // namespace

int runHandicapProgram(int argc, char* argv[], const Profile& profile) {
    return ui::runProgram(argc, argv, profile.programName, [&profile](platform::QtPlatform& platform) {
        return std::make_unique<HandicapProgramApp>(platform, profile);
    });
}

}  // namespace ondara::handicap
