/*
 * Holds the differences between the two builds as data, so that the menu, the screen list and the
 * printed list read fields instead of testing the build. forBuild() starts from the struct's
 * defaults and sets the fields of one build over them. Titles and value columns are separate
 * fields and have to be changed together.
 */
#include "handicap/lists/list_texts.h"

#include "handicap/profile.h"

namespace ondara::handicap {

// Entry 2 is "Label2" in the label layout and "SSCommand2" in the button layout, where the label
// names belong to the captions beside the buttons.
QString ListTexts::menuEntryName(int n) const {
    return (menuLayout == MenuLayout::LabelEntries ? QStringLiteral("Label%1") : QStringLiteral("SSCommand%1")).arg(n);
}

ListTexts ListTexts::forBuild(Build build) {
    ListTexts t;
    // A build other than TimeOnDistance takes the else branch.
    if (build == Build::TimeOnDistance) {
        t.menuLayout = MenuLayout::LabelEntries;
        t.menuCaption = QStringLiteral("STAMPA   ELENCO");
        t.menuLabel1 = QStringLiteral("    STAMPA ELENCO COMPLETO");
        t.menuLabel2 = QStringLiteral(" STAMPA ELENCO PER ARRIVI");
        t.menuExitLabel = QStringLiteral("  ESCI");
        t.menuHoverOn = QColor(0xC0, 0xFF, 0xC0);  // &H00C0FFC0
        t.menuHelp = "GUIDAD7.TXT";
        t.screenHelp = "GUIDAD6.TXT";
        t.screenEmptyLines = 7;
        t.screenTitles = {{1, "Num. Vel."},  {13, "Gr"},      {18, "Tipo"},        {33, "Nome Yacht"},
                          {58, "Nome Skipper/Timoniere"}, {85, "Circolo"}, {94, "BSF/GPH-ILC"}};
        t.dashesFromMenu = t.dashesNext = t.dashesFirst = 151;
        t.screenClubColumn = 85;
        // The values stand two columns in from their title, 96 against 94; the printed list does
        // the same with 112 against 110.
        t.screenRatingColumn = 96;
        // Goes with screenTitles above, which has no separate title for the equivalent in this
        // build.
        t.screenBsfColumn = 0;
        t.clubLineStep = 3;
        t.eventFirst = true;
        // Read only when eventFirst is set, so the other branch leaves it at its default.
        t.clubColumn = 60;
        t.printTitles = {{2, "N.Vel."},       {13, "Grup"},     {20, "Nome  Yacht"}, {50, "Tipo"},
                         {70, "Nome Skipper"}, {100, "Circolo"}, {110, "BSF/GPH-ILC"}};
        t.printRatingColumn = 112;
        t.printBsfColumn = 0;
    } else {
        t.menuLayout = MenuLayout::Buttons;
        t.menuCaption = QStringLiteral("  STAMPA   ELENCO");
        t.menuLabel1 = QStringLiteral(" STAMPA ELENCO COMPLETO");
        t.menuLabel2 = QStringLiteral(" STAMPA ELENCO PER ARRIVI");
        t.menuExitLabel = QStringLiteral("ESCI");
        t.menuHelp = "GUIDA7.TXT";
        t.screenHelp = "GUIDA6.TXT";
        t.screenEmptyLines = 8;
        t.screenTitles = {{1, "NUM. VEL."},       {12, "GRUP"},    {19, " TIPO"}, {33, " NOME YACHT"},
                          {58, " NOME SKIPPER"}, {83, "CIRCOLO"}, {94, "TCC"},   {100, "BSF"}};
        // Form6 takes its width from the longest of the three counts, 147 here.
        t.dashesFromMenu = 147;
        t.dashesNext = 146;
        t.dashesFirst = 142;
        t.screenClubColumn = 85;
        t.screenRatingColumn = 94;
        t.screenBsfColumn = 100;
        t.clubLineStep = 2;
        t.eventFirst = false;
        t.printTitles = {{2, "N.Vel."},       {13, "Grup"},     {20, "Nome  Yacht"}, {50, "Tipo"},
                         {70, "Nome Skipper"}, {100, "Circolo"}, {111, "TCC"},        {120, "BSF"}};
        t.printRatingColumn = 111;
        t.printBsfColumn = 120;
    }
    return t;
}

}  // namespace ondara::handicap
