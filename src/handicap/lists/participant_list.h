// The participant lists: the on-screen pages (ParticipantListPage), the
// printed list (StampaElenco) and the blank arrival sheet
// (ArrivalSheetPrint). Every list walks the boats with the bounded scan:
// records 2 to 200, up to the end marker or the first record the file
// lacks; deleted boats are never listed.
#pragma once

#include <string>
#include <vector>

#include "archive/boat_scan.h"
#include "archive/records.h"
#include "handicap/lists/list_texts.h"
#include "ui_common/report_page.h"

namespace ondara::handicap {

class HandicapApp;

constexpr int ListLastGroup = 9;
constexpr int ListFirstPageRows = 22;  // the first page drawn from the list menu
constexpr int ListPageRows = 23;       // pages drawn by "pag. AVANTI" and "pag. INDIETRO"

// Where the next screen page goes on: ListGroup and the record within it.
struct ListCursor {
    int group = 0;   // ListGroup
    int recPos = 2;  // the window's own record cursor, never the program-wide RecPos
};

struct ListPage {
    std::vector<const ScannedBoat*> rows;
    // The end of the boats was met in the last group: no page follows.
    bool atEnd = false;
};

// ParticipantListPage: the boats of the groups cursor.group..9, each group in record order,
// from record cursor.recPos on, until the page holds `rows` lines; the
// cursor moves past the last boat drawn. The rows point into scan.
ListPage participantListPage(const BoatScan& scan, ListCursor& cursor, int rows);

// The titles and the dash line of a screen page, then its boat lines.
void drawListHead(ui::ReportPage& page, const ListTexts& t, int dashes);
void drawListLine(ui::ReportPage& page, const ListTexts& t, const BoatRec& b);

// StampaElenco. True when the list was printed (Form6 is then closed);
// false after a message, with nothing printed.
bool stampaElenco(HandicapApp& app);

// The blank arrival sheet, in "COURIER NEW" whatever the print font.
// Nothing is printed when it cannot be whole.
bool arrivalSheetPrint(HandicapApp& app);

}  // namespace ondara::handicap
