// The final of two heats: each boat's series total of the heat-1 archive
// added to that of the heat-2 archive, general (generalTotal, "web2m.txt")
// or by groups (groupTotal, "web2mc.txt"). The heat archives are only read.
#pragma once

#include <string>
#include <vector>

#include "archive/boat_scan.h"
#include "archive/standings.h"
#include "handicap/series/classifica_punti.h"

namespace ondara::handicap {

class HandicapApp;

// One heat archive as read: its record 1 and its live boats.
struct HeatArchive {
    enum Status { Ok, Empty, Failed };  // Empty: no record 1
    Status status = Failed;
    std::string error;  // the system's reason when Failed
    EventHeader header;
    std::vector<ScannedBoat> boats;
};
// Opens path read-only and reads record 1, and the boats when asked.
HeatArchive readHeat(const std::string& path, BoatCut cut, bool withBoats);

// The boats of one heat as the final takes them: key, the name in 17
// characters, type, group and the stored total.
std::vector<HeatBoat> heatBoats(const std::vector<ScannedBoat>& boats, SeriesKind kind);

struct FinalLine {
    FinalRow row;
    int place = 0;
    bool groupEnd = false;  // by groups: the last line of its group
};

// The union sorted by final total (direction from the scoring system, as
// the standings), with places. By groups: groups 0 to 9 in that order, each
// ranked from 1; other groups are left out.
std::vector<FinalLine> computeFinal(const std::vector<HeatBoat>& heat1, const std::vector<HeatBoat>& heat2,
                                    std::int16_t scoringSystem, SeriesKind kind);

// Command3D1 (General) and Command3D2 (Groups) from Heat1File and
// Heat2File, printed or, when web, written as the build's web file. False
// when nothing was produced (after its message).
bool twoHeatsFinal(HandicapApp& app, SeriesKind kind, bool web);

}  // namespace ondara::handicap
