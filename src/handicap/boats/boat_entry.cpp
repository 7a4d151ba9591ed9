/*
 * Checks a typed boat, turns it into a handicap record and hands it to the shared appender, which
 * keeps the write position and the key table. A session opens with beginCreate or beginAdd, takes
 * any number of store calls and closes with finish or leave. BoatBuffer in the state follows each
 * stored boat and, at the close, the appender's last written record. deleteBoat stands apart: it
 * needs no session and works on the file directly.
 */
#include "handicap/boats/boat_entry.h"

#include "archive/text.h"

namespace ondara::handicap {

namespace {
// EntryResult has no value for a read failure, so an unreadable list is reported as NoEndMarker,
// just like one without a marker. The switch has no default, which lets a compiler warn when
// AppendResult gains a value.
EntryResult fromAppend(AppendResult r) {
    switch (r) {
        case AppendResult::Ok: return EntryResult::Ok;
        case AppendResult::ArchiveFull: return EntryResult::ArchiveFull;
        case AppendResult::DuplicateKey: return EntryResult::DuplicateKey;
        case AppendResult::WriteFailed: return EntryResult::WriteFailed;
        case AppendResult::NoEndMarker:
        case AppendResult::ReadFailed: break;
    }
    return EntryResult::NoEndMarker;
}
}  // namespace

BoatEntry::BoatEntry(HandicapState& state, BoatCut cut, double ratingMin, double ratingMax)
    : state_(state),
      cut_(cut),
      ratingMin_(ratingMin),
      ratingMax_(ratingMax),
      appender_(state.archive, ArchiveKind::handicap(cut), state.SailKeys, state.KeyCount, state.RecPos) {}

void BoatEntry::beginCreate() { appender_.beginCreate(); }

EntryResult BoatEntry::beginAdd() { return fromAppend(appender_.beginAdd()); }

// The first failing test decides the result: a sail number FINEFI with a rating out of range gives
// BadRating, not MarkerSail. Trimming serves the tests alone and leaves the input unchanged.
EntryResult BoatEntry::check(const BoatInput& in) const {
    if (trim(in.sailNumber).empty()) return EntryResult::MissingSail;
    if (trim(in.nation).empty()) return EntryResult::MissingNation;
    if (trim(in.yachtName).empty()) return EntryResult::MissingYacht;
    const double rating = readNumber(in.rating);
    // Both limits are accepted: with 0.5 and 1.9, a rating of 1.9 passes and 1.901 is refused.
    if (rating < ratingMin_ || rating > ratingMax_) return EntryResult::BadRating;
    if (sailReadsAsMarker(in.sailNumber)) return EntryResult::MarkerSail;
    return EntryResult::Ok;
}

// Nation and sail number, the parts of the key, are put in capitals; the other texts stay as
// typed. The round trip through encode gives the caller the record as a later read of the file
// would decode it.
BoatRec BoatEntry::buildRecord(const BoatInput& in, BoatCut cut) {
    BoatRec b(cut);
    b.nation = upperText(in.nation);
    b.sailNumber = upperText(in.sailNumber);
    b.yachtName = in.yachtName;
    b.boatType = in.boatType;
    b.skipperName = in.skipperName;
    b.rating = in.rating;
    b.club = in.club;
    b.group = roundToInt16(readNumber(in.group));
    // Cut and pad every text to its field as stored.
    return BoatRec::decode(b.encode(cut), cut);
}

// Works on a copy in which only sail number and rating change, so the marker's other fields still
// hold the data of rec.
BoatRec BoatEntry::markerAfter(const BoatRec& rec) {
    BoatRec m = rec;
    m.sailNumber = EndMarkerSail;
    m.rating = "999";
    return m;
}

void BoatEntry::takeLastWritten() {
    // With no bytes written there is nothing to decode, and the buffer keeps its record.
    if (!appender_.lastWritten().empty()) state_.BoatBuffer = BoatRec::decode(appender_.lastWritten(), cut_);
}

EntryResult BoatEntry::store(const BoatInput& in) {
    if (EntryResult r = check(in); r != EntryResult::Ok) return r;
    const BoatRec rec = buildRecord(in, cut_);
    const EntryResult r = fromAppend(appender_.store(makeBoatKey(in.nation, in.sailNumber), rec.encode(cut_)));
    // Only a success moves the buffer on; after a duplicate key or a failed write this method
    // leaves the previous record there.
    if (r == EntryResult::Ok) state_.BoatBuffer = rec;
    return r;
}

EntryResult BoatEntry::finish() {
    const EntryResult r = fromAppend(appender_.finish());
    takeLastWritten();
    return r;
}

bool BoatEntry::leave() {
    const bool ok = appender_.leave();
    takeLastWritten();
    return ok;
}

DeleteResult deleteBoat(RecordFile& file, BoatCut cut, const std::string& nation, const std::string& sail,
                        BoatRec* deleted) {
    std::string raw;
    const DeleteResult r = ondara::deleteBoat(file, ArchiveKind::handicap(cut), nation, sail, &raw);
    // deleted may be null, and it is left unchanged unless a boat was really deleted.
    if (r == DeleteResult::Deleted && deleted) *deleted = BoatRec::decode(raw, cut);
    return r;
}

}  // namespace ondara::handicap
