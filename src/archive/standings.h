// The pieces that every series standings and final of two heats share,
// whichever scorer runs them: the total with discards, the exchange sort
// by total, places shared by equal totals, and the union of two heats.
// Plain functions over values; the callers pick records, points and the
// direction.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "archive/result_codes.h"

namespace ondara {

// Which totals come first.
enum class TotalOrder { LowFirst, HighFirst };

// Two totals are the same result when they lie within 1e-9 of the larger
// magnitude: sums of the same points added in another order differ in
// their last bits (0 + 11.7 x 3 and 5.7 x 3 + 18 both print 35.1).
bool sameTotal(double a, double b);
// a is a strictly better total than b (and not the same result).
bool betterTotal(double a, double b, TotalOrder order);

// One race of a boat in its series.
struct SeriesRace {
    double points = 0;
    bool neverDiscarded = false;  // a race that must count (the "DNE" note)
};

// How the races that must count are taken when there are more of them than
// races counted.
enum class MustCountOrder {
    BestFirst,  // the best of them
    RaceOrder,  // the first of them in race order
};

// The series total of one boat: the races that must count come first, then
// the others best first; the first `counted` of that order are added, in
// that order, as stored. 0 when counted is 0 or less.
double seriesTotal(const std::vector<SeriesRace>& races, int counted, TotalOrder order,
                   MustCountOrder mustCount = MustCountOrder::BestFirst);

// The exchange sort of the standings: for p = 2..N, for q = 1..p-1, entries
// p and q swap when p's total is strictly better. Not stable; equal totals
// are never swapped with each other directly, so totals 5, 5, 3 (low first)
// end as the third, the second, the first.
template <class Entry, class Total>
void sortByTotal(std::vector<Entry>& list, Total total, TotalOrder order) {
    exchangeSortBy(list, [&](const Entry& a, const Entry& b) { return betterTotal(total(a), total(b), order); });
}

// Places of a list in listing order: its position, or the place of the
// entry just before when the totals are the same (1, 2, 2, 4). The first
// entry has place 1.
std::vector<int> sharedPlaces(const std::vector<double>& totals);

// Counts the places of one list entry by entry (a group of a report by
// groups is a list of its own).
class PlaceCounter {
public:
    int next(double total);

private:
    int position_ = 0;
    int place_ = 0;
    double last_ = 0;
};

// One boat of a heat archive, as the final of two heats takes it.
struct HeatBoat {
    std::string key;  // BoatKey, 9 characters
    std::string name;
    std::string type;
    std::int16_t group = 0;
    double total = 0;
};

struct FinalRow {
    std::string key, name, type;
    std::int16_t group = 0;
    double heat1 = 0, heat2 = 0, final = 0;
};

// The union of two heats: heat 1's boats in their order, then heat 2's new
// boats in theirs. A heat-2 boat is matched to the first row whose key
// equals its key exactly; the row keeps heat 1's name, type and group.
// A boat of one heat only has 0 for the other.
std::vector<FinalRow> mergeHeats(const std::vector<HeatBoat>& heat1, const std::vector<HeatBoat>& heat2);

}  // namespace ondara
