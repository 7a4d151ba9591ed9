/*
 * Finds boat records by key and guards the saving of an edited one. Each search goes through
 * walk(), which reads the file afresh and relies on the RecordKind callbacks to interpret the raw
 * bytes. findByKey yields a FoundRecord, relocate later checks that its record number still holds
 * that key, and checkChangedKey tests a new key against the other boats.
 */
#include "archive/keyed_record_edit.h"

#include "archive/text.h"

namespace ondara {

RecordKind handicapBoatKind(BoatCut cut) {
    RecordKind k;
    k.storedKey = [cut](const std::string& raw) { return BoatRec::decode(raw, cut).key(); };
    k.isEnd = [cut](const std::string& raw) { return BoatRec::decode(raw, cut).isEndMarker(); };
    k.isDeleted = [cut](const std::string& raw) { return BoatRec::decode(raw, cut).isDeleted(); };
    k.reservedSail = [](const std::string& sail) { return sailReadsAsMarker(sail); };
    return k;
}

namespace {

// Calls visit(recNo, raw) for each record before the end marker, within
// the kind's bounds, until visit returns true. False on a read error.
template <class Visit>
bool walk(const RecordFile& file, const RecordKind& kind, std::string* error, Visit visit) {
    std::string raw;
    for (int n = kind.firstRecord; n <= kind.lastRecord; ++n) {
        const ReadStatus st = file.readRecord(n, raw);
        if (st == ReadStatus::Error) {
            if (error) *error = file.lastError().empty() ? "read error" : file.lastError();
            return false;
        }
        // An incomplete record ends the list like a marker does and counts as success; the marker
        // itself is never passed to visit.
        if (st != ReadStatus::Ok || kind.isEnd(raw)) return true;
        if (visit(n, raw)) return true;
    }
    return true;
}

}  // namespace

// The first match in file order wins. Deleted records are not filtered out here, unlike in
// checkChangedKey.
Lookup findByKey(const RecordFile& file, const RecordKind& kind, const std::string& key) {
    Lookup l;
    const bool ok = walk(file, kind, &l.error, [&](int n, const std::string& raw) {
        if (kind.storedKey(raw) != key) return false;
        l.status = LookupStatus::Found;
        l.found = {n, raw, key};
        return true;
    });
    if (!ok) {
        l.status = LookupStatus::ReadError;
        l.found.clear();
    }
    return l;
}

KeyCheck checkChangedKey(const RecordFile& file, const RecordKind& kind, const std::string& newKey,
                         const std::string& typedSail, int selfRecNo, std::string* error) {
    if (kind.reservedSail && kind.reservedSail(typedSail)) return KeyCheck::Reserved;
    bool taken = false;
    const bool ok = walk(file, kind, error, [&](int n, const std::string& raw) {
        // The record being edited is skipped, so a boat in record 5 may keep its own key, while a
        // live boat with that key in record 7 gives Duplicate. The walk stops at the first hit, so
        // taken keeps that answer.
        taken = n != selfRecNo && !kind.isDeleted(raw) && kind.storedKey(raw) == newKey;
        return taken;
    });
    if (!ok) return KeyCheck::ReadError;
    return taken ? KeyCheck::Duplicate : KeyCheck::Ok;
}

Relocation relocate(const RecordFile& file, const RecordKind& kind, FoundRecord& found, std::string* error) {
    std::string raw;
    switch (file.readRecord(found.recNo, raw)) {
        case ReadStatus::Error:
            if (error) *error = file.lastError().empty() ? "read error" : file.lastError();
            return Relocation::ReadError;
        case ReadStatus::Ok:
            // The usual case costs one read. If another boat now stands in record 5 and the wanted
            // one in record 3, the key differs here, the search below finds 3 and the result is
            // Moved.
            if (!kind.isEnd(raw) && kind.storedKey(raw) == found.key) return Relocation::InPlace;
            break;
        case ReadStatus::Short: break;
    }
    Lookup l = findByKey(file, kind, found.key);
    if (l.status == LookupStatus::ReadError) {
        if (error) *error = l.error;
        return Relocation::ReadError;
    }
    if (l.status == LookupStatus::NotFound) {
        found.clear();
        return Relocation::Gone;
    }
    // Just the record number is updated; the raw contents in found remain those of the earlier
    // lookup.
    found.recNo = l.found.recNo;
    return Relocation::Moved;
}

// Keeps digits that the display dropped: with 1.2345 stored and 1.23 shown, an untouched box
// returns 1.2345, whereas parsing it would lose the rest. The texts are compared, not the numbers,
// so 1.230 counts as an edit.
double valueUnlessEdited(const std::string& shownText, double stored, const std::string& boxText) {
    return boxText == shownText ? stored : readNumber(boxText);
}

}  // namespace ondara
