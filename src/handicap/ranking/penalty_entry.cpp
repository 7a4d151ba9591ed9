/*
 * Puts a jury decision into one boat record in memory. The lookup scans the archive for the live
 * boat, then either its place and note or its finish time is changed. Both changes leave the
 * archive alone, so the caller has to write the record back under the record number found.
 */
#include "handicap/ranking/penalty_entry.h"

#include <cmath>
#include <limits>

#include "handicap/ranking/race_scoring.h"

namespace ondara::handicap {

PenaltyBoat findPenaltyBoat(const RecordFile& archive, BoatCut cut, const std::string& nation,
                            const std::string& sail) {
    PenaltyBoat out{0, BoatRec(cut), {}};
    BoatScan scan = scanBoats(archive, cut);
    const std::string key = makeBoatKey(nation, sail);
    // The first live match in scan order wins, and it is returned even when the scan failed
    // further on.
    for (const ScannedBoat& b : scan.records) {
        if (b.rec.isDeleted() || b.rec.key() != key) continue;
        out.recNo = b.recNo;
        out.rec = b.rec;
        return out;
    }
    // A boat after a failed read may be the one asked for: say so, not
    // "not found".
    out.error = scan.error;
    return out;
}

void givePlace(BoatRec& b, int r, std::int16_t place, bool penalty) {
    b.place[r] = place;
    const bool noFinish =
        b.finishHour[r] == 0 && b.finishMinute[r] == 0 && b.finishSecond[r] == 0 && b.finishDay[r] == 0;
    // The old note has to be tested before it is overwritten below. Minute and second stay: a DNF
    // at 14:20:05 becomes 99:20:05 on day 9.
    if (resultCodeOf(b.raceNote[r]) != ResultCode::None || noFinish) {
        b.finishHour[r] = PenaltyArrivalHour;
        b.finishDay[r] = PenaltyArrivalDay;
    }
    b.raceNote[r] = penalty ? "PEN" : "RIP";
}

bool lengthenTime(BoatRec& b, int r, std::int32_t start, int percent) {
    const double s0 = start;
    const double e = double(b.finishHour[r]) * 3600 + double(b.finishMinute[r]) * 60 + b.finishSecond[r] +
                     double(b.finishDay[r]) * 86400 - s0;
    if (!(e > 0)) return false;
    const double factor = (percent + 100.0) / 100.0;
    const double t = std::nearbyint(s0 + e * factor);  // halves to even
    double h = std::floor(t / 3600);
    const double m = std::floor((t - 3600 * h) / 60);
    const double s = t - 3600 * h - 60 * m;
    // Start 10:00, finish 2:00 on day 1, 10 percent: 57600 s become 63360, t is 99360, h is 27 and
    // is stored as 3, giving 3:36:00. On day 0 nothing is taken off, so an hour of 25 stays 25.
    if (h >= 24) h -= 24.0 * b.finishDay[r];
    if (h < 0 || h > std::numeric_limits<std::int16_t>::max()) return false;
    b.finishHour[r] = static_cast<std::int16_t>(h);
    b.finishMinute[r] = static_cast<std::int16_t>(m);
    b.finishSecond[r] = static_cast<std::int16_t>(s);
    b.penaltyPercent[r] = static_cast<std::int16_t>(percent);
    return true;
}

}  // namespace ondara::handicap
