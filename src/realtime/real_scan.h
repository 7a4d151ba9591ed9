// The live boats of a real-time archive as the standings, the final and the
// lists read them: records 2 to 200 up to the end marker, deleted boats
// skipped.
#pragma once

#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"

namespace ondara::realtime {

struct RealScannedBoat {
    int recNo = 0;
    RealBoatRec rec;
};

struct RealBoatScan {
    std::vector<RealScannedBoat> boats;  // live boats in record order
    // No end marker within records 2..200, or the file ended before it.
    bool damaged = false;
    bool readFailed = false;
    std::string error;  // the system's reason after a read error
    bool failed() const { return readFailed; }
};

RealBoatScan scanRealBoats(const RecordFile& file);

// The scoring a report ranks by: only HighPoint (3) puts high totals first;
// every other stored value (0 after a reset) ranks low first.
bool realHighPoint(std::int16_t scoringSystem);

// A centred item: column c - L/2 rounded half to even, L being the text's
// length without its trailing blanks.
int centredColumn(int c, const std::string& text);

}  // namespace ondara::realtime
