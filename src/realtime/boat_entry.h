// The checks and the record of reale's boat entry (Form3), apart from the
// widgets; write position, key table and end marker are the shared
// BoatAppender's.
#pragma once

#include <string>

#include "archive/real_records.h"

namespace ondara::realtime {

// The boxes of Form3 as typed, in archive bytes.
struct RealBoatInput {
    std::string nation, sailNumber, hullName, skipperName, club;
};

enum class RealBoatCheck {
    Ok,
    MissingSail,
    MissingHull,
    MarkerSail,  // "FINE" or "CANC" would be stored as a marker
};

RealBoatCheck checkRealBoat(const RealBoatInput& in);
// The record of a new boat: nation and sail number upper-cased, every race
// field cleared, texts cut to their fields.
RealBoatRec buildRealBoat(const RealBoatInput& in);

}  // namespace ondara::realtime
