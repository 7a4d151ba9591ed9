// The edit of one found record by a boat view: the search by key, the
// checks of a changed key and the guard of the save. Any record kind of
// the suite fits: it is told apart by the functions of its RecordKind,
// over the raw bytes of its records.
//
//   RecordKind kind = handicapBoatKind(cut);
//   Lookup l = findByKey(file, kind, makeBoatKey(nation, sail));   // CERCA
//   ...
//   relocate(file, kind, found);            // OK: the boat may have moved
//   checkChangedKey(file, kind, newKey, typedSail, found.recNo);
//   value = valueUnlessEdited(shownText, storedValue, boxText);
#pragma once

#include <functional>
#include <string>

#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara {

struct RecordKind {
    // The stored key of a record: upper case, 9 characters.
    std::function<std::string(const std::string& raw)> storedKey;
    std::function<bool(const std::string& raw)> isEnd;
    std::function<bool(const std::string& raw)> isDeleted;
    // A typed sail number that would read as a marker record.
    std::function<bool(const std::string& typedSail)> reservedSail;
    int firstRecord = 2;
    int lastRecord = MaxRecordNo;
};

// The handicap archive's boats.
RecordKind handicapBoatKind(BoatCut cut);

// The record a search found: its number, its bytes as found and its key.
struct FoundRecord {
    int recNo = 0;
    std::string raw;
    std::string key;
    bool empty() const { return recNo == 0; }
    void clear() { *this = FoundRecord(); }
};

enum class LookupStatus { Found, NotFound, ReadError };

struct Lookup {
    LookupStatus status = LookupStatus::NotFound;
    FoundRecord found;
    std::string error;  // the system's reason of a ReadError
};

// The first record from firstRecord on whose stored key is key, up to the
// end marker, the first record the file lacks or lastRecord. Deleted
// records are compared like the others.
Lookup findByKey(const RecordFile& file, const RecordKind& kind, const std::string& key);

enum class KeyCheck { Ok, Reserved, Duplicate, ReadError };

// A key changed at the save: refused when the typed sail number is
// reserved, or when a live record other than selfRecNo holds newKey.
KeyCheck checkChangedKey(const RecordFile& file, const RecordKind& kind, const std::string& newKey,
                         const std::string& typedSail, int selfRecNo, std::string* error = nullptr);

enum class Relocation { InPlace, Moved, Gone, ReadError };

// Before the save: the record at found.recNo is read again. Another window
// may have sorted the archive or deleted the record meanwhile; when it no
// longer holds found.key the record is looked for by that key and
// found.recNo follows it (Moved), or found is cleared (Gone). found.raw,
// the record as found, is kept.
Relocation relocate(const RecordFile& file, const RecordKind& kind, FoundRecord& found, std::string* error = nullptr);

// The value a numeric box saves: the stored value, bit for bit, while the
// box shows the text it was given at the search; else the box's number.
double valueUnlessEdited(const std::string& shownText, double stored, const std::string& boxText);

}  // namespace ondara
