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

#include <string>

#include "support/harness.h"
#include "support/report_checks.h"
#include "timediff/timediff_app.h"

namespace ondara::testing {

// The folder is made current before the calculator is made and given back
// after it is gone.
class TimeDiffProgram : private CurrentFolder, public AppDriver<timediff::TimeDiffApp> {
public:
    explicit TimeDiffProgram(const std::string& folder,
                             const timediff::TimeDiffProfile& profile = timediff::TimeDiffProfile::timeOnTime());

    // File, with the open dialog answered by path.
    void chooseArchive(const std::string& path);
};

}  // namespace ondara::testing
