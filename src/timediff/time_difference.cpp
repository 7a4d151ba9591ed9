/*
 * Turns typed text and archive records into the finished rows of a difference table, without
 * windows or shared state. A caller reads the first hypothesis, expands it into a set, loads the
 * boat tables and passes both to buildTable with the index of a reference boat. buildTable then
 * asks rowValues for the differences to the other boats. Ratings stay text until rowValues, so the
 * rows carry them as stored.
 */
#include "timediff/time_difference.h"

#include <charconv>
#include <cmath>

#include "archive/boat_scan.h"
#include "archive/text.h"

namespace ondara::timediff {

const char* const TableEndKey = "   FINEFI";
const char* const NoDifference = "----";

namespace {
// Beyond this a difference no longer rounds into 64 bits.
constexpr double kLargestDifference = 9.0e18;
// Hours typed beyond this would overflow the durations in seconds.
constexpr double kLargestHours = 1.0e12;
}  // namespace

HypothesisSet durationHypotheses(std::int64_t firstHours, std::int64_t firstMinutes) {
    HypothesisSet set{};
    std::int64_t h = firstHours, m = firstMinutes;
    for (int i = 0; i < Hypotheses; ++i) {
        if (i > 0) {
            m += 15;
            // One hour at most is carried per step. A first entry of 1:75 (8100 s) is followed by
            // 2:30 (9000 s), because 75 + 15 = 90 leaves 30; the seconds stay 900 apart whatever
            // the split.
            if (m >= 60) {
                m -= 60;
                h += 1;
            }
        }
        set[i].hours = h;
        set[i].minutes = m;
        set[i].seconds = h * 3600 + m * 60;
    }
    return set;
}

HypothesisSet distanceHypotheses(float firstMiles) {
    HypothesisSet set{};
    float d = firstMiles;
    for (int i = 0; i < Hypotheses; ++i) {
        if (i > 0) d = static_cast<float>(d + 2.0f);
        set[i].miles = d;
    }
    return set;
}

// Distances from readMiles reach at most 99999 + 4 x 2 = 100007, which is six digits, so a heading
// does not switch to an exponent. A value that is not finite becomes 0.
std::string floatText(float v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    // %g with 7 digits drops trailing zeros; the value is the exact single.
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 7);
    return std::string(buf, res.ptr);
}

std::string hypothesisHeading(Rule rule, const Hypothesis& h) {
    if (rule == Rule::TimeOnTime) return digits(h.hours) + ":" + digits(h.minutes);
    const std::string t = floatText(h.miles);
    return (t[0] == '-' ? "" : " ") + t + " ";
}

std::optional<DurationInput> readDuration(const std::string& hoursText, const std::string& minutesText) {
    // Both boxes are rounded before they are tested. 0 hours and 0.5 minutes round to 0 and 0 and
    // are refused, and 1.5 hours become 2, not 1:30.
    const double h = roundHalfEven(readNumber(hoursText));
    const double m = roundHalfEven(readNumber(minutesText));
    if (h < 0 || m < 0 || h + m <= 0 || h > kLargestHours || m > kLargestHours) return std::nullopt;
    return DurationInput{static_cast<std::int64_t>(h), static_cast<std::int64_t>(m)};
}

std::string repairMilesComma(const std::string& text) {
    std::string s = text;
    // The first character is left alone, and so is the fifth onwards: 12,5 becomes 12.5, but ,5
    // and 1234,5 keep their comma.
    for (std::size_t i = 1; i <= 3 && i < s.size(); ++i)
        if (s[i] == ',') s[i] = '.';
    return s;
}

std::optional<float> readMiles(const std::string& text) {
    const double v = readNumber(text);
    // The limits are tested on the single-precision value, the one the calculation uses. Text
    // slightly above 99999, such as 99999.001, rounds to 99999 and is accepted.
    const float f = static_cast<float>(v);
    if (!std::isfinite(f) || f < 1 || f > 99999) return std::nullopt;
    return f;
}

