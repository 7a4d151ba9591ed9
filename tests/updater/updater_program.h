// ondapasso run in-process: Form1 driven by object name, the dialogs and
// boxes answered by the scripted platform.
#pragma once

#include <string>

#include "support/harness.h"
#include "updater/updater_app.h"

namespace ondara::testing {

// Started at once: the updater's start cannot fail.
class UpdaterProgram : public AppDriver<updater::UpdaterApp> {
public:
    UpdaterProgram() { start(); }

    // FILE with both dialogs answered.
    void choose(const std::string& source, const std::string& target) {
        platform.answerFile(QString::fromStdString(source));
        platform.answerFile(QString::fromStdString(target));
        click("Form1", "FILE");
    }
};

}  // namespace ondara::testing
