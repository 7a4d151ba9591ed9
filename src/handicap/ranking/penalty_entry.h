// What the jury's decisions change in a boat's record: a new place by
// penalty or redress (Form14), or the finish time lengthened by a
// percentage (Form24). Plain functions over one record.
#pragma once

#include <cstdint>
#include <string>

#include "archive/boat_scan.h"
#include "archive/records.h"

namespace ondara::handicap {

// Finish hour 99 on day 9: the finish given to a boat with no real finish
// that receives a place, so it ranks after every boat with a real time and
// before every boat that keeps a code.
constexpr std::int16_t PenaltyArrivalHour = 99;
constexpr std::int16_t PenaltyArrivalDay = 9;

// The live boat whose key is the typed nation and sail number; recNo 0
// when there is none (or when the scan failed: error tells why).
struct PenaltyBoat {
    int recNo = 0;
    BoatRec rec;
    std::string error;
};
PenaltyBoat findPenaltyBoat(const RecordFile& archive, BoatCut cut, const std::string& nation,
                            const std::string& sail);

// Form14: place[r] := place, note "PEN" (penalty) or "RIP" (redress).
// A boat with a code, or with no finish entered, gets PenaltyArrival: a
// zero finish would otherwise lead the classification.
void givePlace(BoatRec& b, int r, std::int16_t place, bool penalty);

// Form24: the elapsed time from start lengthened by percent, the new
// finish rounded half to even and stored as hour, minute and second (the
// hour less 24 x day when it reaches 24; the day kept), penaltyPercent[r]
// := percent. False, and nothing changed, when the boat has no elapsed
// time above 0 or the new hour does not fit its field.
bool lengthenTime(BoatRec& b, int r, std::int32_t start, int percent);

}  // namespace ondara::handicap
