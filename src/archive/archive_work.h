// Work on the boat records of an open archive of either kind: the key sort
// on disk, rewriting the records found by a scan, and the deletion.
//
// Each works on the records from 2 up to the one before the end marker
// (with no marker: up to the end of the file, at most record MaxRecordNo),
// so an archive without boats is left untouched and nothing is read or
// written past the end. When the boat list cannot be read, nothing is
// written.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "archive/archive_kind.h"
#include "archive/boat_scan.h"
#include "archive/record_file.h"

namespace ondara {

struct ArchiveWork {
    bool ok = true;
    int failedRecord = 0;   // the record whose read or write failed
    std::string error;      // the system's reason
    int records = 0;        // records worked on (boats, deleted ones included)
    int written = 0;        // records written
};

// The outcome of a scan that could not read the boat list.
ArchiveWork readFailure(const RecordScan& scan);

// The menu's exchange procedure: for i from the second record on, for every
// j before it, records i and j change places when exchange(record i,
// record j) holds, record i being the one that now stands there.
using RecordExchange = std::function<bool(const std::string& atI, const std::string& atJ)>;
void exchangeSortRecords(std::vector<std::string>& records, const RecordExchange& exchange);

// BoatKey order by byte: equal keys are exchanged too.
bool keyExchange(const std::string& atI, const std::string& atJ);

// Runs the exchange procedure on the records in memory and writes back only
// the records whose contents changed. A write that fails half-way puts back
// the records already moved, so no boat is held twice.
ArchiveWork sortRecordsOnDisk(RecordFile& file, const ArchiveKind& kind, const RecordExchange& exchange);
ArchiveWork sortRecordsByKey(RecordFile& file, const ArchiveKind& kind);

// Writes every record of scan back through change; stops at the first
// failed write.
ArchiveWork rewriteRecords(RecordFile& file, const RecordScan& scan,
                           const std::function<std::string(const std::string&)>& change);

enum class DeleteResult { Deleted, NotFound, NoEndMarker, ReadFailed, WriteFailed };

// Marks the live boat with the key of nation and sail as deleted: only its
// sail number becomes the DeletedMarker, written in place. The boat is
// looked for within the bounded scan, so a boat of an archive without
// marker can still be deleted (NoEndMarker: not found there).
DeleteResult deleteBoat(RecordFile& file, const ArchiveKind& kind, const std::string& nation,
                        const std::string& sail, std::string* deletedRaw = nullptr);

}  // namespace ondara
