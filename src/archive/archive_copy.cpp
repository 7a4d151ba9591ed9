#include "archive/archive_copy.h"

#include "archive/boat_scan.h"

namespace ondara {

CopyResult copyArchiveCompacting(const RecordFile& source, const std::string& targetPath, BoatCut cut,
                                 std::string* errorText) {
    auto fail = [&](CopyResult r, const std::string& why) {
        if (errorText) *errorText = why;
        return r;
    };
    // Copying onto the open archive would overwrite the records still to be read.
    if (source.isSameFileAs(targetPath)) return fail(CopyResult::SameFile, {});

    RecordFile target;
    if (!target.open(targetPath, RecordLength)) return fail(CopyResult::OpenFailed, target.lastError());

    std::string header;
    switch (source.readRecord(1, header)) {
        case ReadStatus::Ok: break;
        case ReadStatus::Short: return CopyResult::EmptySource;
        case ReadStatus::Error: return fail(CopyResult::ReadFailed, source.lastError());
    }
    if (!target.write(1, header)) return fail(CopyResult::WriteFailed, target.lastError());

    BoatScan scan = scanBoats(source, cut);
    if (scan.failed()) return fail(CopyResult::ReadFailed, scan.error);
    int k = 2;
    const BoatRec* last = nullptr;
    for (const auto& b : scan.records) {
        if (b.rec.isDeleted()) continue;
        if (!target.write(k, b.rec.raw)) return fail(CopyResult::WriteFailed, target.lastError());
        last = &b.rec;
        ++k;
    }

    // Always close the copy with a real marker, even when the source has
    // none: the last boat copied so marked, or a blank record.
    std::string markerRaw;
    if (scan.hasMarker()) {
        markerRaw = scan.endMarker.raw;
    } else {
        BoatRec marker = last ? *last : BoatRec(cut);
        marker.sailNumber = EndMarkerSail;
        marker.rating = "999";
        markerRaw = marker.encode(cut);
    }
    if (!target.write(k, markerRaw)) return fail(CopyResult::WriteFailed, target.lastError());
    return CopyResult::Ok;
}

}  // namespace ondara
