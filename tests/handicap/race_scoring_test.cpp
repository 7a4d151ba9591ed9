// Shared values of the race classifications: codes, times, tables, sort.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handicap/ranking/race_scoring.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::handicap;

// Matching is case-sensitive and position-sensitive, so "dnf" and " DN" give None. RIP and PEN
// give None too: they are notes a boat can carry while still being classified by its time.
TEST(RaceScoring, ResultCodesAreExactNotes) {
    struct Case {
        const char* note;
        ResultCode code;
    } cases[] = {{"DNF", ResultCode::Dnf}, {"DNS", ResultCode::Dns}, {"DNC", ResultCode::Dnc},
                 {"DSQ", ResultCode::Dsq}, {"DNE", ResultCode::Dne}, {"dnf", ResultCode::None},
                 {"RIP", ResultCode::None}, {"PEN", ResultCode::None}, {"   ", ResultCode::None},
                 {" DN", ResultCode::None}};
    for (const auto& c : cases) EXPECT_EQ(resultCodeOf(c.note), c.code) << c.note;
    // These keys take the place of a corrected time. In ascending order they put DNF and DNS after
    // the finishers, then DNC, then DSQ and DNE. Codes that share a key tie with each other.
    EXPECT_EQ(statusTime(ResultCode::Dnf), 7777777);
    EXPECT_EQ(statusTime(ResultCode::Dns), 7777777);
    EXPECT_EQ(statusTime(ResultCode::Dnc), 8888888);
    EXPECT_EQ(statusTime(ResultCode::Dsq), 9999999);
    EXPECT_EQ(statusTime(ResultCode::Dne), 9999999);
}

TEST(RaceScoring, ElapsedTimeCountsDaysAndStart) {
    EventHeader h = ondara::testing::makeHeader();
    h.startHour[2] = 10;
    h.startMinute[2] = 30;
    h.startSecond[2] = 15;
    // Seconds since midnight: 10 x 3600 + 30 x 60 + 15.
    EXPECT_EQ(raceStart(h, 2), 37815);
    BoatRec b = ondara::testing::makeBoat("ITA", "1", "A");
    b.finishHour[2] = 9;
    b.finishMinute[2] = 0;
    b.finishSecond[2] = 5;
    b.finishDay[2] = 1;
    // Next morning at 09:00:05: 22 h 29 min 50 s after the start.
    EXPECT_EQ(elapsedTime(b, 2, raceStart(h, 2)), 22 * 3600 + 29 * 60 + 50);
    // With the same clock time on day 0 the result is 32405 - 37815 = -5410. It stays negative; no
    // day is added on the boat's behalf.
    b.finishDay[2] = 0;
    EXPECT_LT(elapsedTime(b, 2, raceStart(h, 2)), 0);
    // A damaged day cannot wrap around.
    b.finishDay[2] = 32767;
    // 32767 days are 2,831,068,800 seconds, beyond the 32-bit range, so the result stops at the
    // limit instead of changing sign.
    EXPECT_EQ(elapsedTime(b, 2, raceStart(h, 2)), std::numeric_limits<std::int32_t>::max());
    b.finishDay[2] = -32768;
    EXPECT_EQ(elapsedTime(b, 2, raceStart(h, 2)), std::numeric_limits<std::int32_t>::min());
}

