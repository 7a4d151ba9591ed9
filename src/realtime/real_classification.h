// The classification of one race of a real-time archive by the boats'
// order of arrival: StatusOrder for coded boats, the exchange sort, places
// and points by the event's scoring system, the points written back into
// each boat's record, and the report on paper or as "webcld<r>.txt".
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "archive/result_codes.h"
#include "platform/platform.h"
#include "ui_common/report_page.h"

namespace ondara::realtime {

// Sort values that stand for a code in the order (never stored).
constexpr int StatusOrderDnf = 777;  // DNF, DNS
constexpr int StatusOrderDnc = 888;  // DNC, and nothing entered
constexpr int StatusOrderDsq = 999;  // DSQ, DNE
int statusOrder(ResultCode code);    // code must not be None

// 2 LowPoint, 3 HighPoint; every other stored value scores as Olympic.
ScoringSystem realScoringOf(std::int16_t stored);

// The code a boat is classified by: its order's code, or DNC when nothing
// was entered; None for an arrival.
ResultCode classifiedOrderCode(const std::string& order);

// One row of the classification, in the order of the report.
struct RealRow {
    int boat = 0;          // index into the boats classified
    int recNo = 0;
    ResultCode code = ResultCode::None;
    double arrival = 0;    // the arrival value (0 for a coded boat)
    double place = 0;      // shown place S
    double running = 0;    // running place R, the arrival column of an arrival
    double points = 0;
};

struct RealClassification {
    CodeCounts counts;
    std::vector<RealRow> rows;
};

struct RealBoatAt {
    int recNo = 0;
    RealBoatRec rec;
};

// The whole computation over the live boats in archive order.
RealClassification classifyRealRace(const std::vector<RealBoatAt>& boats, int race, std::int16_t scoringSystem);

// The report's lines: the title block of paper or file, the column block
// and the rows. On paper the page is paged with LinesPerPage 48, or 63
// below size 11; the print font is set up here.
void writeRealRaceReport(ui::ReportPage& page, const RealEventHeader& header, int race,
                         const std::vector<RealBoatAt>& boats, const RealClassification& c,
                         const platform::FontChoice& printFont);

// "webcld3.txt" for race 3.
std::string realRaceWebFile(int race);

enum class RealRunResult {
    Done,
    Damaged,       // "ARCHIVIO ROVINATO": nothing written, printed or created
    OutputFailed,  // the print job or the file could not be begun (shown)
    FileError,     // a read or write of the archive failed (shown)
};

struct RealRunRequest {
    int race = 1;
    bool web = false;
    std::string webFolder;  // empty: the current folder
    platform::FontChoice printFont;
    // Called once the archive has been checked and the output begun,
    // before the records are read again (the banner).
    std::function<void()> started;
};

// ClassificaRegataReale over the open archive; messages and file errors
// are shown through platform.
RealRunResult classificaRegataReale(platform::Platform& platform, RecordFile& archive, const RealRunRequest& request);

}  // namespace ondara::realtime
