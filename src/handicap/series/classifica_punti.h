// The series standings with discards, general (ClassificaPunti: general
// points into generalTotal, "webpt.txt") or by groups
// (ClassificaPuntiGruppi: group points into groupTotal, "webpct.txt").
#pragma once

#include <cstdint>
#include <vector>

#include "archive/boat_scan.h"
#include "archive/standings.h"

namespace ondara::handicap {

class HandicapApp;

enum class SeriesKind { General, Groups };

// Olympic and LowPoint put low totals first; every other stored value
// (HighPoint, 0 after a data reset) high totals first, as the race
// classification scores them.
TotalOrder totalOrderOf(std::int16_t scoringSystem);

// The stored points of race r that the standings add.
double seriesPoints(const BoatRec& b, int r, SeriesKind kind);

// One boat's total over races 1..races, leaving out `discards` of them.
double boatSeriesTotal(const BoatRec& b, int races, int discards, TotalOrder order, SeriesKind kind);

struct StandingsRow {
    int boat = 0;  // index into the boats given
    double total = 0;
    int place = 0;
    bool groupEnd = false;  // by groups: the last row of its group
};

// The whole computation over the live boats in archive order. General: the
// fleet sorted and ranked. By groups: the fleet sorted once, then groups 0
// to 9 listed in that order, each ranked from 1; other groups are left out.
std::vector<StandingsRow> computeStandings(const std::vector<ScannedBoat>& boats, int races, int discards,
                                           std::int16_t scoringSystem, SeriesKind kind);

// The run that Form13's OK starts with SeriesMode 1 or 2 (paper) or 11 or
// 12 (web file), Discards accepted. True when it completed: Form13 (and
// the banner) then close once the click is over and a web run goes on with
// the chain. False when it stopped; Form13 stays open.
bool classificaPunti(HandicapApp& app, SeriesKind kind);

}  // namespace ondara::handicap
