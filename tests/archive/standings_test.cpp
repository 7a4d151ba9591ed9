/*
 * Checks the arithmetic behind the standings, from one boat's series total through the comparison
 * and sorting of totals to the shared places and the merging of two heats. Totals are doubles, and
 * two questions run through the tests: in which order races are added, which shows in the last
 * bits, and when two sums count as the same result. The sort and the places work on the same
 * totals but are separate calls, so a list has to be sorted before its places are taken.
 */
#include "archive/standings.h"

#include <gtest/gtest.h>

using namespace ondara;

namespace {

// Each pair is a race's points and whether the race must count, the "DNE" of the cases below.
std::vector<SeriesRace> races(std::initializer_list<std::pair<double, bool>> list) {
    std::vector<SeriesRace> out;
    for (auto [points, dne] : list) out.push_back({points, dne});
    return out;
}

}  // namespace

TEST(SeriesTotal, DiscardsLeaveOutTheWorstButNeverAMustCountRace) {
    constexpr auto Low = TotalOrder::LowFirst;
    constexpr auto High = TotalOrder::HighFirst;
    // Races that must count take the counted places first and the best of the others fill the
    // rest. With 5, 8 and a must-count 11, two counted, that is 11 + 5 = 16. When the must-count
    // races alone exceed the number counted, the last argument decides: of 6 and 3, best first
    // takes 3 and race order takes 6. A number above the races sailed simply counts them all.
    struct Case {
        const char* what;
        std::vector<SeriesRace> races;
        int counted;
        TotalOrder order;
        MustCountOrder must;
        double total;
    } cases[] = {
        // The 8 is discarded, not the "DNE" 11.
        {"low, DNE kept", races({{5, false}, {8, false}, {11, true}}), 2, Low, MustCountOrder::BestFirst, 16},
        // The "DNE" 0 and the best other race count.
        {"high, DNE kept", races({{0, true}, {9, false}, {7, false}, {4, false}}), 2, High,
         MustCountOrder::BestFirst, 9},
        {"two DNE, one counted: the better", races({{6, true}, {3, true}, {1, false}}), 1, Low,
         MustCountOrder::BestFirst, 3},
        {"two DNE, one counted: the first", races({{6, true}, {3, true}, {1, false}}), 1, Low,
         MustCountOrder::RaceOrder, 6},
        {"no discards: every race", races({{5, false}, {8, false}, {11, true}}), 3, Low, MustCountOrder::BestFirst,
         24},
        {"races - 1 discards: the best", races({{5, false}, {2, false}, {11, false}}), 1, Low,
         MustCountOrder::BestFirst, 2},
        {"races - 1 discards, high: the best", races({{5, false}, {2, false}, {11, false}}), 1, High,
         MustCountOrder::BestFirst, 11},
        {"nothing counted", races({{5, false}, {2, false}}), 0, Low, MustCountOrder::BestFirst, 0},
        {"more counted than run", races({{5, false}, {2, false}}), 4, Low, MustCountOrder::BestFirst, 7},
        // reale's example: DNE 11 first, then 2, 5, 8; the 10 is discarded.
        {"five races, one discard", races({{5, false}, {10, false}, {8, false}, {11, true}, {2, false}}), 4, Low,
         MustCountOrder::RaceOrder, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Exact comparison works here because the points are whole numbers, whose sums a double
        // holds without rounding.
        EXPECT_EQ(seriesTotal(c.races, c.counted, c.order, c.must), c.total);
    }
}

TEST(SeriesTotal, AddsInCountingOrderAsStored) {
    // Best first: 0.7 + 1.1 + 11.7, not the race order 11.7 + 0.7 + 1.1.
    const double total = seriesTotal(races({{11.7, false}, {0.7, false}, {1.1, false}}), 3, TotalOrder::LowFirst);
    // The brackets repeat the order in which the function must add; another order gives a
    // neighbouring double and the exact comparison fails.
    EXPECT_EQ(total, (0.7 + 1.1) + 11.7);
    EXPECT_NE((0.7 + 1.1) + 11.7, (11.7 + 0.7) + 1.1);  // the order shows in the bits
}

TEST(Totals, SumsThatPrintAlikeAreTheSameResult) {
    const double a = 0.0 + 11.7 + 11.7 + 11.7;
    const double b = 5.7 + 5.7 + 5.7 + 18;
    // Guards the test itself: if both sums came out as the same double, the checks below would
    // prove nothing. Both print as 35.1.
    ASSERT_NE(a, b);
    EXPECT_TRUE(sameTotal(a, b));
    EXPECT_EQ(sharedPlaces({a, b}), (std::vector<int>{1, 1}));
    // Neither is better than the other in either direction. If one were, the sort would separate
    // boats that share a place.
    EXPECT_FALSE(betterTotal(a, b, TotalOrder::LowFirst));
    EXPECT_FALSE(betterTotal(b, a, TotalOrder::LowFirst));
    // Real differences stay differences, also near zero.
    EXPECT_FALSE(sameTotal(35.1, 35.11));
    // The tolerance is relative to the size of the totals, not a fixed small amount, so a tiny
    // value still differs from zero.
    EXPECT_FALSE(sameTotal(0, 1e-12));
    EXPECT_TRUE(sameTotal(0, 0));
    EXPECT_TRUE(betterTotal(35.1, 35.11, TotalOrder::LowFirst));
    EXPECT_TRUE(betterTotal(35.11, 35.1, TotalOrder::HighFirst));
}

TEST(SortByTotal, ExchangeSortWithSharedPlaces) {
    struct Boat {
        char name;
        double total;
    };
    auto names = [](const std::vector<Boat>& list) {
        std::string s;
        for (const Boat& b : list) s += b.name;
        return s;
    };
    auto totals = [](const std::vector<Boat>& list) {
        std::vector<double> t;
        for (const Boat& b : list) t.push_back(b.total);
        return t;
    };
    auto byTotal = [](const Boat& b) { return b.total; };

    std::vector<Boat> low = {{'A', 15}, {'B', 12}, {'C', 10}, {'D', 12}};
    sortByTotal(low, byTotal, TotalOrder::LowFirst);
    // B and D both have 12 and their order is not promised here, so the totals are compared and
    // not the names. Two boats share place 2 and the next takes 4, as place 3 is used up.
    EXPECT_EQ(totals(low), (std::vector<double>{10, 12, 12, 15}));
    EXPECT_EQ(sharedPlaces(totals(low)), (std::vector<int>{1, 2, 2, 4}));

    std::vector<Boat> high = {{'A', 10}, {'B', 12}, {'C', 12}, {'D', 15}};
    sortByTotal(high, byTotal, TotalOrder::HighFirst);
    EXPECT_EQ(totals(high), (std::vector<double>{15, 12, 12, 10}));
    EXPECT_EQ(sharedPlaces(totals(high)), (std::vector<int>{1, 2, 2, 4}));

    // Not stable: 5, 5, 3 in archive order A, B, C are listed C, B, A.
    std::vector<Boat> ties = {{'A', 5}, {'B', 5}, {'C', 3}};
    sortByTotal(ties, byTotal, TotalOrder::LowFirst);
    // A stable sort would give C, A, B. The 3 changes places with A at the front, which carries A
    // behind B.
    EXPECT_EQ(names(ties), "CBA");
}

TEST(MergeHeats, UnionInHeatOrderWithHeatOneData) {
    // Heat 1: A 10, B 12, D 15 (C deleted, so not given); heat 2: B 3 under
    // another name and group, D 1, E 4, A 2.
    const std::vector<HeatBoat> heat1 = {
        {"ITAA     ", "ALFA", "T1", 1, 10}, {"ITAB     ", "BETA", "T2", 2, 12}, {"ITAD     ", "DELTA", "T4", 1, 15}};
    // Listed in another order than heat 1, so the result shows whose order the rows follow.
    const std::vector<HeatBoat> heat2 = {{"ITAB     ", "BETA NUOVA", "TX", 5, 3},
                                         {"ITAD     ", "DELTA", "T4", 1, 1},
                                         {"ITAE     ", "ECO", "T5", 3, 4},
                                         {"ITAA     ", "ALFA", "T1", 1, 2}};
    const std::vector<FinalRow> rows = mergeHeats(heat1, heat2);
    // Stops the test here if the count is wrong, since the lines below index up to row 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].key, "ITAA     ");
    // The final value is the sum of both heats: A has 10 + 2 = 12, B 12 + 3 = 15 and D 15 + 1 =
    // 16. A boat missing from heat 1 counts 0 there.
    EXPECT_EQ(rows[0].final, 12);
    EXPECT_EQ(rows[1].name, "BETA");  // heat 1's name, type and group win
    EXPECT_EQ(rows[1].type, "T2");
    EXPECT_EQ(rows[1].group, 2);
    EXPECT_EQ(rows[1].heat1, 12);
    EXPECT_EQ(rows[1].heat2, 3);
    EXPECT_EQ(rows[1].final, 15);
    EXPECT_EQ(rows[2].final, 16);
    EXPECT_EQ(rows[3].key, "ITAE     ");  // new in heat 2: appended, with its own data
    EXPECT_EQ(rows[3].name, "ECO");
    EXPECT_EQ(rows[3].heat1, 0);
    EXPECT_EQ(rows[3].heat2, 4);
    EXPECT_EQ(rows[3].final, 4);

    // Keys are compared exactly, all 9 characters.
    const auto apart = mergeHeats({{"ITA1     ", "X", "", 0, 1}}, {{"ITA1    A", "Y", "", 0, 2}});
    EXPECT_EQ(apart.size(), 2u);
}
