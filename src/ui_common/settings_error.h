// The install folder as a program reads it at its start, and the box that
// ends a program whose settings file cannot be read.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace ondara::ui {

void showSettingsError(platform::Platform& platform, const std::string& settingsPath);

// The install folder from the settings file; when it cannot be read, the
// box above has been shown and the program is to end.
std::optional<std::string> readInstallFolder(platform::Platform& platform);

}  // namespace ondara::ui
