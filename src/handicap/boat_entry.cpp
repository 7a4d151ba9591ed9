#include "handicap/boat_entry.h"

#include "archive/text.h"

namespace ondara::handicap {

BoatEntry::BoatEntry(HandicapState& state, BoatCut cut, double ratingMin, double ratingMax)
    : state_(state), cut_(cut), ratingMin_(ratingMin), ratingMax_(ratingMax) {}

void BoatEntry::beginCreate() {
    mode_ = Mode::Create;
    writePos_ = 2;
    stored_ = 0;
    anchored_ = false;
    state_.SailKeys.fill(padText("", 9));
    state_.KeyCount = 0;
    state_.RecPos = writePos_;
}

EntryResult BoatEntry::beginAdd() {
    mode_ = Mode::Add;
    stored_ = 0;
    anchored_ = true;
    state_.SailKeys.fill(padText("", 9));
    state_.KeyCount = 0;
    return locate();
}

void BoatEntry::loadKeys(const BoatScan& scan) {
    state_.SailKeys.fill(padText("", 9));
    int k = 0;
    for (const ScannedBoat& b : scan.records) state_.SailKeys[++k] = b.rec.key();
    state_.KeyCount = k;
}

EntryResult BoatEntry::locate() {
    if (!anchored_) return EntryResult::Ok;
    BoatScan scan = scanBoats(state_.archive, cut_);
    if (!scan.hasMarker()) {
        state_.KeyCount = 0;
        return EntryResult::NoEndMarker;
    }
    writePos_ = scan.endMarkerRecNo;
    state_.RecPos = writePos_;
    loadKeys(scan);
    // The new marker goes to writePos_ + 1, which must not pass record 200.
    if (writePos_ >= MaxRecordNo) return EntryResult::ArchiveFull;
    return EntryResult::Ok;
}

EntryResult BoatEntry::check(const BoatInput& in) const {
    if (trim(in.sailNumber).empty()) return EntryResult::MissingSail;
    if (trim(in.nation).empty()) return EntryResult::MissingNation;
    if (trim(in.yachtName).empty()) return EntryResult::MissingYacht;
    const double rating = readNumber(in.rating);
    if (rating < ratingMin_ || rating > ratingMax_) return EntryResult::BadRating;
    if (sailReadsAsMarker(in.sailNumber)) return EntryResult::MarkerSail;
    return EntryResult::Ok;
}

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

BoatRec BoatEntry::markerAfter(const BoatRec& rec) {
    BoatRec m = rec;
    m.sailNumber = EndMarkerSail;
    m.rating = "999";
    return m;
}

EntryResult BoatEntry::store(const BoatInput& in) {
    if (EntryResult r = check(in); r != EntryResult::Ok) return r;
    if (EntryResult r = locate(); r != EntryResult::Ok) return r;
    const std::string key = makeBoatKey(in.nation, in.sailNumber);
    for (int k = 1; k <= state_.KeyCount; ++k)
        if (state_.SailKeys[k] == key) return EntryResult::DuplicateKey;

    const BoatRec rec = buildRecord(in, cut_);
    // The new marker first: should the boat's write fail, the old marker
    // still closes the list.
    if (!state_.archive.write(writePos_ + 1, markerAfter(rec).encode(cut_))) return EntryResult::WriteFailed;
    if (!state_.archive.write(writePos_, rec.encode(cut_))) return EntryResult::WriteFailed;

    state_.SailKeys[++state_.KeyCount] = key;
    state_.BoatBuffer = rec;
    ++writePos_;
    ++stored_;
    anchored_ = true;
    state_.RecPos = writePos_;
    return EntryResult::Ok;
}

bool BoatEntry::writeFirstMarker(int recNo) {
    // A file without its event data gets no boat records.
    std::string header;
    if (!state_.archive.read(1, header)) return true;
    BoatRec marker = markerAfter(BoatRec(cut_));
    if (!state_.archive.write(recNo, marker.encode(cut_))) return false;
    state_.BoatBuffer = marker;
    writePos_ = recNo;
    anchored_ = true;
    return true;
}

EntryResult BoatEntry::finish() {
    EntryResult r = EntryResult::Ok;
    if (mode_ == Mode::Create && !anchored_) {
        if (!writeFirstMarker()) return EntryResult::WriteFailed;
    } else if (findEndMarker(state_.archive, cut_) == 0) {
        // Every store leaves its marker behind it; an archive without one
        // was replaced or damaged meanwhile and is left as it is.
        r = EntryResult::NoEndMarker;
    }
    state_.RecPos = 2;
    state_.KeyCount = 0;
    return r;
}

bool BoatEntry::leave() {
    bool ok = true;
    if (mode_ == Mode::Create && !anchored_) {
        // Only a list known to have no marker gets one, right after the
        // records it holds, so that no stored boat is hidden; after a read
        // error nothing is written.
        BoatScan scan = scanBoats(state_.archive, cut_);
        if (scan.failed())
            ok = false;
        else if (!scan.hasMarker() && scan.records.size() < MaxRecordNo - 1)
            ok = writeFirstMarker(2 + static_cast<int>(scan.records.size()));
    }
    state_.RecPos = 2;
    state_.KeyCount = 0;
    return ok;
}

DeleteResult deleteBoat(RecordFile& file, BoatCut cut, const std::string& nation, const std::string& sail,
                        BoatRec* deleted) {
    BoatScan scan = scanBoats(file, cut);
    if (scan.failed()) return DeleteResult::ReadFailed;
    if (!scan.hasMarker()) return DeleteResult::NoEndMarker;
    const std::string key = makeBoatKey(nation, sail);
    for (const ScannedBoat& b : scan.records) {
        if (b.rec.isDeleted() || b.rec.key() != key) continue;
        BoatRec rec = b.rec;
        rec.sailNumber = DeletedMarkerSail;
        if (!file.write(b.recNo, rec.encode(cut))) return DeleteResult::WriteFailed;
        if (deleted) *deleted = rec;
        return DeleteResult::Deleted;
    }
    return DeleteResult::NotFound;
}

}  // namespace ondara::handicap
