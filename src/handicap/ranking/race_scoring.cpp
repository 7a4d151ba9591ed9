/*
 * Does the arithmetic between a boat's stored finish and its points. Start and finish give the
 * elapsed time, and the rating turns that into the sort key of a finisher; a boat with a result
 * code gets a fixed status time as its key instead. Once the boats are sorted, the table functions
 * turn a position or a code into points. Nothing here keeps state.
 */
#include "handicap/ranking/race_scoring.h"

#include <cmath>
#include <limits>

#include "archive/text.h"

namespace ondara::handicap {

// None would fall into the default and sort a finisher among the disqualified, hence the need for
// a real code.
std::int32_t statusTime(ResultCode code) {
    switch (code) {
        case ResultCode::Dnf:
        case ResultCode::Dns: return StatusTimeDnf;
        case ResultCode::Dnc: return StatusTimeDnc;
        default: return StatusTimeDsq;
    }
}

namespace {
std::int32_t bound32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}
}  // namespace

std::int32_t raceStart(const EventHeader& h, int r) {
    return bound32(std::int64_t{h.startHour[r]} * 3600 + std::int64_t{h.startMinute[r]} * 60 + h.startSecond[r]);
}

// Start 23:00 and finish 1:30 on day 1 give 5400 - 82800 + 86400 = 9000 s. A finish before the
// start gives a negative time, which is not refused here.
std::int32_t elapsedTime(const BoatRec& b, int r, std::int32_t start) {
    // Stored values are 16-bit; a damaged day could overflow 32 bits.
    const std::int64_t finish = std::int64_t{b.finishHour[r]} * 3600 + std::int64_t{b.finishMinute[r]} * 60 +
                                b.finishSecond[r];
    return bound32(finish - start + std::int64_t{b.finishDay[r]} * 86400);
}

std::int32_t correctedTime(CorrectionRule rule, std::int32_t elapsed, double rating, double miles) {
    double t;
    if (rule == CorrectionRule::TimeOnTime) {
        t = static_cast<double>(elapsed) * rating;
    } else {
        const double allowance = 426.0 * miles;
        // With 3600 s, rating 600 and 10 miles: 3600 + 4260 - 6000 = 1860. A rating of 426 leaves
        // the time unchanged.
        t = static_cast<double>(elapsed) + allowance - rating * miles;
    }
    // NaN comes only from damaged miles: keep it out of the coded boats too.
    if (std::isnan(t) || t >= MaxFinisherKey) return MaxFinisherKey;
    if (t <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    // The cast needs the bounds above, since converting a double outside the 32-bit range is
    // undefined.
    return static_cast<std::int32_t>(std::nearbyint(t));  // ties to even
}

bool noResultEntered(const BoatRec& b, int r) {
    return b.raceNote[r] == "   " && b.finishHour[r] == 0 && b.finishMinute[r] == 0 && b.finishSecond[r] == 0 &&
           b.finishDay[r] == 0;
}

ResultCode classifiedCode(const BoatRec& b, int r) {
    // A code in the note wins: a DNF with no finish time stays DNF and does not become DNC.
    ResultCode c = resultCodeOf(b.raceNote[r]);
    if (c == ResultCode::None && noResultEntered(b, r)) return ResultCode::Dnc;
    return c;
}

bool placeGivenByJury(const std::string& note) { return note == "RIP" || note == "PEN"; }

ScoringSystem scoringSystemOf(std::int16_t stored) {
    if (stored == 1) return ScoringSystem::Olympic;
    if (stored == 2) return ScoringSystem::LowPoint;
    return ScoringSystem::HighPoint;
}

double positionValue(ScoringSystem system, int p, int n) {
    switch (system) {
        case ScoringSystem::Olympic: return olympicValue(p);
        case ScoringSystem::LowPoint: return p;
        // With 10 boats the places give 10.25, 9, 8 and so on down to 1.
        case ScoringSystem::HighPoint: return p == 1 ? n + 0.25 : n - p + 1;
    }
    return 0;
}

double codedValue(ScoringSystem system, ResultCode code, int n, const CodeCounts& counts) {
    switch (system) {
        // One point more than the p + 6 of a last place p = n, as n + 1 is for LowPoint: with 10
        // boats, 17 against 16 and 11 against 10.
        case ScoringSystem::Olympic: return n + 7;
        case ScoringSystem::LowPoint: return n + 1;
        case ScoringSystem::HighPoint: return highPointCodedValue(code, counts);
    }
    return 0;
}

}  // namespace ondara::handicap
