// ondapasso run in-process: Form1 driven by object name, the dialogs and
// boxes answered by the scripted platform.
#pragma once

#include <memory>

#include "support/harness.h"
#include "updater/updater_app.h"

namespace ondara::testing {

class UpdaterProgram : public ProgramDriver {
public:
    UpdaterProgram() : app_(std::make_unique<updater::UpdaterApp>(platform)) { app_->start(); }
    ui::WindowRegistry& registry() const override { return app_->windows(); }
    updater::UpdaterApp& app() { return *app_; }
    updater::UpdaterState& state() { return app_->state(); }

    // FILE with both dialogs answered.
    void choose(const std::string& source, const std::string& target) {
        platform.answerFile(QString::fromStdString(source));
        platform.answerFile(QString::fromStdString(target));
        click("Form1", "FILE");
    }

private:
    std::unique_ptr<updater::UpdaterApp> app_;
};

}  // namespace ondara::testing
