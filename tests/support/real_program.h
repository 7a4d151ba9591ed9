// Runs reale in-process against a TempInstall (its data folder reale/).
//
//   TempInstall inst;
//   writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {boat});
//   RealProgram prog(inst);
//   ASSERT_TRUE(prog.start());
//   prog.click("Form1", "Label1");
#pragma once

#include "realtime/real_app.h"
#include "support/harness.h"

namespace ondara::testing {

// reale's data folder in the install, ending with "/", and a file in it.
std::string realFolder(const TempInstall& install);
std::string realPath(const TempInstall& install, const std::string& name);

class RealProgram : public AppDriver<realtime::RealApp> {
public:
    // The install is the one the settings file names (TempInstall).
    explicit RealProgram(TempInstall&) {}
};

}  // namespace ondara::testing
