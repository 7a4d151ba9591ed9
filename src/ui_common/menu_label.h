// A label used as a menu entry: click runs the entry; hovering shows a
// single-line border on the label under the mouse (HoverGroup).
#pragma once

#include <QLabel>
#include <QList>
#include <QPalette>
#include <QPointer>

namespace ondara::ui {

class MenuLabel : public QLabel {
    Q_OBJECT
public:
    explicit MenuLabel(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    // Runs the entry as a click of the mouse would.
    void click() { emit clicked(); }

signals:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
};

// Labels of one menu: the one under the mouse gets a border, the others
// lose theirs; moving over the background clears them all. Optional colours
// stand in for menus whose hover changes the text colour instead.
class HoverGroup : public QObject {
    Q_OBJECT
public:
    explicit HoverGroup(QObject* parent = nullptr) : QObject(parent) {}
    // Colours in place of the border: the label under the mouse gets `on`
    // in `role` (its background or its text), every other label `off`.
    void useColours(QPalette::ColorRole role, const QColor& on, const QColor& off);
    void add(MenuLabel* label);
    // Watches a background widget: hovering it clears every border.
    void addBackground(QWidget* background);
    void highlight(MenuLabel* label);  // nullptr clears all
    MenuLabel* highlighted() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(MenuLabel* label, bool on);

    QList<QPointer<MenuLabel>> labels_;
    QPointer<MenuLabel> current_;
    bool colours_ = false;
    QPalette::ColorRole role_ = QPalette::Window;
    QColor on_, off_;
};

}  // namespace ondara::ui
