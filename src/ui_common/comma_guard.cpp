#include "ui_common/comma_guard.h"

namespace ondara::ui {

void controllaVirgola(QLineEdit* box, platform::Platform& platform, const QString& message) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, &platform, message](const QString& text) {
        if (!text.contains(',')) return;
        box->clear();
        platform.inform(message);
    });
}

}  // namespace ondara::ui
