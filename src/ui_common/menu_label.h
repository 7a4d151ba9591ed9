// A label used as a menu entry: click runs the entry; hovering shows a
// single-line border on the label under the mouse (HoverGroup).
#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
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
// lose theirs; moving over the background clears them all. With colours,
// every label keeps a single-line border and the hover sets backgrounds
// instead: `on` under the mouse, `off` for the others and after the
// background.
class HoverGroup : public QObject {
    Q_OBJECT
public:
    explicit HoverGroup(QObject* parent = nullptr) : QObject(parent) {}
    // Before the first add().
    void setColours(const QColor& on, const QColor& off);
    void add(MenuLabel* label);
    // Watches a background widget: hovering it clears every border.
    void addBackground(QWidget* background);
    void highlight(MenuLabel* label);  // nullptr clears all
    MenuLabel* highlighted() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(MenuLabel* label, bool on);

    QList<QPointer<MenuLabel>> labels_;
    QPointer<MenuLabel> current_;
    bool coloured_ = false;
    QColor on_, off_;
};

}  // namespace ondara::ui
