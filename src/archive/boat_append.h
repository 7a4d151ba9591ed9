// The write position and key table of a boat entry window, for either
// archive kind.
//
// The entry keeps its own write position: another window may set the
// program-wide RecPos, sort the archive or open another one while the entry
// is open, so before each store the end marker is found again by the
// bounded scan and the key table is reloaded from the records before it.
// Every boat is followed at once by a fresh end marker, which must stay
// within record MaxRecordNo.
#pragma once

#include <array>
#include <string>

#include "archive/archive_kind.h"
#include "archive/boat_scan.h"
#include "archive/record_file.h"

namespace ondara {

using SailKeyTable = std::array<std::string, MaxRecordNo + 1>;  // slots 1..200

enum class AppendResult {
    Ok,
    NoEndMarker,   // the archive has no end marker in records 2..200
    ArchiveFull,   // the end marker would go past record 200
    DuplicateKey,
    ReadFailed,
    WriteFailed,
};

class BoatAppender {
public:
    enum class Mode { Create, Add };

    // The program's state that the entry keeps up to date: the open archive
    // (the same object when another archive is opened), SailKeys, KeyCount
    // and RecPos.
    BoatAppender(RecordFile& archive, const ArchiveKind& kind, SailKeyTable& keys, int& keyCount, int& recPos);

    // Create mode: boats from record 2 on, whatever the file holds there.
    void beginCreate();
    // Add mode: loads the keys of the records before the marker (deleted
    // ones included) and starts on the marker. Ok, NoEndMarker, ArchiveFull
    // or ReadFailed.
    AppendResult beginAdd();

    // Stores one boat record (its key as the duplicate test compares it),
    // followed by a fresh marker. Nothing is written unless the result is Ok.
    AppendResult store(const std::string& key, const std::string& boatRaw);
    // FINE: the marker after the boats. In create mode with no boat stored
    // it goes into record 2 of an archive that has its record 1.
    AppendResult finish();
    // ESCI or the close control. Before the first boat of create mode the
    // marker goes after the records the file holds, only when the archive
    // has none, so no stored boat is hidden. False when that failed.
    bool leave();
    // Another archive has been opened: the next store finds its marker.
    void archiveReplaced() { anchored_ = true; }

    Mode mode() const { return mode_; }
    int writePos() const { return writePos_; }
    int storedCount() const { return stored_; }
    // The last record written (a boat or a marker), empty when none.
    const std::string& lastWritten() const { return lastWritten_; }

private:
    AppendResult locate();
    void loadKeys(const RecordScan& scan);
    bool writeFirstMarker(int recNo);

    RecordFile& archive_;
    const ArchiveKind& kind_;
    SailKeyTable& keys_;
    int& keyCount_;
    int& recPos_;
    Mode mode_ = Mode::Create;
    int writePos_ = 2;
    int stored_ = 0;
    // True once the write position stands on an end marker of the archive.
    bool anchored_ = false;
    std::string lastWritten_;
};

}  // namespace ondara
