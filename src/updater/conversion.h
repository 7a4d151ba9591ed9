// The conversion of a previous-level archive (10 races) into a current one,
// without widgets: the window asks and tells, this unit reads and writes.
// The source is only ever opened for reading; the target is written into a
// temporary file beside it and renamed onto it only when complete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/records.h"
#include "archive/records52.h"

namespace ondara::updater {

enum class Kind { TimeOnTime, TimeOnDistance, RealTime };

// The kind from the last three characters of the path, in any case;
// nullopt for any other ending.
std::optional<Kind> kindOf(const std::string& path);
int sourceRecordLength(Kind kind);
int targetRecordLength(Kind kind);
// "CHS", "CHD" or "RAC".
std::string extensionOf(Kind kind);
// True when the path ends in "." and the kind's extension, in any case.
bool hasTargetExtension(const std::string& path, Kind kind);

// True when both paths name one file (device and inode, links followed);
// false when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

// One record of each kind converted.
std::string convertHeader(const EventHeader52& source);
std::string convertBoat(const BoatRec52& source, BoatCut cut);
std::string convertRealHeader(const RealEventHeader52& source);
std::string convertRealBoat(const RealBoatRec52& source);

enum class SourceStatus {
    Ok,
    OpenFailed,  // the source cannot be opened for reading
    Empty,       // record 1 cannot be read: "L' ARCHIVIO DI PARTENZA E' VUOTO"
    ReadFailed,  // a read failed in the file system
};

// Opens the source read-only and reads record 1.
SourceStatus checkSource(const std::string& path, Kind kind, std::string* errorText = nullptr);

struct Plan {
    enum class Status {
        Ok,
        OpenFailed,
        Empty,
        ReadFailed,
        Damaged,       // the source ends before its end marker
        TooManyBoats,  // records 2 to 200 all live boats: no room for a marker
    };
    Status status = Status::Ok;
    std::string errorText;  // the system's reason for OpenFailed and ReadFailed
    // The source length is not a whole number of records, or racesRun is
    // outside 0..10: probably not an archive of the previous level.
    bool suspicious = false;
    // Records 2 to 200 hold no end marker: one was put after the boats.
    bool markerAdded = false;
    // The target's records from record 1, each at the target record length.
    std::vector<std::string> records;
};

// Reads the whole source and builds the target in memory; writes nothing.
Plan planConversion(const std::string& sourcePath, Kind kind);

// Writes the records into a temporary file in the target's folder, flushes
// it and renames it onto the target. On failure nothing is left behind and
// an existing target is untouched.
bool writeTarget(const std::string& targetPath, const std::vector<std::string>& records, int recordLength,
                 std::string* errorText = nullptr);

}  // namespace ondara::updater
