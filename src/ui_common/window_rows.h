// Rows that small windows of every scorer are made of: a prompt in a box
// with the box that answers it, a frame of check boxes, and the OK and
// ESCI buttons under them (OK the default).
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <utility>
#include <vector>

namespace ondara::ui {

// Label2 with a border, then the box of `width` typed characters.
QLineEdit* promptRow(QWidget* window, QBoxLayout* col, const QString& prompt, const QString& boxName, int width);

// The frame Frame3D1 holding one check box a line: (name, caption).
std::vector<QCheckBox*> checkFrame(QWidget* window, QBoxLayout* col, const QString& title,
                                   const std::vector<std::pair<const char*, const char*>>& boxes);

struct OkEsci {
    QPushButton* ok = nullptr;
    QPushButton* esci = nullptr;
};
OkEsci okEsciRow(QWidget* window, QBoxLayout* col, const QString& okName, const QString& esciName,
                 std::function<void()> ok, std::function<void()> esci);

}  // namespace ondara::ui
