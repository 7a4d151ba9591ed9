// Record layouts of the real-time archive (*.RAC, record length 300).
// Same codec pattern as the handicap records: explicit offsets,
// little-endian, no alignment gaps (heatNumber lies at the odd byte 65),
// and the raw bytes of a decoded record are kept so that a rewrite
// changes only the fields that were set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "archive/records.h"

namespace ondara {

constexpr int RealRecordLength = 300;
constexpr int MaxRealRaces = 16;

// Per-race arrays are indexed by race number 1..16; element 0 is unused.
template <class T>
using RealRaceArray = std::array<T, MaxRealRaces + 1>;

// Record 1: bytes 0 to 198 hold the fields.
struct RealEventHeader {
    std::string eventName;       // text 30
    std::string className;       // text 10
    std::string organizingClub;  // text 25
    std::int16_t heatNumber = 0;
    std::int16_t scoringSystem = 0;
    std::int16_t racesRun = 0;
    RealRaceArray<std::string> raceDate;  // text 8

    std::string raw = std::string(RealRecordLength, '\0');

    RealEventHeader();
    static RealEventHeader decode(const std::string& raw);
    std::string encode() const;

    // Every field back to its empty value (texts blank, numbers 0); the
    // bytes behind the last field are kept.
    void clearFields();
    // racesRun as an index bound: 0..16 whatever the file holds.
    int racesRunBounded() const;
};

// Records 2 on: bytes 0 to 283 hold the fields.
struct RealBoatRec {
    std::string nation;       // text 3
    std::string sailNumber;   // text 6
    std::string hullName;     // text 18
    std::string skipperName;  // text 20
    std::string club;         // text 5
    RealRaceArray<std::string> arrivalOrder;  // text 5
    RealRaceArray<double> points{};
    double totalPoints = 0;
    RealRaceArray<std::string> penaltyFlag;   // text 1

    std::string raw = std::string(RealRecordLength, '\0');

    // Blank texts, zero numbers and zero bytes where no field lies.
    RealBoatRec();
    static RealBoatRec decode(const std::string& raw);
    std::string encode() const;

    // Orders, points and flags of races 1..16 and the total cleared.
    void clearRaces();

    std::string key() const;  // BoatKey
    bool isEndMarker() const;
    bool isDeleted() const;
};

extern const char* const RealEndMarkerSail;    // "FINE  "
extern const char* const RealEndMarkerNation;  // "ZZZ"

// A typed sail number that would be stored as a marker ("FINE", "CANC",
// any case, blanks around ignored).
bool realSailReadsAsMarker(const std::string& typedSail);

}  // namespace ondara
