// The arrivals of one race: the race data of a new race, the checks of
// the typed times and the session of one arrivals window (its key table,
// the new-race pass and the storing of one entry). Plain C++ over the
// open archive, so that the windows only read boxes and show messages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "archive/boat_scan.h"
#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara::handicap {

// A race number that may index the per-race arrays.
inline bool validRace(int r) { return r >= 1 && r <= MaxRaces; }

// A time typed as hours, minutes and seconds (their numeric values): not
// all zero, none negative, hours up to 24, minutes and seconds up to 59.
bool timeAccepted(double h, double m, double s);

// The row of a new race as typed in the race data window. It waits in the
// arrivals window's session and reaches record 1 with the first entry.
struct RaceRow {
    int raceNo = 0;
    std::int16_t startHour = 0, startMinute = 0, startSecond = 0;
    std::string raceDate;         // cut to 10
    double raceMiles = 0;
    std::string raceCoefficient;  // "1" for a value of 0 or less
    // racesRun after this race, from the record 1 that the window read.
    int racesRun = 0;
};

// The boxes of the race data window, as typed.
struct RaceDataInput {
    std::string raceNo, hour, minute, second, date, miles, coefficient;
};

enum class RaceDataCheck { Ok, RaceBelowOne, RaceAboveTwelve, BadStartTime, BadMiles };

// Checks the boxes in the window's order; on Ok fills row, with racesRun
// raised to the race number when that is not below racesRunNow.
RaceDataCheck checkRaceData(const RaceDataInput& in, bool milesAtLeastOne, int racesRunNow, RaceRow& row);

// Puts the row and the races run into a header read afresh.
void applyRaceRow(EventHeader& h, const RaceRow& row);

// The key of a boat as typed: nation and sail number, upper case.
std::string typedKey(const std::string& nation, const std::string& sail);

// Slot n holds the key of record n (2..MaxRecordNo) for every boat before
// the end marker that is not deleted; other slots are empty.
class ArrivalKeyTable {
public:
    void build(const BoatScan& scan);
    // Record number of the first boat with that key, 0 when none.
    int find(const std::string& key) const;
    const std::string& slot(int n) const { return slots_.at(n); }

private:
    std::array<std::string, MaxRecordNo + 1> slots_;
};

// One entry as the arrivals window holds it.
struct ArrivalInput {
    std::string nation, sail;
    std::string code;  // "DNS", "DNC", "DNF", "DSQ", "DNE", or empty for a time
    std::string hour, minute, second, day;
};

enum class StoreResult { Stored, UnknownBoat, BadTime, BadRace, FileError };

// The state of one arrivals window, from its opening to its closing.
class ArrivalSession {
public:
    ArrivalSession(RecordFile& archive, BoatCut cut, int race, int entryMode);

    int race() const { return race_; }
    int entryMode() const { return entryMode_; }
    bool started() const { return started_; }
    void clearStarted() { started_ = false; }

    // The new race typed before the window opened; without one a first
    // entry only marks the boats.
    void setNewRace(const RaceRow& row) { newRace_ = row; }
    const std::optional<RaceRow>& newRace() const { return newRace_; }
    // Leaving before any entry: the race is forgotten.
    void dropNewRace() { newRace_.reset(); }

    // Builds the key table from the archive (at the window's load).
    void loadKeys();
    const ArrivalKeyTable& keys() const { return keys_; }

    // One press of OK. The first press of a first entry writes the race row
    // into record 1 and marks every boat "DNC" with a zero time, before the
    // entry itself is looked at.
    StoreResult store(const ArrivalInput& in);
    // The file and reason of the last FileError.
    const std::string& errorText() const { return error_; }

private:
    bool newRacePass();
    bool fail();

    RecordFile& archive_;
    BoatCut cut_;
    int race_;
    int entryMode_;
    bool started_ = false;
    std::optional<RaceRow> newRace_;
    ArrivalKeyTable keys_;
    std::string error_;
};

}  // namespace ondara::handicap
