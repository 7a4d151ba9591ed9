// The calculators' arithmetic: hypotheses, differences, "minutes:seconds",
// the word and the tables read from an archive.
#include "timediff/time_difference.h"

#include <gtest/gtest.h>

#include "archive/text.h"
#include "support/harness.h"

namespace ondara::timediff {
namespace {

TEST(MinutesSeconds, RoundsTheMinutesAndTruncatesTheSeconds) {
    struct Case {
        double d;
        const char* text;
    };
    const Case cases[] = {
        {7200.0 / 0.95 - 7200.0, "6:18"},
        {360, "6:0"},
        {500, "8:20"},
        {59.5, "1:0"},  // 60 / 60 = 1, |59.5 - 60| = 0.5
        {119.5, "2:0"},
        {0.5, "0:0"},    // halves to even: 0
        {178.5, "2:58"}, // 178 / 60 = 2, 58.5 -> 58
        {59.4, "0:59"},
        {0, "0:0"},
        {1e9, "16666666:40"},
    };
    for (const Case& c : cases) EXPECT_EQ(minutesSeconds(c.d), c.text) << c.d;
}

// Reduces a set to its printed headings, so the tests below can compare all the steps as text in
// one expectation.
std::vector<std::string> headings(Rule rule, const HypothesisSet& set) {
    std::vector<std::string> out;
    for (const Hypothesis& h : set) out.push_back(hypothesisHeading(rule, h));
    return out;
}

// The first heading repeats the typed hours and minutes. The later ones add 15 minutes each and
// are normalised: 1:75 plus 15 is 1 h 90 min, hence 2:30, and 999:99 plus 15 is 999 h 114 min,
// hence 1000:54.
TEST(Hypotheses, DurationsStepFifteenMinutesAndCarryIntoTheHour) {
    struct Case {
        std::int64_t h, m;
        std::vector<std::string> headings;
    };
    const Case cases[] = {
        {2, 0, {"2:0", "2:15", "2:30", "2:45", "3:0"}},
        {1, 50, {"1:50", "2:5", "2:20", "2:35", "2:50"}},
        {1, 75, {"1:75", "2:30", "2:45", "3:0", "3:15"}},  // typed minutes above 59 stay as typed
        {999, 99, {"999:99", "1000:54", "1001:9", "1001:24", "1001:39"}},
    };
    for (const Case& c : cases) EXPECT_EQ(headings(Rule::TimeOnTime, durationHypotheses(c.h, c.m)), c.headings);

    // Headings and seconds are separate values, so the seconds are checked on their own. Minutes
    // above 59 must count in full: 999 h 99 min plus four steps of 900 s is 3605940 s, the same as
    // 1001 h 39 min.
    const HypothesisSet big = durationHypotheses(999, 99);
    EXPECT_EQ(big[0].seconds, 999LL * 3600 + 99 * 60);
    EXPECT_EQ(big[4].seconds, 1001LL * 3600 + 39 * 60);
    // 9 * 3600 + 7 * 60 = 32820, the plain case with no carry in the typed value.
    const HypothesisSet nine = durationHypotheses(9, 7);
    EXPECT_EQ(nine[0].seconds, 32820);
    EXPECT_EQ(nine[3].seconds, 32820 + 45 * 60);
}

// Distances go up by 2 miles a step, and their headings carry a space on both sides, unlike the
// duration headings.
TEST(Hypotheses, DistancesAreSinglePrecisionAndPrintShort) {
    EXPECT_EQ(headings(Rule::TimeOnDistance, distanceHypotheses(1.5f)),
              (std::vector<std::string>{" 1.5 ", " 3.5 ", " 5.5 ", " 7.5 ", " 9.5 "}));
    // 1.1 has no exact binary form, so this start would show stray digits if a step were printed
    // at double precision.
    const HypothesisSet d = distanceHypotheses(1.1f);
    EXPECT_EQ(headings(Rule::TimeOnDistance, d),
              (std::vector<std::string>{" 1.1 ", " 3.1 ", " 5.1 ", " 7.1 ", " 9.1 "}));
    // Each step is rounded to single and the exact single value is kept.
    float chain = 1.1f;
    for (int i = 0; i < Hypotheses; ++i) {
        EXPECT_EQ(d[i].miles, chain);
        chain = static_cast<float>(chain + 2.0f);
    }
    // The largest distance readMiles accepts plus four steps of 2 must still print as a plain
    // whole number.
    EXPECT_EQ(floatText(99999.0f + 8.0f), "100007");
    EXPECT_EQ(floatText(12.0f), "12");
    EXPECT_EQ(floatText(1234.567f), "1234.567");
}

// Hours and minutes are rounded separately before the check for a positive duration. An empty
// field counts as zero, so "2.5" with no minutes is 2 hours, while "0" and "0.4" round to nothing
// and are refused.
TEST(Input, DurationsAreRoundedAndRefusedWhenNotPositive) {
    EXPECT_EQ(readDuration("2", "0")->hours, 2);
    EXPECT_EQ(readDuration(" 2.5", "")->hours, 2);  // half to even
    EXPECT_EQ(readDuration("0", "3.5")->minutes, 4);
    EXPECT_EQ(readDuration("1", "75")->minutes, 75);
    EXPECT_FALSE(readDuration("0", "0"));
    EXPECT_FALSE(readDuration("", ""));
    EXPECT_FALSE(readDuration("-1", "30"));
    // A negative field is refused even when the total, here 55 minutes, would be positive.
    EXPECT_FALSE(readDuration("1", "-5"));
    EXPECT_FALSE(readDuration("0", "0.4"));
}

TEST(Input, MilesTakeACommaRepairAndAreBounded) {
    EXPECT_EQ(repairMilesComma("1,5"), "1.5");
    EXPECT_EQ(repairMilesComma("12,5"), "12.5");
    EXPECT_EQ(repairMilesComma("123,5"), "123.5");
    EXPECT_EQ(repairMilesComma(",5"), ",5");  // only the 2nd to 4th character
    // The limits are inclusive: 1 and 99999 are accepted, 0.5 and 100000 are not.
    EXPECT_EQ(*readMiles("1.5"), 1.5f);
    EXPECT_EQ(*readMiles("1"), 1.0f);
    EXPECT_EQ(*readMiles("99999"), 99999.0f);
    for (const char* bad : {"", "0.5", "abc", "100000", "1E99", "-3"}) EXPECT_FALSE(readMiles(bad)) << bad;
}

// For time on time the difference is |t * rr / rj - t|, so swapping the ratings changes the amount
// as well as the word: 7200 / 0.95 gives 6:18, but 7200 * 0.95 gives 360 s, 6:0. For time on
// distance it is miles * |rr - rj|, 10 * 50 = 500 s either way. Equal ratings give DARE.
TEST(Differences, BothRulesEachPairBothWays) {
    struct Case {
        Rule rule;
        const char* rr;
        const char* rj;
        const char* first;
        const char* word;
    };
    const HypothesisSet twoHours = durationHypotheses(2, 0);
    const HypothesisSet tenMiles = distanceHypotheses(10.0f);
    const Case cases[] = {
        {Rule::TimeOnTime, "1.000", "0.950", "6:18", "DARE"},
        {Rule::TimeOnTime, "0.950", "1.000", "6:0", "AVERE"},
        // Numeric, not textual: ".95" sorts before "0.9" as text.
        {Rule::TimeOnTime, ".95", "0.9", "6:40", "DARE"},
        {Rule::TimeOnTime, "0.9", ".95", "6:18", "AVERE"},
        {Rule::TimeOnTime, "1.000", "1.000", "0:0", "DARE"},
        {Rule::TimeOnDistance, "600", "650", "8:20", "DARE"},
        {Rule::TimeOnDistance, "650", "600", "8:20", "AVERE"},
        {Rule::TimeOnDistance, "600", "600", "0:0", "DARE"},
    };
    for (const Case& c : cases) {
        // The set must suit the rule, since durations are read as seconds and distances as miles.
        const RowValues v = rowValues(c.rule, c.rule == Rule::TimeOnTime ? twoHours : tenMiles, c.rr, c.rj);
        EXPECT_TRUE(v.computed);
        EXPECT_EQ(v.differences[0], c.first) << c.rr << " " << c.rj;
        EXPECT_EQ(v.word, c.word) << c.rr << " " << c.rj;
    }
    // The later hypotheses: 2:15 is 8100 s, 8100 / 0.95 - 8100 = 426.3 s.
    EXPECT_EQ(rowValues(Rule::TimeOnTime, twoHours, "1.000", "0.950").differences[1], "7:6");
    // The fifth distance is 18 miles, and 18 * 50 = 900 s.
    EXPECT_EQ(rowValues(Rule::TimeOnDistance, tenMiles, "600", "650").differences[4], "15:0");
}

// Either rating can spoil the row, and being above zero is not enough: 1E-300 and 9E99 are refused
// too. The dashes fill all the differences, not just the first.
TEST(Differences, UnusableRatingsGiveDashesAndNoWord) {
    const HypothesisSet t = durationHypotheses(2, 0);
    const HypothesisSet d = distanceHypotheses(10.0f);
    struct Case {
        Rule rule;
        const char* rr;
        const char* rj;
    };
    const Case cases[] = {
        {Rule::TimeOnTime, "1.000", "0"},    {Rule::TimeOnTime, "0", "1.000"},
        {Rule::TimeOnTime, "", "1.000"},     {Rule::TimeOnTime, "-1", "1.000"},
        {Rule::TimeOnTime, "9E99", "1.000"}, {Rule::TimeOnTime, "1.000", "1E-300"},
        {Rule::TimeOnDistance, "0", "600"},  {Rule::TimeOnDistance, "600", "9E99"},
    };
    for (const Case& c : cases) {
        const RowValues v = rowValues(c.rule, c.rule == Rule::TimeOnTime ? t : d, c.rr, c.rj);
        EXPECT_FALSE(v.computed) << c.rr << " " << c.rj;
        for (const std::string& s : v.differences) EXPECT_EQ(s, "----");
        EXPECT_EQ(v.word, "");
    }
}

TEST(Tables, LiveBoatsInOrderAndEveryOtherSlotGivesARow) {
    testing::TempInstall inst;
    // The sail number "CANC" marks a deleted record. It sits between two live boats so that a
    // skipped record has to close the gap in the slots.
    BoatRec deleted = testing::makeBoat("ITA", "CANC  ", "CANCELLATA", "0.900");
    const std::string path = inst.writeArchive(
        "T.CHS", testing::makeHeader(),
        {testing::makeBoat("ITA", "1", "ALFA", "1.000"), deleted, testing::makeBoat("ITA", "2", "ALFA", "0.950"),
         testing::makeBoat("FRA", "3", "BETA", "0.900")});
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    const BoatTables t = loadBoatTables(f, BoatCut::Cut6);
    ASSERT_EQ(t.status, BoatTables::Status::Ok);
    ASSERT_EQ(t.boats.size(), 3u);
    EXPECT_EQ(t.boats[1].key, "ITA2     ");
    // The lookup key is built from lower case here and must still match. Slots count live boats
    // only, so the third record is slot 1.
    EXPECT_EQ(*findSlot(t, makeBoatKey("ita", "2")), 1u);
    EXPECT_EQ(*findSlot(t, makeBoatKey("FRA", "3")), 2u);
    EXPECT_FALSE(findSlot(t, makeBoatKey("ITA", "9")));

    // The boat that shares the reference's yacht name keeps its row.
    const DifferenceTable table = buildTable(Rule::TimeOnTime, t, 0, durationHypotheses(2, 0));
    // Slot 0 is the reference and gets no row, so row 0 is slot 1 and row 1 is slot 2.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].sailNumber, "2     ");
    EXPECT_EQ(table.rows[0].yachtName, padText("ALFA", 16));
    EXPECT_EQ(table.rows[0].values.differences[0], "6:18");
    EXPECT_EQ(table.rows[1].nation, "FRA");
    EXPECT_EQ(table.headings[4], "3:0");
}

// The last argument, false, leaves out the end marker. A short archive is then defective even
// though its one boat is readable.
TEST(Tables, AnArchiveEndingBeforeItsMarkerIsDefective) {
    testing::TempInstall inst;
    const std::string path = inst.writeArchive("T.CHD", testing::makeHeader(),
                                               {testing::makeBoat("ITA", "1", "ALFA", "600", BoatCut::Cut5)},
                                               BoatCut::Cut5, false);
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    EXPECT_EQ(loadBoatTables(f, BoatCut::Cut5).status, BoatTables::Status::Defective);

    // Records 2 to 200 without a marker are all there is: they are used.
    std::vector<BoatRec> many;
    // Record 1 is the header, so 199 boats fill records 2 to 200 and leave no room for a marker.
    for (int i = 0; i < 199; ++i) many.push_back(testing::makeBoat("ITA", std::to_string(i + 1), "B", "600", BoatCut::Cut5));
    const std::string full = inst.writeArchive("F.CHD", testing::makeHeader(), many, BoatCut::Cut5, false);
    RecordFile g;
    ASSERT_TRUE(g.open(full, RecordLength));
    const BoatTables t = loadBoatTables(g, BoatCut::Cut5);
    EXPECT_EQ(t.status, BoatTables::Status::Ok);
    EXPECT_EQ(t.boats.size(), 199u);
}

}  // namespace
}  // namespace ondara::timediff

namespace ondara::timediff {
namespace {

TEST(Tables, AReadErrorIsReportedWithItsReason) {
    testing::TempInstall inst;
    // A folder opens read-only but every read of it fails.
    RecordFile f;
    // The open has to succeed, so that the failure comes from the reads inside loadBoatTables.
    ASSERT_TRUE(f.openReadOnly(inst.root(), RecordLength));
    const BoatTables t = loadBoatTables(f, BoatCut::Cut6);
    // A failed read must stay distinct from Defective, which is for an archive that reads well but
    // ends too early.
    EXPECT_EQ(t.status, BoatTables::Status::ReadError);
    EXPECT_FALSE(t.error.empty());
    EXPECT_TRUE(t.boats.empty());
}

}  // namespace
}  // namespace ondara::timediff
