// The frame of a scorer's main window: "MENU  PRINCIPALE" with its title
// label Label10, the archive line Label13, a column of menu labels with the
// border hover, and the background picture Image1 that clears the hover.
#pragma once

#include <QLabel>
#include <QList>
#include <QMenuBar>

#include "ui_common/menu_label.h"

namespace ondara::ui {

struct MainMenuEntry {
    QString name;     // object name ("Label1")
    QString caption;
};

struct MainMenuFrame {
    QLabel* label13 = nullptr;
    HoverGroup* hover = nullptr;
    QList<MenuLabel*> labels;  // in the order of the entries
};

// Lays the frame out on window below its menu bar.
MainMenuFrame buildMainMenu(QWidget* window, QMenuBar* bar, const QString& frameTitle, const QString& label13,
                            const QList<MainMenuEntry>& entries);

}  // namespace ondara::ui
