// The main() of a handicap scorer: ondatempo and ondadist differ only in
// the profile they pass.
#pragma once

#include "handicap/profile.h"

namespace ondara::handicap {

int runHandicapProgram(int argc, char* argv[], const Profile& profile);

}  // namespace ondara::handicap
