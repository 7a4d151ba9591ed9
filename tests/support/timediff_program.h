// Runs a time-difference calculator in-process, in a folder of its own
// that is the current folder for as long as the driver lives (the
// calculators open their archives and help texts there).
//
//   TimeDiffProgram prog(inst.root(), TimeDiffProfile::timeOnDistance());
//   prog.start();
//   prog.chooseArchive(path);                 // File, with the dialog answered
//   prog.type("Form1", "MIGLIAI", "10");
//   prog.click("Form1", "check3d2");
//   prog.platform.answer(Answer::Ok);         // the all-boats question
//   prog.click("Form1", "CALCOLA");
#pragma once

#include <memory>
#include <string>

#include "support/harness.h"
#include "timediff/timediff_app.h"

namespace ondara::testing {

class TimeDiffProgram : public ProgramDriver {
public:
    explicit TimeDiffProgram(const std::string& folder,
                             const timediff::TimeDiffProfile& profile = timediff::TimeDiffProfile::timeOnTime());
    ~TimeDiffProgram() override;

    void start() { app_->start(); }
    timediff::TimeDiffApp& app() { return *app_; }
    timediff::TimeDiffState& state() { return app_->state(); }
    ui::WindowRegistry& registry() const override { return app_->windows(); }

    // File, with the open dialog answered by path.
    void chooseArchive(const std::string& path);

private:
    QString oldFolder_;
    std::unique_ptr<timediff::TimeDiffApp> app_;
};

}  // namespace ondara::testing
