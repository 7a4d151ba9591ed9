// What the handicap scorers give the shared Form21 and Form22.
#pragma once

#include "ui_common/entry_windows.h"

namespace ondara::handicap {

class HandicapApp;

ui::EntryChooserSetup form21Setup(HandicapApp& app);
ui::RaceNumberSetup form22Setup(HandicapApp& app);

}  // namespace ondara::handicap
