// The bounded boat scan that every reader of the boat list follows:
// records 2 to MaxRecordNo, stopping at the EndMarker, at a record the file
// does not hold completely, or at a read error.
#pragma once

#include <string>
#include <vector>

#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara {

struct ScannedBoat {
    int recNo = 0;
    BoatRec rec;
};

struct BoatScan {
    // Records before the marker, deleted ones included, in file order.
    std::vector<ScannedBoat> records;
    // Record number of the EndMarker, 0 when none was found.
    int endMarkerRecNo = 0;
    // The marker record itself, when found.
    BoatRec endMarker;

    // The system's reason when a read failed (the scan stopped there).
    std::string error;

    bool hasMarker() const { return endMarkerRecNo != 0; }
    bool failed() const { return !error.empty(); }
    // Live boats only (DeletedMarker records skipped).
    std::vector<const ScannedBoat*> liveBoats() const;
};

BoatScan scanBoats(const RecordFile& file, BoatCut cut);

// Record number of the EndMarker in records 2..MaxRecordNo, 0 when none.
int findEndMarker(const RecordFile& file, BoatCut cut);

}  // namespace ondara
