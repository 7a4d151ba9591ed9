// The store logic of the boat entry (Form3) and the deletion window (Form4),
// apart from the widgets.
//
// The write position and the key table are the shared BoatAppender's; this
// adds the handicap record and the checks of its boxes.
#pragma once

#include <string>

#include "archive/archive_work.h"
#include "archive/boat_append.h"
#include "archive/boat_scan.h"
#include "archive/records.h"
#include "handicap/state.h"

namespace ondara::handicap {

// The boxes of Form3 as typed, in archive bytes.
struct BoatInput {
    std::string nation, sailNumber, yachtName, boatType, skipperName, rating, club, group;
};

enum class EntryResult {
    Ok,
    MissingSail,
    MissingNation,
    MissingYacht,
    BadRating,
    MarkerSail,    // the sail number would read as FINEFI or CANC
    NoEndMarker,   // the archive has no EndMarker in records 2..200
    ArchiveFull,   // the EndMarker would go past record 200
    DuplicateKey,
    WriteFailed,
};

class BoatEntry {
public:
    enum class Mode { Create, Add };

    BoatEntry(HandicapState& state, BoatCut cut, double ratingMin, double ratingMax);

    // Create mode: boats from record 2 on, whatever the file holds there.
    void beginCreate();
    // Add mode: loads the keys of the records before the EndMarker (deleted
    // ones included) and starts on the marker. Ok, NoEndMarker or ArchiveFull.
    EntryResult beginAdd();

    // Checks the boxes in their order and stores one boat followed by a
    // fresh EndMarker. Nothing is written unless the result is Ok.
    EntryResult store(const BoatInput& in);
    // FINE: the EndMarker after the boats. In create mode with no boat
    // stored it goes into record 2.
    EntryResult finish();
    // ESCI or the close control. Before the first boat of create mode the
    // EndMarker goes into record 2 only when the archive has none, so no
    // stored boat is hidden. False when that write failed.
    bool leave();
    // Another archive has been opened: the next store finds its marker.
    void archiveReplaced() { appender_.archiveReplaced(); }

    Mode mode() const { return appender_.mode() == BoatAppender::Mode::Create ? Mode::Create : Mode::Add; }
    int writePos() const { return appender_.writePos(); }
    int storedCount() const { return appender_.storedCount(); }

    // The record of a new boat: a blank record of the cut (blank spareText,
    // zeros where no field lies) with the typed fields.
    static BoatRec buildRecord(const BoatInput& in, BoatCut cut);
    // The EndMarker that follows rec.
    static BoatRec markerAfter(const BoatRec& rec);
    EntryResult check(const BoatInput& in) const;

private:
    // The buffer follows the last record the entry wrote.
    void takeLastWritten();

    HandicapState& state_;
    BoatCut cut_;
    double ratingMin_, ratingMax_;
    BoatAppender appender_;
};

using DeleteResult = ondara::DeleteResult;

// Marks the live boat with the key of nation and sail as deleted: only its
// sail number becomes the DeletedMarker (ondara::deleteBoat).
DeleteResult deleteBoat(RecordFile& file, BoatCut cut, const std::string& nation, const std::string& sail,
                        BoatRec* deleted = nullptr);

}  // namespace ondara::handicap
