/*
 * Gives each live boat of a race one number to sort by, so that real finishes and coded results
 * fall into a single ascending list. The record number travels with it, which lets a page read the
 * boat again later.
 */
#include "handicap/arrivals/list_of_times.h"

#include <utility>

#include "archive/result_codes.h"
#include "archive/text.h"

namespace ondara::handicap {

double arrivalSortValue(const BoatRec& b, int race) {
    if (race < 1 || race > MaxRaces) return 0;
    const std::string& note = b.raceNote[race];
    if (note == "DSQ" || note == "DNE") return 9999999;
    if (note == "DNC") return 8888888;
    if (note == "DNF" || note == "DNS") return 7777777;
    // Day 1 at 14:05:30 gives 86400 + 50400 + 300 + 30 = 137130. A boat with neither note nor time
    // gives 0 and sorts ahead of the real finishes.
    return b.finishDay[race] * 86400.0 + b.finishHour[race] * 3600.0 + b.finishMinute[race] * 60.0 +
           b.finishSecond[race];
}

std::vector<ArrivalLine> collectArrivals(const BoatScan& scan, int race) {
    std::vector<ArrivalLine> out;
    for (const ScannedBoat& b : scan.records)
        if (!b.rec.isDeleted()) out.push_back({b.rec.key(), b.recNo, arrivalSortValue(b.rec, race)});
    return out;
}

void sortArrivals(std::vector<ArrivalLine>& lines) {
    exchangeSort(lines, [](const ArrivalLine& l) { return l.time; });
}

std::string arrivalTimeText(const BoatRec& b, int race) {
    if (race < 1 || race > MaxRaces) return {};
    return digits(b.finishHour[race]) + " " + digits(b.finishMinute[race]) + " " + digits(b.finishSecond[race]);
}

}  // namespace ondara::handicap
