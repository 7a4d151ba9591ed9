// Record layouts of the handicap archive (record length 500).
// Codecs work byte by byte at explicit offsets, little-endian; the raw
// bytes of a decoded record are kept, so a record read and written back
// changes only the fields that were set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ondara {

constexpr int RecordLength = 500;
constexpr int MaxRecordNo = 200;
constexpr int MaxRaces = 12;

// Per-race arrays are indexed by race number 1..12; element 0 is unused.
template <class T>
using RaceArray = std::array<T, MaxRaces + 1>;

// A raw record cut or zero-padded to its record length.
std::string fitRecord(const std::string& raw, int recordLength);

// Field codec helpers over a raw record.
std::string getText(const std::string& raw, std::size_t off, std::size_t width);
void setText(std::string& raw, std::size_t off, std::size_t width, const std::string& text);
std::int16_t getInt16(const std::string& raw, std::size_t off);
void setInt16(std::string& raw, std::size_t off, std::int16_t v);
double getFloat64(const std::string& raw, std::size_t off);
void setFloat64(std::string& raw, std::size_t off, double v);

struct EventHeader {
    std::string eventName;       // text 30
    std::string organizingClub;  // text 25
    std::int16_t heatNumber = 0;
    std::int16_t scoringSystem = 0;
    std::int16_t racesRun = 0;
    RaceArray<std::int16_t> startHour{}, startMinute{}, startSecond{};
    RaceArray<double> raceMiles{};
    RaceArray<std::string> raceCoefficient;  // text 4
    RaceArray<std::string> raceDate;         // text 10
    std::int16_t groupPointsSource = 0;
    std::string penaltyMode;  // text 1

    std::string raw = std::string(RecordLength, '\0');

    EventHeader();
    static EventHeader decode(const std::string& raw);
    std::string encode() const;

    // Every race row back to nothing: times and miles 0, date and
    // coefficient blank.
    void clearRaceTable();

    // racesRun as an index bound: 0..12 whatever the file holds.
    int racesRunBounded() const;
    bool penaltyByPercentage() const;
};

// The two cuts differ in the widths of four text fields at bytes 9 to 69.
enum class BoatCut { Cut6, Cut5 };

struct BoatLayout {
    int yachtName, yachtWidth;
    int boatType;
    int skipperName, skipperWidth;
    int group, club, rating, ratingWidth, spareText, spareWidth;
};
const BoatLayout& boatLayout(BoatCut cut);

struct BoatRec {
    std::string nation;      // text 3
    std::string sailNumber;  // text 6
    std::string yachtName;   // text 16 (Cut6) or 17 (Cut5)
    std::string boatType;    // text 10
    std::string skipperName; // text 16 or 17
    std::int16_t group = 0;
    std::string club;        // text 5
    std::string rating;      // text 6 or 5
    std::string spareText;   // text 6 or 5
    RaceArray<std::int16_t> finishHour{}, finishMinute{}, finishSecond{}, finishDay{};
    RaceArray<std::string> raceNote;  // text 3
    RaceArray<double> generalPoints{};
    double generalTotal = 0;
    RaceArray<double> groupPoints{};
    double groupTotal = 0;
    RaceArray<std::int16_t> place{}, penaltyPercent{};

    std::string raw = std::string(RecordLength, '\0');

    // Blank texts, zero numbers and zero bytes where no field lies.
    explicit BoatRec(BoatCut cut = BoatCut::Cut6);
    static BoatRec decode(const std::string& raw, BoatCut cut);
    std::string encode(BoatCut cut) const;

    std::string key() const;  // BoatKey
    bool isEndMarker() const;
    bool isDeleted() const;
};

extern const char* const EndMarkerSail;      // "FINEFI"
extern const char* const DeletedMarkerSail;  // "CANC  "
extern const char* const EndKey;             // "FINEFI   "

// One key builder for typed and stored keys: nation padded to 3, sail
// number to 6, upper case.
std::string makeBoatKey(const std::string& nation, const std::string& sail);

// A typed sail number that would read as a marker record.
bool sailReadsAsMarker(const std::string& typedSail);

}  // namespace ondara
