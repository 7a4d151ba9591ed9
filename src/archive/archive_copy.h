// The compacting copy of an open archive to a new file.
#pragma once

#include <string>

#include "archive/archive_kind.h"
#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara {

enum class CopyResult {
    Ok,
    EmptySource,   // record 1 cannot be read: "ARCHIVIO VUOTO"
    SameFile,      // the target is the open archive itself
    OpenFailed,    // the target cannot be opened or created
    ReadFailed,    // a record of the open archive could not be read
    WriteFailed,   // a record of the target could not be written
    TooManyBoats,  // the copy's marker would pass record 200; nothing written
};

// Copies header and live boats, renumbered from record 2, and ends the copy
// with a real end marker (the bounded scan decides what is read). An
// existing target is overwritten record by record, not truncated. errorText
// receives the system's reason on failure; the failing file is the source
// for ReadFailed, the target otherwise.
CopyResult copyArchiveCompacting(const RecordFile& source, const std::string& targetPath, const ArchiveKind& kind,
                                 std::string* errorText = nullptr);
CopyResult copyArchiveCompacting(const RecordFile& source, const std::string& targetPath, BoatCut cut,
                                 std::string* errorText = nullptr);

}  // namespace ondara
