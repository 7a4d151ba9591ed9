// The window of a participant list on screen: the list drawn as text on
// the window's own surface in a small bold face, the title label over the
// empty lines the pages begin with, and the buttons in one row under it.
#pragma once

#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <functional>
#include <vector>

#include "ui_common/report_surface.h"

namespace ondara::ui {

struct ListWindowShape {
    int columns = 0;     // the longest line, in characters
    int lines = 0;       // the lines of the longest page
    int titleLines = 0;  // the empty lines the title stands over
    QString title;       // Label1
};

struct ListWindowButton {
    QString name, caption;
    std::function<void()> click;
};

struct ListWindowParts {
    ReportSurface* surface = nullptr;
    std::vector<QPushButton*> buttons;  // in the order given
};

// The four buttons of a participant list: OK61 "pag. AVANTI", OK62
// "pag. INDIETRO", OK64 "STAMPA", OK63 "ESCI", in that row.
std::vector<ListWindowButton> participantListButtons(std::function<void()> next, std::function<void()> first,
                                                     std::function<void()> print, std::function<void()> exit);

// Builds the surface, Label1 and the buttons under bar and fixes the size.
ListWindowParts buildListWindow(QWidget* window, QMenuBar* bar, const ListWindowShape& shape,
                                const std::vector<ListWindowButton>& buttons);

}  // namespace ondara::ui
