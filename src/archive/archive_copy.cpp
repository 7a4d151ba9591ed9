#include "archive/archive_copy.h"

#include "archive/boat_scan.h"

namespace ondara {

CopyResult copyArchiveCompacting(const RecordFile& source, const std::string& targetPath, BoatCut cut,
                                 std::string* errorText) {
    auto fail = [&](CopyResult r, const std::string& why) {
        if (errorText) *errorText = why;
        return r;
    };
    if (source.isSameFileAs(targetPath)) return fail(CopyResult::SameFile, {});

    RecordFile target;
    if (!target.open(targetPath, RecordLength)) return fail(CopyResult::OpenFailed, target.lastError());

    std::string header;
    if (!source.read(1, header)) return CopyResult::EmptySource;
    if (!target.write(1, header)) return fail(CopyResult::WriteFailed, target.lastError());

    BoatScan scan = scanBoats(source, cut);
    int k = 2;
    const BoatRec* last = nullptr;
    for (const auto& b : scan.records) {
        if (b.rec.isDeleted()) continue;
        if (!target.write(k, b.rec.raw)) return fail(CopyResult::WriteFailed, target.lastError());
        last = &b.rec;
        ++k;
    }

    // Always close the copy with a real marker, even when the source has none.
    BoatRec marker(cut);
    if (scan.hasMarker()) {
        marker = scan.endMarker;
    } else if (last) {
        marker = *last;
        marker.sailNumber = EndMarkerSail;
        marker.rating = "999";
    } else {
        marker.sailNumber = EndMarkerSail;
        marker.rating = "999";
    }
    std::string markerRaw = scan.hasMarker() ? marker.raw : marker.encode(cut);
    if (!target.write(k, markerRaw)) return fail(CopyResult::WriteFailed, target.lastError());
    return CopyResult::Ok;
}

}  // namespace ondara
