/*
 * Decodes the undeleted boats out of a raw record scan, passing on its damage and error state and
 * keeping each record number so that a boat can be written back to its place.
 */
#include "realtime/real_scan.h"

#include <cmath>

#include "archive/archive_kind.h"
#include "archive/boat_scan.h"
#include "archive/text.h"
#include "realtime/real_classification.h"

namespace ondara::realtime {

RealBoatScan scanRealBoats(const RecordFile& file) {
    RealBoatScan out;
    const RecordScan scan = scanRecords(file, ArchiveKind::realTime());
    out.damaged = scan.damaged();
    out.readFailed = scan.failed();
    out.error = scan.error;
    for (const RawRecord& r : scan.records)
        if (!ArchiveKind::isDeleted(r.raw)) out.boats.push_back({r.recNo, RealBoatRec::decode(r.raw)});
    return out;
}

bool realHighPoint(std::int16_t scoringSystem) { return realScoringOf(scoringSystem) == ScoringSystem::HighPoint; }

int centredColumn(int c, const std::string& text) {
    // Halving as a double keeps the .5 for the rounding: 25 characters centred on 50 give 37.5 and
    // column 38, 27 give 36.5 and column 36.
    const double l = static_cast<double>(trimRight(text).size());
    return static_cast<int>(std::nearbyint(c - l / 2));
}

}  // namespace ondara::realtime
