/*
 * Walks the boat list from record 2 and reports both what it holds and why the walk ended.
 * scanRecords does the reading; scanBoats decodes its result for one handicap cut and carries over
 * the stop reason and marker. findEndMarker is a lighter walk that keeps no records.
 */
#include "archive/boat_scan.h"

namespace ondara {

RecordScan scanRecords(const RecordFile& file, const ArchiveKind& kind) {
    RecordScan scan;
    std::string raw;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        ReadStatus st = file.readRecord(n, raw);
        if (st == ReadStatus::Error) {
            scan.stop = ScanStop::ReadError;
            // The text must not be empty, because BoatScan::failed() tests the error string and
            // not the stop reason.
            scan.error = file.lastError().empty() ? "read error" : file.lastError();
            return scan;
        }
        if (st != ReadStatus::Ok) {
            scan.stop = ScanStop::EndOfFile;
            return scan;
        }
        // Tested before the record is added, so the marker never appears among the records.
        if (kind.isEndMarker(raw)) {
            scan.stop = ScanStop::Marker;
            scan.endMarkerRecNo = n;
            scan.endMarker = raw;
            return scan;
        }
        scan.records.push_back({n, raw});
    }
    scan.stop = ScanStop::Limit;
    return scan;
}

std::vector<const ScannedBoat*> BoatScan::liveBoats() const {
    std::vector<const ScannedBoat*> out;
    for (const auto& b : records)
        if (!b.rec.isDeleted()) out.push_back(&b);
    return out;
}

BoatScan scanBoats(const RecordFile& file, BoatCut cut) {
    RecordScan raw = scanRecords(file, ArchiveKind::handicap(cut));
    BoatScan scan;
    scan.stop = raw.stop;
    scan.error = raw.error;
    scan.records.reserve(raw.records.size());
    for (const RawRecord& r : raw.records) scan.records.push_back({r.recNo, BoatRec::decode(r.raw, cut)});
    if (raw.hasMarker()) {
        scan.endMarkerRecNo = raw.endMarkerRecNo;
        scan.endMarker = BoatRec::decode(raw.endMarker, cut);
    }
    return scan;
}

// Returns 0 for a failed read as well as for a missing marker; a caller that must tell them apart
// needs scanRecords.
int findEndMarker(const RecordFile& file, const ArchiveKind& kind) {
    std::string raw;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        if (!file.read(n, raw)) return 0;
        if (kind.isEndMarker(raw)) return n;
    }
    return 0;
}

int findEndMarker(const RecordFile& file, BoatCut cut) { return findEndMarker(file, ArchiveKind::handicap(cut)); }

}  // namespace ondara
