// The box that ends a program whose settings file cannot be read.
#pragma once

#include <string>

#include "platform/platform.h"

namespace ondara::ui {

void showSettingsError(platform::Platform& platform, const std::string& settingsPath);

}  // namespace ondara::ui
