/*
 * Keeps the typed width as a property on the box itself, apart from maxLength, which may be raised
 * for a longer stored text and is lowered again by the textChanged handler.
 */
#include "ui_common/typed_width.h"

#include <QVariant>

namespace ondara::ui {

namespace {
const char* const kWidth = "ondaraTypedWidth";

int typedWidthOf(const QLineEdit* box) {
    const QVariant v = box->property(kWidth);
    return v.isValid() ? v.toInt() : box->maxLength();
}
}  // namespace

void setTypedWidth(QLineEdit* box, int width) {
    box->setProperty(kWidth, width);
    box->setMaxLength(qMax(width, static_cast<int>(box->text().size())));
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const int width = typedWidthOf(box);
        // With width 8 and a stored text of 10, maxLength is 10; it stays so at 9 characters and
        // drops to 8 once the text has 8.
        if (box->maxLength() > width && text.size() <= width) {
            const int cursor = box->cursorPosition();
            box->setMaxLength(width);
            box->setCursorPosition(cursor);
        }
    });
}

void showStored(QLineEdit* box, const QString& text) {
    // The limit is raised before setText(), which would otherwise cut the text.
    box->setMaxLength(qMax(typedWidthOf(box), static_cast<int>(text.size())));
    box->setText(text);
}

}  // namespace ondara::ui
