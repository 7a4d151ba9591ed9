#include "realtime/real_scan.h"

#include <cmath>

#include "archive/records.h"
#include "archive/text.h"

namespace ondara::realtime {

RealBoatScan scanRealBoats(const RecordFile& file) {
    RealBoatScan scan;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        std::string raw;
        switch (file.readRecord(n, raw)) {
            case ReadStatus::Ok: break;
            case ReadStatus::Short: scan.damaged = true; return scan;
            case ReadStatus::Error: scan.error = file.lastError(); return scan;
        }
        RealBoatRec rec = RealBoatRec::decode(raw);
        if (rec.isEndMarker()) return scan;
        if (!rec.isDeleted()) scan.boats.push_back({n, std::move(rec)});
    }
    scan.damaged = true;
    return scan;
}

bool realHighPoint(std::int16_t scoringSystem) { return scoringSystem == 3; }

int centredColumn(int c, const std::string& text) {
    const double l = static_cast<double>(trimRight(text).size());
    return static_cast<int>(std::nearbyint(c - l / 2));
}

}  // namespace ondara::realtime
