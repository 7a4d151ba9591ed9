// The values every race classification of the handicap scorer shares:
// the status times of the result codes, elapsed and corrected times and
// the scoring systems' tables. The codes, their counts and the exchange
// sort are the suite's (archive/result_codes.h).
// Plain functions without Qt or files, so that they can be tested alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive/records.h"
#include "archive/result_codes.h"
#include "handicap/ranking/race_ranking_profile.h"

namespace ondara::handicap {

using ondara::CodeCounts;
using ondara::exchangeSort;
using ondara::ResultCode;
using ondara::resultCodeOf;
using ondara::resultCodeText;
using ondara::ScoringSystem;

// Stand in for the corrected time of a coded boat and order the coded boats
// after every finisher.
constexpr std::int32_t StatusTimeDnf = 7777777;  // DNF, DNS
constexpr std::int32_t StatusTimeDnc = 8888888;  // DNC
constexpr std::int32_t StatusTimeDsq = 9999999;  // DSQ, DNE
std::int32_t statusTime(ResultCode code);  // code must not be None

// Highest sort key a finisher can get: a damaged rating or miles value must
// not overflow, nor sort a finisher among the coded boats.
constexpr std::int32_t MaxFinisherKey = StatusTimeDnf - 1;

// Start of race r in seconds of the day.
std::int32_t raceStart(const EventHeader& h, int r);
// Finish of race r (days included) less the start; bounded to 32 bits.
std::int32_t elapsedTime(const BoatRec& b, int r, std::int32_t start);
// The elapsed time corrected by the build's rule, rounded half to even and
// bounded to at most MaxFinisherKey. rating is value(rating text).
std::int32_t correctedTime(CorrectionRule rule, std::int32_t elapsed, double rating, double miles);

// True when nothing at all was entered for the boat in race r: blank note
// and finish 0:0:0 on day 0. Such a boat is classified as noted "DNC".
bool noResultEntered(const BoatRec& b, int r);
// The code a boat is classified by in race r: its note's code, or DNC for a
// boat with no result entered.
ResultCode classifiedCode(const BoatRec& b, int r);
// Notes of a place given by penalty or redress.
bool placeGivenByJury(const std::string& note);  // "RIP", "PEN"

// Olympic 1, LowPoint 2; every other stored value scores as HighPoint.
ScoringSystem scoringSystemOf(std::int16_t stored);

// Table value of a finisher in position p of n boats (before the
// coefficient): Olympic 0, 3, 5.7, 8, 10, 11.7, then p + 6; LowPoint p;
// HighPoint n + 0.25 for the first, n - p + 1 after.
double positionValue(ScoringSystem system, int p, int n);
// Table value of a coded boat: Olympic n + 7, LowPoint n + 1; HighPoint
// DNF/DNS (DSQ+DNE) + DNC + 1, DNC 1, DSQ/DNE 0.
double codedValue(ScoringSystem system, ResultCode code, int n, const CodeCounts& counts);

// One boat of a classification's work list.
struct WorkEntry {
    std::int16_t recNumber = 0;  // the RecNumbers column
    std::string boatKey;
    std::int32_t elapsed = 0;
    std::int32_t sortKey = 0;  // CorrectedTime or StatusTime
    std::int16_t storedPlace = 0;
    ResultCode code = ResultCode::None;  // as classified
    int boat = 0;  // index of the boat in the caller's list
};

}  // namespace ondara::handicap
