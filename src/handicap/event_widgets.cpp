/*
 * Builds named, ready-sized Qt widgets and reads boxes back as archive text.
 */
#include "handicap/event_widgets.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "ui_common/typed_width.h"

namespace ondara::handicap {

QLineEdit* eventBox(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    ui::setTypedWidth(box, width);
    const QFontMetrics fm(box->font());
    // Room for the typed width plus three average characters, capped at 33: width 50 gets the same
    // minimum as width 30.
    box->setMinimumWidth(fm.averageCharWidth() * (qMin(width, 30) + 3));
    // Short boxes keep their size; a stored date wider than its typed width still fits.
    if (width <= 10) box->setMaximumWidth(fm.averageCharWidth() * (qMax(width, 3) + 5));
    return box;
}

QRadioButton* eventOption(QGroupBox* frame, const QString& name, const QString& caption) {
    auto* b = new QRadioButton(caption, frame);
    b->setObjectName(name);
    // The first option creates the frame's layout; later ones are stacked below it.
    if (!frame->layout()) new QVBoxLayout(frame);
    frame->layout()->addWidget(b);
    return b;
}

QPushButton* eventButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // In a dialog, Enter could otherwise press an auto-default button.
    b->setAutoDefault(false);
    return b;
}

std::string boxText(const QLineEdit* box) { return toCp1252(box->text()); }

// Trims a copy only, so boxText still returns the surrounding blanks.
bool boxBlank(const QLineEdit* box) { return box->text().trimmed().isEmpty(); }

}  // namespace ondara::handicap
