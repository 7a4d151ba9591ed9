// The jury's decisions on one boat of one race (Form14): a penalty or a
// redress sets a new position with its flag; a disqualification stores
// its code and moves up every boat that arrived behind. A decision and its
// move-up are one change: after a failed write the records already
// rewritten are put back.
#pragma once

#include <string>

#include "archive/record_file.h"
#include "realtime/real_orders.h"

namespace ondara::realtime {

enum class Decision { Penalty, Redress, Disqualify, DisqualifyNoDiscard };

struct DecisionInput {
    Decision decision = Decision::Penalty;
    std::string nation, sail, position, race;  // as typed
};

enum class DecisionResult {
    Stored,
    NoSail,       // "ERRORE N. VELICO " (sail number empty)
    BadPosition,  // "ERRORE NUM. POSIZIONI"
    BadRace,      // "ERRORE NUM. REGATA"
    UnknownBoat,  // "ERRORE N. VELICO "
    FileError,    // nothing changed; errorText() says why
};

struct DecisionOutcome {
    DecisionResult result = DecisionResult::Stored;
    int race = 0;
    int recNo = 0;       // the boat's record
    int movedUp = 0;     // boats moved up by a disqualification
    std::string error;   // the system's reason of a FileError
};

// The checks in the window's order, then the change. Record 1 is read
// again for racesRun.
DecisionOutcome recordDecision(RecordFile& archive, const DecisionInput& input);

}  // namespace ondara::realtime
