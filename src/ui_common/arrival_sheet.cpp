/*
 * Prints the blank arrival sheet in two stages, a heading in shrinking type and then the boat
 * rows, testing for a page break after each row.
 */
#include "ui_common/arrival_sheet.h"

namespace ondara::ui {

void printArrivalSheet(ReportPage& page, const ArrivalSheetLayout& layout, const std::vector<ArrivalSheetRow>& rows) {
    const platform::FontChoice sheet{QStringLiteral("COURIER NEW"), 24, false, false};
    page.printFontSetup(sheet);
    page.emptyLines(2);
    page.tabColumn(10).fittedText("ELENCO   PARTECIPANTI").endLine();
    page.tabColumn(13).text(std::string(15, '=')).endLine();
    // Steps count from the setup size of 24, not from the current size: -12 gives 12 points here,
    // and the later -4 gives 20.
    page.fontStep(12 - 24);
    if (layout.raceLines) layout.raceLines(page);
    page.tabColumn(4).text(std::string(85, '=')).endLine();
    page.emptyLines(1);
    page.fontStep(20 - 24);
    page.setPageHead([](ReportPage& p) { p.emptyLines(2); });
    page.startRows(linesPerPageFor(ReportKind::ArrivalSheet, RatingRule::TimeOnTime, sheet.size));
    for (const ArrivalSheetRow& r : rows) {
        page.tabColumn(1).text(r.key).tabColumn(layout.nameColumn).text(r.name);
        page.tabColumn(layout.timeColumn).text("________").endLine();
        page.pageBreakTestFirst();
    }
}

}  // namespace ondara::ui
