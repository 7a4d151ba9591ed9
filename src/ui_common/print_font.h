// The print-font chooser shared by the scorers and the calculators.
#pragma once

#include "platform/platform.h"

namespace ondara::ui {

// Shows the font dialog and copies the confirmed choice into printFont.
// A cancelled dialog leaves printFont as it was. Returns true on a choice.
bool scegliCaratteriStampa(platform::Platform& platform, const QString& title, const platform::FontChoice& initial,
                           platform::FontChoice& printFont);

}  // namespace ondara::ui
