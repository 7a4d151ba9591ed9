// The order of the list of times.
#include "handicap/list_of_times.h"

#include "archive/text.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using namespace ondara::handicap;

namespace {

constexpr int R = 2;

BoatRec timed(const std::string& sail, int h, int m, int s, int day = 0, const std::string& note = "   ") {
    BoatRec b = makeBoat("ITA", sail, "Y " + sail);
    b.finishHour[R] = static_cast<std::int16_t>(h);
    b.finishMinute[R] = static_cast<std::int16_t>(m);
    b.finishSecond[R] = static_cast<std::int16_t>(s);
    b.finishDay[R] = static_cast<std::int16_t>(day);
    b.raceNote[R] = note;
    return b;
}

BoatScan scanOf(const std::vector<BoatRec>& boats) {
    BoatScan scan;
    int n = 2;
    for (const BoatRec& b : boats) scan.records.push_back({n++, b});
    scan.endMarkerRecNo = n;
    return scan;
}

std::vector<std::string> sortedSails(const std::vector<BoatRec>& boats) {
    std::vector<ArrivalLine> lines = collectArrivals(scanOf(boats), R);
    sortArrivals(lines);
    std::vector<std::string> out;
    for (const ArrivalLine& l : lines) out.push_back(trim(l.key.substr(3)));
    return out;
}

}  // namespace

TEST(ListOfTimesOrder, ExchangeSortIsNotStable) {
    // Equal values are never exchanged with each other, yet 5, 5, 3 read as
    // A, B, C ends as C, B, A.
    std::vector<ArrivalLine> lines = {{"A", 2, 5}, {"B", 3, 5}, {"C", 4, 3}};
    sortArrivals(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].key, "C");
    EXPECT_EQ(lines[1].key, "B");
    EXPECT_EQ(lines[2].key, "A");
    EXPECT_EQ(lines[0].recNo, 4);  // key and record number move together
    EXPECT_EQ(lines[2].recNo, 2);
}

TEST(ListOfTimesOrder, TimesThenPenaltyArrivalsThenCodes) {
    const std::vector<BoatRec> boats = {
        timed("DSQ", 0, 0, 0, 0, "DSQ"),  timed("DNC", 0, 0, 0, 0, "DNC"), timed("PEN", 99, 10, 0, 9, "PEN"),
        timed("LATE", 10, 0, 0, 9),       timed("DNF", 0, 0, 0, 0, "DNF"), timed("EARLY", 12, 0, 0),
        timed("RIP", 99, 5, 0, 9, "RIP"), timed("NIGHT", 0, 30, 0, 1),     timed("EVE", 23, 0, 0),
    };
    EXPECT_EQ(sortedSails(boats), (std::vector<std::string>{"EARLY", "EVE", "NIGHT", "LATE", "RIP", "PEN", "DNF",
                                                            "DNC", "DSQ"}));
}

TEST(ListOfTimesOrder, SortValues) {
    struct Case {
        BoatRec boat;
        double value;
    };
    const Case cases[] = {
        {timed("A", 10, 20, 30), 10 * 3600 + 20 * 60 + 30},
        {timed("A", 0, 30, 0, 1), 86400 + 1800},  // the finish day counts
        {timed("A", 99, 1, 2, 9, "PEN"), 9 * 86400 + 99 * 3600 + 62},
        {timed("A", 10, 0, 0, 0, "DNF"), 7777777},
        {timed("A", 10, 0, 0, 0, "DNS"), 7777777},
        {timed("A", 10, 0, 0, 0, "DNC"), 8888888},
        {timed("A", 10, 0, 0, 0, "DSQ"), 9999999},
        {timed("A", 10, 0, 0, 0, "DNE"), 9999999},
        {timed("A", 10, 0, 0, 0, "RIP"), 36000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(arrivalSortValue(c.boat, R), c.value) << c.boat.raceNote[R];
}

TEST(ListOfTimesOrder, DeletedBoatsAreLeftOutAndTheEndKeyIsJustABoat) {
    BoatRec gone = timed("X", 1, 0, 0);
    gone.sailNumber = DeletedMarkerSail;
    BoatRec fin = timed("EFI", 9, 0, 0);
    fin.nation = "FIN";
    const std::vector<ArrivalLine> lines = collectArrivals(scanOf({timed("A", 10, 0, 0), gone, fin}), R);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].recNo, 2);
    EXPECT_EQ(lines[1].key, EndKey);
    EXPECT_EQ(lines[1].recNo, 4);
}

TEST(ListOfTimesOrder, TimeTextIsThreePlainNumbers) {
    EXPECT_EQ(arrivalTimeText(timed("A", 9, 5, 0), R), "9 5 0");
    EXPECT_EQ(arrivalTimeText(timed("A", 0, 0, 0, 0, "DNC"), R), "0 0 0");
    EXPECT_EQ(arrivalTimeText(timed("A", 99, 12, 7, 9, "PEN"), R), "99 12 7");
}
