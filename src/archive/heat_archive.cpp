/*
 * Reads one heat archive into memory in a single call, using a RecordFile local to the function.
 * The status starts as Failed, so the error paths set just the reason.
 */
#include "archive/heat_archive.h"

namespace ondara {

HeatRecords readHeatRecords(const std::string& path, const ArchiveKind& kind, bool withBoats) {
    HeatRecords heat;
    RecordFile file;
    if (!file.openReadOnly(path, kind.recordLength)) {
        heat.error = file.lastError();
        return heat;
    }
    switch (file.readRecord(1, heat.header)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: heat.status = HeatRecords::Empty; return heat;
        case ReadStatus::Error: heat.error = file.lastError(); return heat;
    }
    // If the scan fails, the header is already filled in but the status stays Failed, so callers
    // must test the status first.
    if (withBoats) {
        RecordScan scan = scanRecords(file, kind);
        if (scan.failed()) {
            heat.error = scan.error;
            return heat;
        }
        for (RawRecord& r : scan.records)
            if (!ArchiveKind::isDeleted(r.raw)) heat.boats.push_back(std::move(r));
    }
    heat.status = HeatRecords::Ok;
    return heat;
}

}  // namespace ondara
