#include "ui_common/comma_guard.h"

namespace ondara::ui {

void controllaVirgola(QLineEdit* box, platform::Platform& platform, const QString& message) {
    // Only what the user types or pastes: texts the program loads into the
    // box are shown as stored.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, &platform, message](const QString& text) {
        if (!text.contains(',')) return;
        box->clear();
        platform.inform(message);
    });
}

}  // namespace ondara::ui
