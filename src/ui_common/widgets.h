// Builders for the controls that every window makes: each one named as the
// window's layout names it, with its caption, typed width and handler.
//
//   outer->setMenuBar(ui::helpMenuBar(this, "aiut3", &Form3::aiut3_Click));
//   OK31 = ui::button(this, "OK31", "OK", this, &Form3::OK31_Click);
//   TXTGRUPPO = ui::lineEdit(this, "TXTGRUPPO", 1);
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <string>

namespace ondara::ui {

// The window's menu bar, named "menuBar"; the caller sets it on the layout.
QMenuBar* menuBar(QWidget* window);

// An entry of a menu or menu bar; the one without a handler does nothing.
QAction* menuAction(QWidget* owner, const QString& name, const QString& caption);
template <class R>
QAction* menuAction(QWidget* owner, const QString& name, const QString& caption, R* receiver, void (R::*slot)()) {
    QAction* a = menuAction(owner, name, caption);
    QObject::connect(a, &QAction::triggered, receiver, slot);
    return a;
}

// A menu bar that holds the help entry alone.
template <class W>
QMenuBar* helpMenuBar(W* window, const QString& name, void (W::*slot)(),
                      const QString& caption = QStringLiteral("&Aiuto")) {
    QMenuBar* bar = menuBar(window);
    menuAction(bar, name, caption, window, slot);
    return bar;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
template <class R>
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, R* receiver, void (R::*slot)()) {
    QPushButton* b = button(parent, name, caption);
    QObject::connect(b, &QPushButton::clicked, receiver, slot);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text);

// A small window made at least as wide as its caption in a title bar
// (bold, with the window's buttons), so the caption is not cut; at most
// 640 pixels, for a caption that ends in a long path.
void fitCaption(QWidget* window);

// The width a box needs to show `characters` capital letters whole.
int widthForCapitals(const QLineEdit* box, int characters);

// A box that takes `width` typed characters (ui::setTypedWidth) and is as
// wide as they are; short boxes keep that size, long ones may grow. Width
// 0: no limit and no size of its own (a box that only shows).
QLineEdit* lineEdit(QWidget* parent, const QString& name, int width);

// An option placed in its parent's layout (a column is made when the
// parent has none yet).
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);
template <class R>
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, R* receiver, void (R::*slot)()) {
    QRadioButton* b = option(parent, name, caption);
    QObject::connect(b, &QRadioButton::clicked, receiver, slot);
    return b;
}

// A check box placed in its parent's layout, like an option.
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption);

// The object name of element `index` of a control array: "Text11(3)".
QString elementName(const char* array, int index);

// Text of a box as the archive's 8-bit text.
std::string boxText(const QLineEdit* box);
// True when a box shows nothing but blanks.
bool boxBlank(const QLineEdit* box);

}  // namespace ondara::ui
