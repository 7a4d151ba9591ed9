// reale's work on its archive apart from the windows: the reset of all
// race data.
#pragma once

#include "archive/archive_work.h"
#include "archive/real_records.h"
#include "archive/record_file.h"

namespace ondara::realtime {

struct ResetOutcome {
    ArchiveWork work;
    bool damaged = false;  // no end marker within records 2..200: nothing written
};

// Finds the boats first; on a damaged archive nothing is changed.
// Otherwise every boat before the marker (deleted ones included) loses its
// orders of arrival, points, flags and total, then record 1 is cleared
// (header, in memory too).
ResetOutcome resetRaceData(RecordFile& file, RealEventHeader& header);

}  // namespace ondara::realtime
