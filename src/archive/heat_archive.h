// A heat archive of a final of two heats, opened read-only by its path:
// record 1 and, when asked, the live boats up to the end marker (or the end
// of the file, or record MaxRecordNo), as raw records of its kind.
#pragma once

#include <string>
#include <vector>

#include "archive/archive_kind.h"
#include "archive/boat_scan.h"

namespace ondara {

struct HeatRecords {
    enum Status { Ok, Empty, Failed };  // Empty: no record 1
    Status status = Failed;
    std::string error;  // the system's reason when Failed
    std::string header;
    std::vector<RawRecord> boats;  // deleted ones left out
};

HeatRecords readHeatRecords(const std::string& path, const ArchiveKind& kind, bool withBoats);

}  // namespace ondara
