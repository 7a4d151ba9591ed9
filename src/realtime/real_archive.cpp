/*
 * Clears the race results of a whole archive in three steps: scan, rewrite the boats, then clear
 * the header.
 */
#include "realtime/real_archive.h"

namespace ondara::realtime {

ResetOutcome resetRaceData(RecordFile& file, RealEventHeader& header) {
    ResetOutcome out;
    const RecordScan scan = scanRecords(file, ArchiveKind::realTime());
    if (scan.failed()) {
        out.work = readFailure(scan);
        return out;
    }
    if (!scan.hasMarker()) {
        out.damaged = true;
        out.work.records = static_cast<int>(scan.records.size());
        return out;
    }
    out.work = rewriteRecords(file, scan, [](const std::string& raw) {
        RealBoatRec b = RealBoatRec::decode(raw);
        b.clearRaces();
        return b.encode();
    });
    // The header is cleared last, so a failed boat rewrite leaves it unchanged on disk and in
    // memory.
    if (!out.work.ok) return out;
    header.clearFields();
    if (!file.write(1, header.encode())) {
        out.work.ok = false;
        out.work.failedRecord = 1;
        out.work.error = file.lastError();
        return out;
    }
    // Counts the header along with the boats.
    ++out.work.written;
    return out;
}

}  // namespace ondara::realtime
