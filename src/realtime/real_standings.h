// reale's series standings with discards (ClassificaPuntiReale): each
// boat's race points added over the races run without its worst ones,
// "DNE  " races counted first; the boats ranked by total, each total
// stored as the boat's totalPoints, and the standings printed or written
// as "webptd.txt".
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "archive/standings.h"
#include "platform/platform.h"
#include "realtime/real_scan.h"
#include "ui_common/report_page.h"

namespace ondara::realtime {

constexpr int MaxDiscards = 14;

// The check of Form13's OK on the value typed (its leading number):
// above 14 or below 0 refused; else the number rounded half to even.
std::optional<int> acceptDiscards(const std::string& typed);
QString discardsRefused();  // "Il numero di scarti puo' essere al massimo 14"

TotalOrder realTotalOrder(std::int16_t scoringSystem);

// One boat's total over races 1..races leaving out `discards` of them:
// "DNE  " races first in race order, then the others best first.
double realSeriesTotal(const RealBoatRec& b, int races, int discards, TotalOrder order);

struct RealStandingsRow {
    int boat = 0;  // index into the boats given
    double total = 0;
    int place = 0;
};

// The boats in archive order totalled, sorted by the exchange sort and
// placed (equal totals share a place).
std::vector<RealStandingsRow> computeRealStandings(const std::vector<RealScannedBoat>& boats, int races,
                                                   int discards, std::int16_t scoringSystem);

// The title block and column block of paper or file; the rows follow
// through realStandingsRow. Paper: the font set up, the rows' size in
// force and the page head (the column block with the later-page columns)
// set.
void realStandingsHead(ui::ReportPage& page, const RealEventHeader& h, int discards,
                       const platform::FontChoice& printFont);
void realStandingsRow(ui::ReportPage& page, const RealBoatRec& b, int place, int races, double total);

enum class RealReportResult {
    Done,
    Empty,         // nothing to report on: no record 1, no heats chosen (its message shown)
    Damaged,       // "ARCHIVIO ROVINATO": nothing written, no output
    OutputFailed,  // the print job or the file could not be begun (shown)
    FileError,     // a read or write failed (shown, naming the file)
};

// "2^ MANCHE" for heat 2.
std::string realHeatText(const RealEventHeader& h);
// The event lines of the printed title blocks: eventName centred on
// eventColumn, an empty line, "CLASSE : " with the class and the club
// centred on column 52, the heat at heatColumn (0: never), an empty line.
void realPaperEventLines(ui::ReportPage& page, const RealEventHeader& h, int eventColumn, int heatColumn);
// The printed title block of the final and the list: the print font
// (size + sizeStep) in bold, an empty line, the event lines, the title at
// size + 8, then size + tableStep as bold as the print font and the column
// block.
struct RealPaperTitle {
    int sizeStep = 0;
    int eventColumn = 50;
    int heatColumn = 0;
    int titleColumn = 1;
    std::string title;
    int tableStep = -1;
};
void realPaperTitle(ui::ReportPage& page, const RealEventHeader& h, const platform::FontChoice& printFont,
                    const RealPaperTitle& t);
// Record 1 for a report: Done when read; Empty after "L' archivio barche
// e' vuoto", FileError after the file error.
RealReportResult readReportHeader(platform::Platform& platform, const RecordFile& archive, RealEventHeader& out);
// The first line of "webptd.txt" and "web2md.txt": club, event and class,
// the heat under them at column 32.
void realWebClubLine(ui::ReportPage& page, const RealEventHeader& h);

const char* const RealStandingsWebFile = "webptd.txt";


struct RealReportRequest {
    bool web = false;
    std::string webFolder;  // empty: the current folder
    platform::FontChoice printFont;
    // Called once the archive has been read whole and the output begun.
    std::function<void()> started;
};

// ClassificaPuntiReale over the open archive with the discards accepted.
// The output is begun before any total is written and dropped when the run
// stops; each record is written once, with only totalPoints changed.
// header receives record 1 as read.
RealReportResult classificaPuntiReale(platform::Platform& platform, RecordFile& archive, int discards,
                                      const RealReportRequest& request, RealEventHeader& header);

// The messages of the real-time reports.
QString realDamagedArchive();  // "ARCHIVIO ROVINATO"
QString realEmptyBoats();      // "L' archivio barche e' vuoto"

}  // namespace ondara::realtime
