// The question before a race that already holds arrivals is entered again
// as a new race: its first entry will reset every boat's arrival for it.
#pragma once

#include "platform/platform.h"

namespace ondara::ui {

// Yes/No, warning icon, No the default; true for Yes.
bool confirmRaceRestart(platform::Platform& platform, int race);

}  // namespace ondara::ui
