/*
 * Shows the arrival order of one race as pages of text rows. makeList scans the archive once,
 * sorts the boats and leaves their keys, record numbers and times in the shared HandicapState
 * arrays. The paged list then calls drawRow for a row, which takes the record number from those
 * arrays and reads the boat again. The order therefore stays as it was made, while the text of a
 * row follows the record on disk.
 */
#include "handicap/arrivals/form10.h"

#include "archive/boat_scan.h"
#include "handicap/arrivals/arrival_entry.h"
#include "handicap/arrivals/list_of_times.h"

namespace ondara::handicap {

Form10::Form10(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form10")) {
    setWindowTitle(QStringLiteral("LISTA  ARRIVI"));
    ui::PagedListSetup setup;
    setup.rowsPerPage = ArrivalRowsPerPage;
    setup.firstPageBlankLines = app.profile().arrivals.firstPageBlankLines;
    setup.laterPageBlankLines = 4;
    setup.columns = 50;
    setup.headings = {{QStringLiteral("Label1"), QStringLiteral(" N. VELICO"), 4},
                      {QStringLiteral("Label2"), QStringLiteral("  ARRIVO"), 22},
                      {QStringLiteral("Label3"), QStringLiteral(" NOTE"), 39}};
    setup.endSeenAfterRow = true;
    list_ = new ui::PagedList(this, setup, [this] { close(); });
}

void Form10::makeList(int race) {
    HandicapApp& a = app();
    // drawRow indexes the boat's race arrays with race_ unchecked, so a bad number has to stop
    // here, before race_ is set and any row can be drawn.
    if (!validRace(race)) {
        a.platform().inform(QStringLiteral("ERRORE NUMERO REGATA"));
        close();
        return;
    }
    race_ = race;
    HandicapState& s = a.state();
    std::vector<ArrivalLine> lines = collectArrivals(scanBoats(s.archive, a.profile().cut), race);
    sortArrivals(lines);
    s.ArrivalCount = static_cast<int>(lines.size());
    for (int i = 0; i < s.ArrivalCount; ++i) {
        // The state arrays are filled from slot 1 while lines starts at 0: three boats fill slots
        // 1 to 3, and EndKey goes into slot 4 if the array reaches that far.
        s.ArrivalKeys[i + 1] = lines[i].key;
        s.ArrivalRecNos[i + 1] = static_cast<std::int16_t>(lines[i].recNo);
        s.ArrivalTimes[i + 1] = lines[i].time;
    }
    if (s.ArrivalCount + 1 < static_cast<int>(s.ArrivalKeys.size())) s.ArrivalKeys[s.ArrivalCount + 1] = EndKey;

    list_->setRows(s.ArrivalCount, [this](ui::ReportPage& page, int line, bool first) { drawRow(page, line, first); });
    list_->firstPage();
}

void Form10::drawRow(ui::ReportPage& page, int line, bool firstPage) {
    HandicapApp& a = app();
    BoatRec b(a.profile().cut);
    // A record that can't be read leaves without text or endLine, so it adds nothing to the page
    // although it still counts in ArrivalCount.
    if (!a.readBoat(a.state().ArrivalRecNos[line], b)) return;
    page.tabColumn(5).text(b.nation + " " + b.sailNumber);
    page.tabColumn(23).text(arrivalTimeText(b, race_));
    page.tabColumn(firstPage ? 40 : 42).text(b.raceNote[race_]).endLine();
}

}  // namespace ondara::handicap
