// ControllaVirgola: decimals are written with a point, so a decimal box
// refuses a comma the moment it appears (typed or pasted): the box is
// emptied and its own message is shown. Text set by the program is left
// alone.
#pragma once

#include <QLineEdit>

#include "platform/platform.h"

namespace ondara::ui {

void controllaVirgola(QLineEdit* box, platform::Platform& platform, const QString& message);

}  // namespace ondara::ui