// Time on time multiplies elapsed by rating; time on distance adds (426 - rating) x miles. Both
// round halves to the even second, where std::round would turn 1800.5 into 1801 and 562.5 into
// 563.
TEST(RaceScoring, CorrectedTimeBothRules) {
    const auto tot = CorrectionRule::TimeOnTime;
    const auto tod = CorrectionRule::TimeOnDistance;
    struct Case {
        CorrectionRule rule;
        std::int32_t elapsed;
        double rating, miles;
        std::int32_t expected;
    } cases[] = {
        {tot, 5025, 0.9315, 0, 4681},     // 4680.7875
        {tot, 3601, 0.5, 0, 1800},        // 1800.5: to even
        {tot, 3603, 0.5, 0, 1802},        // 1801.5: to even
        {tot, 93600, 1.0, 12, 93600},     // more than a day; miles play no part
        {tod, 7200, 600, 10, 5460},       // 7200 + 4260 - 6000
        {tod, 1000, 601, 2.5, 562},       // 1000 + 1065 - 1502.5 = 562.5: to even
        {tod, 1001, 601, 2.5, 564},       // 563.5: to even
        {tod, 90000, 426, 30, 90000},     // rating 426 gives nothing
        {tod, -500, 500, 4, -796},        // no time entered: negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(correctedTime(c.rule, c.elapsed, c.rating, c.miles), c.expected)
            << c.elapsed << " " << c.rating << " " << c.miles;
}

// A finisher must sort before every coded boat, so the largest key it can get is one below the
// 7777777 of DNF and DNS. An elapsed time of exactly 7777777 at rating 1.0 would otherwise read as
// a DNF.
TEST(RaceScoring, DamagedCorrectedTimeStaysBelowTheCodes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(correctedTime(CorrectionRule::TimeOnTime, 3600, 1e30, 0), MaxFinisherKey);
    EXPECT_EQ(correctedTime(CorrectionRule::TimeOnTime, 7777777, 1.0, 0), MaxFinisherKey);
    // Rating 500 is above 426, so the huge distance is subtracted and the result stops at the
    // lower limit. Rating 400 in the next check adds it and meets the upper cap.
    EXPECT_EQ(correctedTime(CorrectionRule::TimeOnDistance, 3600, 500, 1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(correctedTime(CorrectionRule::TimeOnDistance, 3600, 400, 1e300), MaxFinisherKey);
    // NaN compares false with both limits and has no defined conversion to an integer, so it needs
    // an outcome of its own: the last finisher's key.
    EXPECT_EQ(correctedTime(CorrectionRule::TimeOnDistance, 3600, 500, nan), MaxFinisherKey);
    EXPECT_EQ(MaxFinisherKey, 7777776);
}

TEST(RaceScoring, PointsTables) {
    const double olympic[] = {0, 3, 5.7, 8, 10, 11.7, 13, 14, 15};
    // From seventh place on the value is the place plus 6.
    for (int p = 1; p <= 9; ++p) EXPECT_DOUBLE_EQ(positionValue(ScoringSystem::Olympic, p, 9), olympic[p - 1]) << p;
    EXPECT_EQ(positionValue(ScoringSystem::LowPoint, 7, 9), 7);
    // The value counts down from the 9 passed in, and first place alone gets a further 0.25.
    EXPECT_EQ(positionValue(ScoringSystem::HighPoint, 1, 9), 9.25);
    EXPECT_EQ(positionValue(ScoringSystem::HighPoint, 2, 9), 8);
    EXPECT_EQ(positionValue(ScoringSystem::HighPoint, 9, 9), 1);

    CodeCounts counts;
    for (ResultCode c : {ResultCode::Dnf, ResultCode::Dns, ResultCode::Dnc, ResultCode::Dnc, ResultCode::Dsq,
                         ResultCode::Dne, ResultCode::Dne})
        counts.add(c);
    EXPECT_EQ(counts.dnf, 1);
    EXPECT_EQ(counts.dns, 1);
    EXPECT_EQ(counts.dnc, 2);
    // DSQ and DNE share one counter: one DSQ and two DNE make 3.
    EXPECT_EQ(counts.dsqOrDne, 3);
    // 19 is what place 13 would earn, one beyond the 12 passed in; the low point value of 13
    // follows the same idea.
    EXPECT_EQ(codedValue(ScoringSystem::Olympic, ResultCode::Dsq, 12, counts), 19);
    EXPECT_EQ(codedValue(ScoringSystem::LowPoint, ResultCode::Dnc, 12, counts), 13);
    EXPECT_EQ(codedValue(ScoringSystem::HighPoint, ResultCode::Dns, 12, counts), 6);  // 3 + 2 + 1
    EXPECT_EQ(codedValue(ScoringSystem::HighPoint, ResultCode::Dnc, 12, counts), 1);
    EXPECT_EQ(codedValue(ScoringSystem::HighPoint, ResultCode::Dne, 12, counts), 0);

    EXPECT_EQ(scoringSystemOf(1), ScoringSystem::Olympic);
    EXPECT_EQ(scoringSystemOf(2), ScoringSystem::LowPoint);
    // Every value tried other than 1 and 2, zero and negative included, selects high point, so an
    // odd number in the header still yields a system.
    for (std::int16_t v : {0, 3, -1, 7}) EXPECT_EQ(scoringSystemOf(v), ScoringSystem::HighPoint) << v;
}

// The order of boats with equal keys depends on this exact algorithm. A stable sort would give CAB
// for the first list; here C changes places with A, which lands behind B.
TEST(RaceScoring, ExchangeSortIsNotStable) {
    struct E {
        char name;
        int key;
    };
    std::vector<E> list{{'A', 5}, {'B', 5}, {'C', 3}};
    exchangeSort(list, [](const E& e) { return e.key; });
    EXPECT_EQ(std::string({list[0].name, list[1].name, list[2].name}), "CBA");

    std::vector<E> longer{{'a', 4}, {'b', 2}, {'c', 4}, {'d', 1}, {'e', 2}};
    // Comparing each slot with the later ones and swapping at once on a smaller key gives bacde,
    // dacbe, dbcae, dbeac. Equal keys happen to keep their entry order here.
    exchangeSort(longer, [](const E& e) { return e.key; });
    std::string order;
    for (const E& e : longer) order += e.name;
    EXPECT_EQ(order, "dbeac");
}

// DNC is assumed only when time, day and note are all unset. A note that is no result code, such
// as RIP, already counts as an entry and gives None even with a zero time.
TEST(RaceScoring, NoResultEnteredReadsAsDnc) {
    BoatRec b = ondara::testing::makeBoat("ITA", "1", "A");
    EXPECT_EQ(classifiedCode(b, 1), ResultCode::Dnc);
    b.finishDay[1] = 1;  // a time of 0:0:0 on the next day is a time
    EXPECT_EQ(classifiedCode(b, 1), ResultCode::None);
    b.finishDay[1] = 0;
    b.raceNote[1] = "RIP";
    EXPECT_EQ(classifiedCode(b, 1), ResultCode::None);
    b.raceNote[1] = "DSQ";
    EXPECT_EQ(classifiedCode(b, 1), ResultCode::Dsq);
}
