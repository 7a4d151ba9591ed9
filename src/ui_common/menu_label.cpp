/*
 * Provides clickable labels and the highlight that follows the mouse among them. A label reports
 * hovering by signal, and the group then repaints all its labels so that at most one is marked. A
 * watched background clears the mark through an event filter. The mark is either a box frame or a
 * palette colour, chosen by whether colours were set.
 */
#include "ui_common/menu_label.h"

#include <QEvent>
#include <QMouseEvent>

namespace ondara::ui {

MenuLabel::MenuLabel(const QString& objectName, const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setObjectName(objectName);
    // Without tracking, move events arrive only while a button is held down.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::NoFrame);
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Releasing the button outside the label cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}

void MenuLabel::mouseMoveEvent(QMouseEvent* e) {
    emit hovered();
    // Taken here: passed on, it would reach the background and clear the border.
    e->accept();
}

void MenuLabel::enterEvent(QEnterEvent* e) {
    emit hovered();
    QLabel::enterEvent(e);
}

void HoverGroup::useColours(QPalette::ColorRole role, const QColor& on, const QColor& off) {
    colours_ = true;
    role_ = role;
    on_ = on;
    off_ = off;
    // Labels added earlier are repainted at once, keeping the current highlight. The pointers are
    // guarded, so a deleted label reads as null and is skipped.
    for (auto& l : labels_)
        if (l) paint(l, l == current_);
}

void HoverGroup::paint(MenuLabel* label, bool on) {
    if (colours_) {
        // The Window colour shows only on a widget that fills its background.
        if (role_ == QPalette::Window) label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(role_, on ? on_ : off_);
        label->setPalette(pal);
        return;
    }
    label->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
    label->setLineWidth(1);
}

void HoverGroup::add(MenuLabel* label) {
    labels_.append(label);
    // Gives a label added after useColours its "off" colour before any hover.
    if (colours_) paint(label, false);
    connect(label, &MenuLabel::hovered, this, [this, label] { highlight(label); });
}

void HoverGroup::addBackground(QWidget* background) {
    background->setMouseTracking(true);
    background->installEventFilter(this);
}

void HoverGroup::highlight(MenuLabel* label) {
    current_ = label;
    for (auto& l : labels_)
        if (l) paint(l, l == label);
}

bool HoverGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        // Only the background itself, not a label lying on it.
        bool onLabel = false;
        for (auto& l : labels_)
            if (l && l == watched) onLabel = true;
        if (!onLabel) highlight(nullptr);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ondara::ui
