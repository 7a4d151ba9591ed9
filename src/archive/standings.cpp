/*
 * Adds up a boat's series with discards, compares totals, gives places and joins two heats.
 * betterTotal and PlaceCounter both rest on sameTotal, so totals that differ only in their last
 * bits count as a tie in either. sharedPlaces expects a list already in order, as it compares
 * neighbours only.
 */
#include "archive/standings.h"

#include <algorithm>
#include <cmath>

namespace ondara {

bool sameTotal(double a, double b) {
    if (a == b) return true;
    // The tolerance scales with size: about 3.5e-8 at 35.1, and next to nothing near zero.
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool betterTotal(double a, double b, TotalOrder order) {
    if (sameTotal(a, b)) return false;
    return order == TotalOrder::LowFirst ? a < b : a > b;
}

double seriesTotal(const std::vector<SeriesRace>& races, int counted, TotalOrder order, MustCountOrder mustCount) {
    if (counted <= 0) return 0;
    std::vector<SeriesRace> must, others;
    for (const SeriesRace& r : races) (r.neverDiscarded ? must : others).push_back(r);
    // Best first, race order among equal points (the sum does not depend on it).
    auto best = [order](const SeriesRace& a, const SeriesRace& b) {
        return order == TotalOrder::LowFirst ? a.points < b.points : a.points > b.points;
    };
    if (mustCount == MustCountOrder::BestFirst) std::stable_sort(must.begin(), must.end(), best);
    std::stable_sort(others.begin(), others.end(), best);
    // Low first, one race of 3 that must count, others 8, 0 and 5.7, counted 3: the list is 3, 0,
    // 5.7, 8 and the total 8.7.
    must.insert(must.end(), others.begin(), others.end());
    double total = 0;
    const auto n = std::min<std::size_t>(must.size(), static_cast<std::size_t>(counted));
    for (std::size_t i = 0; i < n; ++i) total += must[i].points;
    return total;
}

std::vector<int> sharedPlaces(const std::vector<double>& totals) {
    std::vector<int> places;
    places.reserve(totals.size());
    PlaceCounter counter;
    for (double t : totals) places.push_back(counter.next(t));
    return places;
}

int PlaceCounter::next(double total) {
    ++position_;
    // The first entry is known by position: last_ starts at 0, so a first total of 0 would
    // otherwise get place 0.
    if (position_ == 1 || !sameTotal(total, last_)) place_ = position_;
    last_ = total;
    return place_;
}

std::vector<FinalRow> mergeHeats(const std::vector<HeatBoat>& heat1, const std::vector<HeatBoat>& heat2) {
    std::vector<FinalRow> rows;
    rows.reserve(heat1.size() + heat2.size());
    for (const HeatBoat& b : heat1) rows.push_back({b.key, b.name, b.type, b.group, b.total, 0, b.total});
    for (const HeatBoat& b : heat2) {
        // Rows added from heat 2 are searched too, so a key repeated there overwrites heat2 in the
        // same row and the last total stands.
        auto it = std::find_if(rows.begin(), rows.end(), [&b](const FinalRow& r) { return r.key == b.key; });
        if (it == rows.end()) {
            rows.push_back({b.key, b.name, b.type, b.group, 0, b.total, b.total});
        } else {
            it->heat2 = b.total;
            it->final = it->heat1 + it->heat2;
        }
    }
    return rows;
}

}  // namespace ondara
