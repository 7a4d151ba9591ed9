// The bounded boat scan that every reader of the boat list follows:
// records 2 to MaxRecordNo, stopping at the end marker, at a record the
// file does not hold completely, or at a read error. scanRecords walks the
// raw records of either archive kind; scanBoats decodes handicap records.
#pragma once

#include <string>
#include <vector>

#include "archive/archive_kind.h"
#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara {

// Why a scan stopped: at the end marker, at the end of the file, after
// record MaxRecordNo, or at a read error.
enum class ScanStop { Marker, EndOfFile, Limit, ReadError };

struct RawRecord {
    int recNo = 0;
    std::string raw;
};

struct RecordScan {
    // Records before the marker, deleted ones included, in file order.
    std::vector<RawRecord> records;
    int endMarkerRecNo = 0;  // 0 when none was found
    std::string endMarker;   // the marker record, when found
    ScanStop stop = ScanStop::EndOfFile;
    std::string error;       // the system's reason after a read error

    bool hasMarker() const { return endMarkerRecNo != 0; }
    bool failed() const { return stop == ScanStop::ReadError; }
    // Marker missing within records 2..200, or the file ends before it.
    bool damaged() const { return stop == ScanStop::EndOfFile || stop == ScanStop::Limit; }
};

RecordScan scanRecords(const RecordFile& file, const ArchiveKind& kind);

struct ScannedBoat {
    int recNo = 0;
    BoatRec rec;
};

struct BoatScan {
    // Records before the marker, deleted ones included, in file order.
    std::vector<ScannedBoat> records;
    // Record number of the EndMarker, 0 when none was found.
    int endMarkerRecNo = 0;
    // The marker record itself, when found.
    BoatRec endMarker;
    ScanStop stop = ScanStop::EndOfFile;

    // The system's reason when a read failed (the scan stopped there).
    std::string error;

    bool hasMarker() const { return endMarkerRecNo != 0; }
    bool failed() const { return !error.empty(); }
    // Live boats only (DeletedMarker records skipped).
    std::vector<const ScannedBoat*> liveBoats() const;
};

BoatScan scanBoats(const RecordFile& file, BoatCut cut);

// Record number of the end marker in records 2..MaxRecordNo, 0 when none.
int findEndMarker(const RecordFile& file, const ArchiveKind& kind);
int findEndMarker(const RecordFile& file, BoatCut cut);

}  // namespace ondara
