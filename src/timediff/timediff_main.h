// The main() of a time-difference calculator: ondaritardo and ondadistacco
// differ only in the profile they pass.
#pragma once

#include "timediff/profile.h"

namespace ondara::timediff {

int runTimeDiffProgram(int argc, char* argv[], const TimeDiffProfile& profile);

}  // namespace ondara::timediff
