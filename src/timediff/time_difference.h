// What the time-difference calculators compute, without widgets: the five
// race hypotheses, the difference between two boats over each of them in
// "minutes:seconds", the word AVERE/DARE, the boat tables read from the
// archive and the table printed for one reference boat.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara::timediff {

// The handicap rule of the build.
enum class Rule { TimeOnTime, TimeOnDistance };

constexpr int Hypotheses = 5;
// The sentinel after the last boat of the tables.
extern const char* const TableEndKey;  // "   FINEFI"
// Shown in each difference column of a row that cannot be computed.
extern const char* const NoDifference;  // "----"

// One hypothesis of race length: a duration (hours and minutes as they
// are printed, and the seconds) or a distance in miles (single precision).
struct Hypothesis {
    std::int64_t hours = 0, minutes = 0;
    std::int64_t seconds = 0;
    float miles = 0;
};
using HypothesisSet = std::array<Hypothesis, Hypotheses>;

// From a first duration: each next one adds 15 minutes; 60 minutes or more
// turn into an hour. The first one keeps its minutes as typed (1:75).
HypothesisSet durationHypotheses(std::int64_t firstHours, std::int64_t firstMinutes);
// From a first distance: + 2 miles each, every step rounded to single.
HypothesisSet distanceHypotheses(float firstMiles);
// The heading of a hypothesis: "2:15", or the distance as a printed
// number with a sign blank and a trailing blank (" 1.1 ").
std::string hypothesisHeading(Rule rule, const Hypothesis& h);
// A single-precision value in at most 7 significant digits, no trailing
// zeros, with a point ("1.1", "12", "0.25").
std::string floatText(float v);

// The hours and minutes typed into ondaritardo's boxes, as CALCOLA takes
// them: rounded half to even. Refused when either is negative or their
// sum is not above 0.
struct DurationInput {
    std::int64_t hours = 0, minutes = 0;
};
std::optional<DurationInput> readDuration(const std::string& hoursText, const std::string& minutesText);

// ondadistacco's miles box: a comma at the 2nd, 3rd or 4th character
// becomes a point (each position on its own).
std::string repairMilesComma(const std::string& text);
// The first distance; refused when the text holds no number, when it is
// below 1, above 99999 or not finite in single precision.
std::optional<float> readMiles(const std::string& text);

// d printed as minutes, ":" and seconds, unpadded: minutes from d rounded
// half to even, divided by 60 and truncated; seconds the whole part of
// |d - 60 x minutes|. Only for finite d within the 64-bit range.
std::string minutesSeconds(double d);

// The differences of one row and its word.
struct RowValues {
    bool computed = false;  // false: "----" in every column, no word
    std::array<std::string, Hypotheses> differences;
    std::string word;  // "AVERE", "DARE" or empty
};
// Time-on-time: d = |T x Rr / Rj - T|; time-on-distance: d = |D x Rr - D x Rj|.
// A rating that reads as 0 or less, or a difference that is not finite or
// too large, leaves the row uncomputed.
RowValues rowValues(Rule rule, const HypothesisSet& hyp, const std::string& ratingRef, const std::string& ratingOther);
// "AVERE" when the reference boat receives time from the other one
// (time-on-time: the smaller factor; time-on-distance: the larger BSF),
// else "DARE"; by numeric value.
std::string word(Rule rule, double ratingRef, double ratingOther);

// One live boat of the tables, as stored.
struct Slot {
    std::string key;  // BoatKey: nation followed by sailNumber, upper case
    std::string nation, sailNumber;
    std::string yachtName;
    std::string rating;
};

// The tables BoatKeys, BoatNames and BoatRatings: the live boats of
// records 2 to 200 in archive order, up to the end marker.
struct BoatTables {
    enum class Status { Ok, Defective, ReadError };
    Status status = Status::Ok;
    std::string error;  // the system's reason for a read error
    std::vector<Slot> boats;
};
BoatTables loadBoatTables(const RecordFile& archive, BoatCut cut);

// Index of the first slot whose key equals key exactly, or nullopt.
std::optional<std::size_t> findSlot(const BoatTables& tables, const std::string& key);

// One printed row.
struct TableRow {
    std::string nation, sailNumber, yachtName, rating;
    RowValues values;
};
// The table of one reference boat: every other slot gives a row.
struct DifferenceTable {
    Slot reference;
    std::array<std::string, Hypotheses> headings;
    std::vector<TableRow> rows;
};
DifferenceTable buildTable(Rule rule, const BoatTables& tables, std::size_t reference, const HypothesisSet& hyp);

}  // namespace ondara::timediff
