// reale's final of two heats: each boat's series total stored in the
// heat-1 archive added to that of the heat-2 archive, ranked and printed
// or written as "web2md.txt". The heat archives are only read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive/heat_archive.h"
#include "archive/standings.h"
#include "realtime/real_scan.h"
#include "realtime/real_standings.h"
#include "ui_common/heat_choice.h"

namespace ondara::realtime {

// One heat archive, opened read-only: its record 1 into a header of its
// own and, when asked, its live boats. A heat without end marker gives the
// boats read up to the end of the file or record 200.
struct RealHeat {
    using Status = HeatRecords::Status;  // Empty: no record 1
    static constexpr Status Ok = HeatRecords::Ok, Empty = HeatRecords::Empty, Failed = HeatRecords::Failed;
    Status status = Failed;
    std::string error;  // the system's reason when Failed
    RealEventHeader header;
    std::vector<RealScannedBoat> boats;
};
RealHeat readRealHeat(const std::string& path, bool withBoats);
// Record 1 of a heat chosen in Form17's File menu.
ui::HeatProbe realHeatProbe(const std::string& path);

// The boats of a heat as the final takes them: key, the first 17
// characters of the hull name, totalPoints.
std::vector<HeatBoat> realHeatBoats(const std::vector<RealScannedBoat>& boats);

struct RealFinalLine {
    FinalRow row;
    int place = 0;
};

// TwoHeatsTable: the union of both heats (no size limit), sorted by final
// total (high first only under HighPoint) and placed.
std::vector<RealFinalLine> computeRealFinal(const std::vector<HeatBoat>& heat1, const std::vector<HeatBoat>& heat2,
                                            std::int16_t scoringSystem);

// Title and column block of paper or file; paper: the rows' size in force.
void realFinalHead(ui::ReportPage& page, const RealEventHeader& h, const platform::FontChoice& printFont);
void realFinalRow(ui::ReportPage& page, const RealFinalLine& line);

const char* const RealFinalWebFile = "web2md.txt";

QString heatsNotChosen();  // "Non sono stati caricati i file delle 2 manche"
QString emptyDinghies();   // "L' archivio derive e' vuoto"

// The final (CM3D1) from the two heat paths. Title and sort direction come
// from the open archive's record 1, or from heat 2's when the open archive
// has none. Both heats are read whole before the output is begun.
RealReportResult twoHeatsFinalReale(platform::Platform& platform, const RecordFile& openArchive,
                                    const std::string& heat1Path, const std::string& heat2Path,
                                    const RealReportRequest& request);

}  // namespace ondara::realtime
