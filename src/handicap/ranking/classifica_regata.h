// The general classification of one race (penalties by places): elapsed
// and corrected times, the order, places and points by the event's scoring
// system times the race coefficient, the points and places written back
// into the boats' records, and the report on paper or as "webcl<r>.txt".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "archive/boat_scan.h"
#include "archive/records.h"
#include "handicap/ranking/race_scoring.h"

namespace ondara::handicap {

class HandicapApp;

// The event's data that one race's classification uses.
struct RaceSetup {
    int race = 1;
    CorrectionRule rule = CorrectionRule::TimeOnTime;
    ScoringSystem system = ScoringSystem::HighPoint;
    double coefficient = 0;  // value(raceCoefficient[race])
    double miles = 0;
    std::int32_t start = 0;

    static RaceSetup from(const EventHeader& h, int race, CorrectionRule rule);
};

// One printed row, in print order.
struct ClassifiedRow {
    int boat = 0;                // index into the classified boats
    std::int16_t recNumber = 0;  // the boat's record
    std::int16_t place = 0;      // as stored after the run
    double points = 0;
    std::int32_t elapsed = 0;
    std::int32_t sortKey = 0;
    bool shortRow = false;       // a coded boat: no times
    std::string note;            // the note column, 3 characters
};

struct RaceClassification {
    CodeCounts counts;
    std::vector<ClassifiedRow> rows;  // by stored place
    // Per boat, in the order given: what the record's race fields hold
    // after the run (a place given by penalty or redress stays).
    std::vector<double> points;
    std::vector<std::int16_t> places;
};

// The work list of the boats given, in their order: record number, key,
// times, the sort key (corrected or status time) and storedPlaces as the
// second key; counts the codes.
std::vector<WorkEntry> scanEntries(const std::vector<ScannedBoat>& boats, const RaceSetup& setup,
                                   const std::vector<std::int16_t>& storedPlaces, CodeCounts& counts);

// Place and points of one entry of a list.
struct PassResult {
    double points = 0;
    std::int16_t place = 0;
};
// The place pass over a list sorted by its sort key: each boat's points
// by pointsOf(entry, position from 1), except that a finisher whose key
// equals the one before it takes that boat's points and place, and a coded
// boat whose points equal the previous coded boat's takes that boat's place.
std::vector<PassResult> placePass(const std::vector<WorkEntry>& sorted,
                                  const std::function<double(const WorkEntry&, int)>& pointsOf);
// The place pass with the table value of each position times the
// coefficient; the list's own size and counts score HighPoint.
std::vector<PassResult> pointsPass(const std::vector<WorkEntry>& sorted, const RaceSetup& setup,
                                   const CodeCounts& counts);

// The whole computation over the live boats in archive order; nothing is
// read or written.
RaceClassification classifyRace(const std::vector<ScannedBoat>& boats, const RaceSetup& setup);

// ClassificaRegata: the run started by the race chooser for RankingRace,
// with RankingMode 1 (printer) or 11 (web file); an event with penalties by
// percentage hands it to ClassificaRegataPercentuale. Returns false when
// the run stopped before its end (no print font, a file error): the race
// chooser then stays open.
bool classificaRegata(HandicapApp& app);

}  // namespace ondara::handicap
