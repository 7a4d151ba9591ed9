/*
 * Checks a typed boat and turns it into an archive record; checkRealBoat must come first, since
 * buildRealBoat refuses nothing.
 */
#include "realtime/boat_entry.h"

#include "archive/text.h"

namespace ondara::realtime {

RealBoatCheck checkRealBoat(const RealBoatInput& in) {
    if (trim(in.sailNumber).empty()) return RealBoatCheck::MissingSail;
    if (trim(in.hullName).empty()) return RealBoatCheck::MissingHull;
    if (realSailReadsAsMarker(in.sailNumber)) return RealBoatCheck::MarkerSail;
    return RealBoatCheck::Ok;
}

RealBoatRec buildRealBoat(const RealBoatInput& in) {
    RealBoatRec b;
    b.nation = upperText(in.nation);
    b.sailNumber = upperText(in.sailNumber);
    b.hullName = in.hullName;
    b.skipperName = in.skipperName;
    b.club = in.club;
    b.clearRaces();
    // Going through the encoded bytes gives the caller the texts as the record's fields hold them.
    return RealBoatRec::decode(b.encode());
}

}  // namespace ondara::realtime
