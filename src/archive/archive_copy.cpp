#include "archive/archive_copy.h"

#include "archive/boat_scan.h"

namespace ondara {

CopyResult copyArchiveCompacting(const RecordFile& source, const std::string& targetPath, const ArchiveKind& kind,
                                 std::string* errorText) {
    auto fail = [&](CopyResult r, const std::string& why) {
        if (errorText) *errorText = why;
        return r;
    };
    // Copying onto the open archive would overwrite the records still to be read.
    if (source.isSameFileAs(targetPath)) return fail(CopyResult::SameFile, {});

    RecordFile target;
    std::string header;
    switch (source.readRecord(1, header)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short:
            // The chosen file is created all the same, as the dialog promised.
            if (!target.open(targetPath, kind.recordLength)) return fail(CopyResult::OpenFailed, target.lastError());
            return CopyResult::EmptySource;
        case ReadStatus::Error: return fail(CopyResult::ReadFailed, source.lastError());
    }

    const RecordScan scan = scanRecords(source, kind);
    if (scan.failed()) return fail(CopyResult::ReadFailed, scan.error);
    std::vector<const RawRecord*> live;
    for (const RawRecord& r : scan.records)
        if (!ArchiveKind::isDeleted(r.raw)) live.push_back(&r);
    // Boats from record 2, the marker right after them, within record 200.
    if (2 + static_cast<int>(live.size()) > MaxRecordNo) return CopyResult::TooManyBoats;

    if (!target.open(targetPath, kind.recordLength)) return fail(CopyResult::OpenFailed, target.lastError());
    if (!target.write(1, header)) return fail(CopyResult::WriteFailed, target.lastError());
    int k = 2;
    for (const RawRecord* r : live) {
        if (!target.write(k, r->raw)) return fail(CopyResult::WriteFailed, target.lastError());
        ++k;
    }

    // Always close the copy with a real marker, even when the source has
    // none: the last boat copied so marked, or a blank record.
    const std::string markerRaw =
        scan.hasMarker() ? scan.endMarker : kind.markerAfter(live.empty() ? kind.blankBoat() : live.back()->raw);
    if (!target.write(k, markerRaw)) return fail(CopyResult::WriteFailed, target.lastError());
    return CopyResult::Ok;
}

CopyResult copyArchiveCompacting(const RecordFile& source, const std::string& targetPath, BoatCut cut,
                                 std::string* errorText) {
    return copyArchiveCompacting(source, targetPath, ArchiveKind::handicap(cut), errorText);
}

}  // namespace ondara
