// A box's typed width limits typing only: a stored text longer than the
// width is shown whole, and the limit applies again once the text is no
// longer than the width (after the box has been emptied, for instance).
#pragma once

#include <QLineEdit>

namespace ondara::ui {

void setTypedWidth(QLineEdit* box, int width);
// Shows text whole, whatever the typed width.
void showStored(QLineEdit* box, const QString& text);

}  // namespace ondara::ui
