// Small builders shared by the two event windows.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

namespace ondara::handicap {

// A box of `width` typed characters, named as the window layout names it.
QLineEdit* eventBox(QWidget* parent, const QString& name, int width);
QRadioButton* eventOption(QGroupBox* frame, const QString& name, const QString& caption);
QPushButton* eventButton(QWidget* parent, const QString& name, const QString& caption);
// Text of a box as the archive's 8-bit text.
std::string boxText(const QLineEdit* box);
// True when a box shows nothing but blanks.
bool boxBlank(const QLineEdit* box);

}  // namespace ondara::handicap
