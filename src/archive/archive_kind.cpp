/*
 * Supplies the record lengths, marker texts and function pointers through which the archive code
 * handles raw records without knowing their full layout. handicap() and realTime() hand out shared
 * static tables, and recordKindOf() wraps such a table for the keyed search.
 */
#include "archive/archive_kind.h"

#include "archive/real_records.h"
#include "archive/text.h"

namespace ondara {

namespace {

// The cut is a template parameter because markerAfter and blankBoat are plain function pointers
// and cannot carry it as captured state.
template <BoatCut Cut>
std::string handicapMarkerAfter(const std::string& raw) {
    BoatRec m = BoatRec::decode(raw, Cut);
    m.sailNumber = EndMarkerSail;
    m.rating = "999";
    return m.encode(Cut);
}

template <BoatCut Cut>
std::string handicapBlank() {
    return BoatRec(Cut).encode(Cut);
}

std::string realMarkerAfter(const std::string& raw) {
    RealBoatRec m = RealBoatRec::decode(raw);
    m.nation = RealEndMarkerNation;
    m.sailNumber = RealEndMarkerSail;
    return m.encode();
}

std::string realBlank() { return RealBoatRec().encode(); }

}  // namespace

const ArchiveKind& ArchiveKind::handicap(BoatCut cut) {
    // Static, so the returned reference stays valid after the call; recordKindOf relies on this.
    static const ArchiveKind six{RecordLength, EndMarkerSail, &handicapMarkerAfter<BoatCut::Cut6>,
                                 &handicapBlank<BoatCut::Cut6>, &sailReadsAsMarker};
    static const ArchiveKind five{RecordLength, EndMarkerSail, &handicapMarkerAfter<BoatCut::Cut5>,
                                  &handicapBlank<BoatCut::Cut5>, &sailReadsAsMarker};
    return cut == BoatCut::Cut6 ? six : five;
}

const ArchiveKind& ArchiveKind::realTime() {
    static const ArchiveKind real{RealRecordLength, RealEndMarkerSail, &realMarkerAfter, &realBlank,
                                  &realSailReadsAsMarker};
    return real;
}

// Case counts and all six bytes must match: with FINEFI as marker, a record starting ITAFINEFI
// ends the list. The record must hold at least 3 bytes, or compare throws.
bool ArchiveKind::isEndMarker(const std::string& raw) const { return raw.compare(3, 6, endMarkerSail) == 0; }

bool ArchiveKind::isDeleted(const std::string& raw) { return raw.compare(3, 6, DeletedMarkerSail) == 0; }

std::string ArchiveKind::storedKey(const std::string& raw) { return upperText(raw.substr(0, 9)); }

RecordKind recordKindOf(const ArchiveKind& kind) {
    RecordKind k;
    k.storedKey = &ArchiveKind::storedKey;
    // Holds a reference to kind, not a copy, so kind must outlive the returned RecordKind.
    k.isEnd = [&kind](const std::string& raw) { return kind.isEndMarker(raw); };
    k.isDeleted = &ArchiveKind::isDeleted;
    k.reservedSail = kind.reservedSail;
    return k;
}

}  // namespace ondara
