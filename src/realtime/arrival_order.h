// One arrivals window of reale: the boats typed in order of arrival, or
// with a code, for one race. The boat table and the entered list are built
// when the window opens; a new race's first numbered arrival runs the
// new-race pass (record 1, and "DNC  " for every boat not entered). Plain
// C++ over the open archive; the window only reads boxes and shows
// messages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "archive/real_records.h"
#include "archive/record_file.h"
#include "realtime/real_orders.h"

namespace ondara::realtime {

constexpr int ArrivalRows = 200;
// Arrival numbers are stored in five characters and listed in three.
constexpr long long MaxArrivalNumber = 199;

// ArrivalKeys and ArrivalCodes: one row per entry of the last arrivals
// window, rows 1..200; an unused row holds blanks.
struct ArrivalList {
    std::array<std::string, ArrivalRows + 1> keys;   // text 9
    std::array<std::string, ArrivalRows + 1> codes;  // text 3

    ArrivalList() { clear(); }
    void clear();
    bool rowUsed(int row) const;
};

// What Form21 and Form11 or Form22 chose for the window.
struct ArrivalSetup {
    int race = 0;
    bool newRace = true;   // first entry of a new race; else a later entry
    std::string raceDate;  // typed in Form11, 8 characters; blanks = none
};

struct ArrivalEntry {
    std::string nation, sail;
    ResultCode code = ResultCode::None;  // None: an arrival
};

enum class ArrivalResult {
    Stored,
    UnknownBoat,     // "ERRORE NUMERO VELICO"
    AlreadyEntered,  // "Numero velico gia' inserito!!"
    NumberTooHigh,   // the arrival number would pass 199
    FileError,       // nothing stored; errorText() says why
    BadRace,
};

class RealArrivalSession {
public:
    RealArrivalSession(RecordFile& archive, ArrivalList& list, ArrivalSetup setup);

    // The window's load: the boat table, for a later entry the entered list
    // and the highest arrival stored, the list emptied. False on a read
    // error (errorText()).
    bool load();

    ArrivalResult store(const ArrivalEntry& entry);

    const ArrivalSetup& setup() const { return setup_; }
    // The next arrival number (TXTPROGR).
    long long nextArrival() const { return nextArrival_; }
    long long highestArrival() const { return highest_; }
    // Rows of the list filled so far.
    int rowsUsed() const { return nextRow_ - 1; }
    bool firstFinisherDone() const { return firstDone_; }
    bool isEntered(const std::string& key) const;
    const std::string& errorText() const { return error_; }

private:
    struct Boat {
        std::string key;
        int recNo = 0;
    };
    bool readTable();
    int find(const std::string& key) const;
    bool newRacePass();
    bool fail(const std::string& reason);

    RecordFile& archive_;
    ArrivalList& list_;
    ArrivalSetup setup_;
    std::vector<Boat> boats_;
    std::vector<std::string> entered_;
    long long highest_ = 0;
    long long nextArrival_ = 1;
    int nextRow_ = 1;
    bool firstDone_ = false;
    std::string error_;
};

}  // namespace ondara::realtime