std::string minutesSeconds(double d) {
    const auto rounded = static_cast<std::int64_t>(roundHalfEven(d));
    const std::int64_t minutes = rounded / 60;
    // Rounding up can put 60 x minutes above d, hence the absolute value. For 119.6 the rounded
    // 120 gives 2 minutes and the distance 0.4 gives 0 seconds, so the result is 2:0; 125.5 gives
    // 2:5.
    const auto seconds = static_cast<std::int64_t>(std::fabs(d - 60.0 * static_cast<double>(minutes)));
    return digits(minutes) + ":" + digits(seconds);
}

std::string word(Rule rule, double ratingRef, double ratingOther) {
    // Both comparisons are strict, so equal ratings give DARE, beside differences of 0:0.
    const bool receives = rule == Rule::TimeOnTime ? ratingRef < ratingOther : ratingRef > ratingOther;
    return receives ? "AVERE" : "DARE";
}

RowValues rowValues(Rule rule, const HypothesisSet& hyp, const std::string& ratingRef, const std::string& ratingOther) {
    RowValues v;
    const double rr = readNumber(ratingRef), rj = readNumber(ratingOther);
    auto uncomputed = [&v] {
        v.computed = false;
        v.differences.fill(NoDifference);
        v.word.clear();
        return v;
    };
    // Written as a negated test so that a rating that is not a number is refused too. It also
    // keeps the division by rj below away from zero.
    if (!(rr > 0) || !(rj > 0)) return uncomputed();
    for (int i = 0; i < Hypotheses; ++i) {
        double d;
        if (rule == Rule::TimeOnTime) {
            const double t = static_cast<double>(hyp[i].seconds);
            // With T = 7200 s, Rr = 1.0 and Rj = 1.2 the scaled time is 6000 s, so d is 1200 and
            // the column shows 20:0, with AVERE since 1.0 is smaller.
            d = std::fabs(t * rr / rj - t);
        } else {
            const double miles = hyp[i].miles;
            d = std::fabs(miles * rr - miles * rj);
        }
        // One impossible column voids the whole row: uncomputed overwrites the differences already
        // filled in, so a row is complete or all dashes.
        if (!std::isfinite(d) || d > kLargestDifference) return uncomputed();
        v.differences[i] = minutesSeconds(d);
    }
    v.computed = true;
    v.word = word(rule, rr, rj);
    return v;
}

BoatTables loadBoatTables(const RecordFile& archive, BoatCut cut) {
    BoatTables t;
    BoatScan scan = scanBoats(archive, cut);
    if (scan.failed()) {
        t.status = BoatTables::Status::ReadError;
        t.error = scan.error;
        return t;
    }
    // Without a marker the scan either read every record up to 200 (that
    // is all there is to use) or met the end of the file first.
    const int lastRead = scan.records.empty() ? 1 : scan.records.back().recNo;
    // An empty scan counts as record 1, so an archive with neither boats nor marker is Defective.
    // One with a marker but no live boat is Ok with an empty list; callers must check both status
    // and size.
    if (!scan.hasMarker() && lastRead < MaxRecordNo) {
        t.status = BoatTables::Status::Defective;
        return t;
    }
    for (const ScannedBoat* b : scan.liveBoats())
        t.boats.push_back({b->rec.key(), b->rec.nation, b->rec.sailNumber, b->rec.yachtName, b->rec.rating});
    return t;
}

std::optional<std::size_t> findSlot(const BoatTables& tables, const std::string& key) {
    for (std::size_t i = 0; i < tables.boats.size(); ++i)
        if (tables.boats[i].key == key) return i;
    return std::nullopt;
}

DifferenceTable buildTable(Rule rule, const BoatTables& tables, std::size_t reference, const HypothesisSet& hyp) {
    DifferenceTable table;
    // at() throws when the index is outside the tables, so the caller must pass an index of an
    // existing slot.
    table.reference = tables.boats.at(reference);
    for (int i = 0; i < Hypotheses; ++i) table.headings[i] = hypothesisHeading(rule, hyp[i]);
    for (std::size_t j = 0; j < tables.boats.size(); ++j) {
        // The reference is skipped by position, not by key. A second slot with the same key still
        // gets a row.
        if (j == reference) continue;
        const Slot& s = tables.boats[j];
        table.rows.push_back({s.nation, s.sailNumber, s.yachtName, s.rating,
                              rowValues(rule, hyp, table.reference.rating, s.rating)});
    }
    return table;
}

}  // namespace ondara::timediff
