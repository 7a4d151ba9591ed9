#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;

TEST(Form1Start, OpensDefaultArchive) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    EXPECT_NE(prog.window("Form1"), nullptr);
}
