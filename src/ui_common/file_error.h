// The one message box of every program for a file-system error: it names
// the file and, when known, the system's reason. Then it tells the
// platform's fileErrorShown.
#pragma once

#include <string>

#include "platform/platform.h"

namespace ondara::ui {

void showFileError(platform::Platform& platform, const std::string& path, const std::string& reason);

}  // namespace ondara::ui
