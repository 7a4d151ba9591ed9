// Texts, columns and layout of the participant lists (Form7, Form6, the
// printed list and the arrival sheet) that differ between the two builds.
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "ui_common/report_page.h"

namespace ondara::handicap {

enum class Build;

struct ListTexts {
    // -- list menu Form7
    // Buttons: SSCommand1..3 carry the actions beside two caption labels.
    // LabelEntries: the three labels are the menu entries themselves.
    enum class MenuLayout { Buttons, LabelEntries };
    MenuLayout menuLayout = MenuLayout::Buttons;
    QString menuCaption;              // "  STAMPA   ELENCO"
    QString menuLabel1, menuLabel2;   // " STAMPA ELENCO COMPLETO", " STAMPA ELENCO PER ARRIVI"
    QString menuExitLabel;            // the exit entry when the labels are the entries
    // LabelEntries: background of the entry under the mouse, of the others.
    QColor menuHoverOn, menuHoverOff{0xC0, 0xC0, 0xC0};
    std::string menuHelp;             // GUIDA7.TXT
    // The control that runs entry n (1 to 3) in this layout.
    QString menuEntryName(int n) const;

    // -- screen list Form6
    std::string screenHelp;           // GUIDA6.TXT
    int screenEmptyLines = 8;
    std::vector<ui::ColumnTitle> screenTitles;
    // Dashes under the titles: drawn from the list menu, by "pag. AVANTI",
    // by "pag. INDIETRO".
    int dashesFromMenu = 147, dashesNext = 146, dashesFirst = 142;
    int screenClubColumn = 85;
    int screenRatingColumn = 94;
    int screenBsfColumn = 100;  // 0: no equivalent column

    // -- printed list
    double clubLineStep = 2;     // size of the club and event line, over the print font
    bool eventFirst = false;     // the event from column 1 and the club at clubColumn
    int clubColumn = 60;
    std::vector<ui::ColumnTitle> printTitles;
    int printRatingColumn = 111;
    int printBsfColumn = 120;    // 0: no equivalent column

    static ListTexts forBuild(Build build);
};

}  // namespace ondara::handicap
