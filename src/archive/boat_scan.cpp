#include "archive/boat_scan.h"

namespace ondara {

std::vector<const ScannedBoat*> BoatScan::liveBoats() const {
    std::vector<const ScannedBoat*> out;
    for (const auto& b : records)
        if (!b.rec.isDeleted()) out.push_back(&b);
    return out;
}

BoatScan scanBoats(const RecordFile& file, BoatCut cut) {
    BoatScan scan;
    std::string raw;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        ReadStatus st = file.readRecord(n, raw);
        if (st == ReadStatus::Error) {
            scan.error = file.lastError().empty() ? "read error" : file.lastError();
            break;
        }
        if (st != ReadStatus::Ok) break;
        BoatRec rec = BoatRec::decode(raw, cut);
        if (rec.isEndMarker()) {
            scan.endMarkerRecNo = n;
            scan.endMarker = std::move(rec);
            break;
        }
        scan.records.push_back({n, std::move(rec)});
    }
    return scan;
}

int findEndMarker(const RecordFile& file, BoatCut cut) {
    std::string raw;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        if (!file.read(n, raw)) return 0;
        if (BoatRec::decode(raw, cut).isEndMarker()) return n;
    }
    return 0;
}

}  // namespace ondara
