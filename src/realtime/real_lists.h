// reale's participant lists: the list in key order (ListKeys, ListRecNos)
// shown page by page in Form6, printed or written as "webeld.txt"
// (StampaElencoReale), and the blank arrival sheet.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "realtime/real_scan.h"
#include "realtime/real_standings.h"
#include "ui_common/report_page.h"

namespace ondara::realtime {

// The key of the slot after the last boat (never compared: the list ends
// by count, so a key above it is listed too).
const char* const ListEndKey = "ZZZ999999";

// ListKeys and ListRecNos in parallel, one slot per live boat, in key order.
struct ParticipantList {
    std::vector<std::string> keys;
    std::vector<int> recNos;
    int size() const { return static_cast<int>(keys.size()); }
};

// The exchange sort of the list: for p, for every q before it, slots p and
// q change places when key(p) <= key(q), bytes compared unsigned.
void sortListSlots(ParticipantList& list);

struct ListBuild {
    ParticipantList list;
    bool damaged = false;  // no end marker within records 2..200
    bool readFailed = false;
    std::string error;  // the system's reason after a read error
    bool failed() const { return readFailed; }
};
// The live boats of the open archive, sorted.
ListBuild buildParticipantList(const RecordFile& archive);

// Form6's page: 22 rows from slot `cursor` (0-based) on; the cursor moves
// past the rows drawn. atEnd once the slot after the last boat is met, so a
// list of exactly 22 shows an empty page before AVANTI turns off.
constexpr int ListPageRows = 22;
struct ListPageDrawn {
    int rows = 0;
    bool atEnd = false;
};
// rows reads a slot's boat by its record number; false stops the page.
ListPageDrawn drawListPage(ui::ReportPage& page, const ParticipantList& list, int& cursor,
                           const std::function<bool(int recNo, RealBoatRec& out)>& read);

const char* const RealListWebFile = "webeld.txt";

// StampaElencoReale over a built list: record 1, then every slot read by
// its record number, printed or written. Nothing is begun on an empty
// archive; a read failure drops the output.
RealReportResult stampaElencoReale(platform::Platform& platform, const RecordFile& archive,
                                   const ParticipantList& list, const RealReportRequest& request);

QString arrivalSheetDamaged();  // "ERRORE FILE BARCHE"

// The blank arrival sheet (Form7's Label2): the job is begun and the boats
// read whole before a line is printed; a damaged archive prints nothing.
RealReportResult realArrivalSheet(platform::Platform& platform, const RecordFile& archive);

}  // namespace ondara::realtime
