// What tells the two archive families apart for the code that walks them:
// record length, the end marker's sail number, the marker written after a
// boat and the sail numbers a user may not type. The scan, the compacting
// copy, the key sort, the deletion and the boat entry's engine work on raw
// records through it, so one copy serves the handicap and the real-time
// archive. Both families hold nation at byte 0 (3) and sail number at 3 (6).
#pragma once

#include <string>

#include "archive/keyed_record_edit.h"
#include "archive/records.h"

namespace ondara {

struct ArchiveKind {
    int recordLength = RecordLength;
    const char* endMarkerSail = "FINEFI";
    // The end marker written after the boat record raw: a copy of it so marked.
    std::string (*markerAfter)(const std::string& boatRaw) = nullptr;
    // A blank boat record of the kind.
    std::string (*blankBoat)() = nullptr;
    // A typed sail number that would be stored as a marker.
    bool (*reservedSail)(const std::string& typedSail) = nullptr;

    static const ArchiveKind& handicap(BoatCut cut);
    static const ArchiveKind& realTime();

    // Raw-record tests, on the sail number alone.
    bool isEndMarker(const std::string& raw) const;
    static bool isDeleted(const std::string& raw);
    // The stored BoatKey of a raw record (nation and sail number, upper case).
    static std::string storedKey(const std::string& raw);
};

// The kind as the boat views' search and save guard see it
// (keyed_record_edit.h): records 2 to MaxRecordNo before the end marker.
RecordKind recordKindOf(const ArchiveKind& kind);

}  // namespace ondara
