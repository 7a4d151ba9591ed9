/*
 * Checks how a race's finishing order is typed into an archive file, boat by boat, through
 * RealArrivalSession. A test writes an archive with the header in record 1 and boats from record 2
 * on, opens a session on it, calls load() and then store() per entry, and reads the records back
 * from disk. The first finisher of a new race triggers a pass that marks the boats not yet entered
 * as DNC and updates the header; codes alone do not. The session also fills an ArrivalList, which
 * is checked beside the file.
 */
#include "realtime/arrival_order.h"

#include <gtest/gtest.h>

#include "archive/text.h"
#include "real_fixture.h"
#include "support/file_faults.h"

namespace ondara::realtime {
namespace {

using testing::boatsWithOrders;
using testing::makeRealBoat;
using testing::makeRealHeader;
using testing::RealArchiveFixture;

// Takes the record number, not the sail number: in these archives ITA 1 sits in record 2, so ITA n
// is looked up as n + 1.
std::string order(const RealArchiveFixture& f, int n, int race) { return f.boat(n).arrivalOrder[race]; }

ArrivalEntry arrival(const std::string& sail, const std::string& nation = "ITA") { return {nation, sail, ResultCode::None}; }
ArrivalEntry coded(const std::string& sail, ResultCode code) { return {"ITA", sail, code}; }

// Six boats ITA 1..6, a deleted one at record 5, one boat flagged "P".
struct NewRaceFixture : RealArchiveFixture {
    ArrivalList list;
    NewRaceFixture() {
        // Index 0 goes to record 2, so boats[3] below is record 5 and boats[5] is ITA 6 in record
        // 7.
        auto boats = boatsWithOrders(1, {"", "", "", "", "", ""});
        boats[3].sailNumber = "CANC  ";
        boats[5].penaltyFlag[1] = "P";
        write(makeRealHeader("REGATA", 0), boats);
    }
};

TEST(RealArrivals, NewRaceNumbersFinishersInTypedOrderWithCodesBetween) {
    NewRaceFixture f;
    // The typed date is two characters too long on purpose; the header must end up with the first
    // eight, 12/06/26.
    RealArrivalSession s(f.file, f.list, {1, true, "12/06/26xx"});
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.nextArrival(), 1);

    // A code before the first finisher changes nothing in record 1.
    EXPECT_EQ(s.store(coded("2", ResultCode::Dns)), ArrivalResult::Stored);
    EXPECT_EQ(f.header().racesRun, 0);
    EXPECT_FALSE(s.firstFinisherDone());

    // This first finisher starts the pass. The DNS already stored for ITA 2 has to survive it, and
    // the lower-case nation must still find the boat.
    EXPECT_EQ(s.store(arrival("1", "ita")), ArrivalResult::Stored);
    EXPECT_EQ(s.store(coded("3", ResultCode::Dnf)), ArrivalResult::Stored);
    EXPECT_EQ(s.store(arrival("6")), ArrivalResult::Stored);
    // The DNF in between took no number: ITA 1 has 1, ITA 6 has 2, so 3 is next. The two refused
    // entries below leave no row in the list.
    EXPECT_EQ(s.nextArrival(), 3);
    EXPECT_EQ(s.store(arrival("6")), ArrivalResult::AlreadyEntered);
    EXPECT_EQ(s.store(arrival("9")), ArrivalResult::UnknownBoat);

    EXPECT_EQ(order(f, 3, 1), "DNS  ");
    EXPECT_EQ(order(f, 2, 1), "1    ");
    EXPECT_EQ(order(f, 4, 1), "DNF  ");
    EXPECT_EQ(order(f, 7, 1), "2    ");
    EXPECT_EQ(order(f, 6, 1), "DNC  ");  // not entered
    EXPECT_EQ(order(f, 5, 1), "DNC  ");  // deleted, marked all the same
    // The fixture set this flag to "P"; entering the race anew has to blank it.
    EXPECT_EQ(f.boat(7).penaltyFlag[1], " ");
    const RealEventHeader h = f.header();
    EXPECT_EQ(h.racesRun, 1);
    EXPECT_EQ(h.raceDate[1], "12/06/26");

    // A key is nation in three characters plus sail number in six. Rows count from 1 and follow
    // the typing order, not the record order, and their codes are three wide where the record
    // holds five.
    const char* keys[] = {"ITA2     ", "ITA1     ", "ITA3     ", "ITA6     "};
    const char* codes[] = {"DNS", "1  ", "DNF", "2  "};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(f.list.keys[row], keys[row - 1]) << row;
        EXPECT_EQ(f.list.codes[row], codes[row - 1]) << row;
    }
    EXPECT_FALSE(f.list.rowUsed(5));
}

TEST(RealArrivals, RaceOfCodesOnlyNeverRunsTheNewRacePass) {
    NewRaceFixture f;
    // The raw bytes of record 1 are compared, so a change to any header field would show, not just
    // one to racesRun or the date.
    const std::string headerBefore = testing::readRawAt(f.path, 1);
    RealArrivalSession s(f.file, f.list, {1, true, "01/01/26"});
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.store(coded("1", ResultCode::Dns)), ArrivalResult::Stored);
    EXPECT_EQ(s.store(coded("2", ResultCode::Dsq)), ArrivalResult::Stored);
    EXPECT_EQ(testing::readRawAt(f.path, 1), headerBefore);
    EXPECT_EQ(order(f, 2, 1), "DNS  ");
    EXPECT_EQ(order(f, 3, 1), "DSQ  ");
    // ITA 3 was not entered and stays blank instead of DNC, because no finisher has set off the
    // pass.
    EXPECT_EQ(order(f, 4, 1), "     ");
    EXPECT_EQ(s.nextArrival(), 1);
    EXPECT_EQ(s.rowsUsed(), 2);
}

TEST(RealArrivals, LaterEntryGoesOnAfterTheHighestNumberAndTakesOnlyBoatsWithoutArrival) {
    RealArchiveFixture f;
    // Race 2: arrivals 1..5 (out of archive order), a DNC, nothing entered,
    // a DSQ.
    f.write(makeRealHeader("REGATA", 2), boatsWithOrders(2, {"3", "1", "5", "DNC", "", "2", "4", "DSQ"}));
    const std::string headerBefore = testing::readRawAt(f.path, 1);
    ArrivalList list;
    // With false as the second value the session continues a race already entered: it numbers on
    // from what the file holds and leaves the header alone.
    RealArrivalSession s(f.file, list, {2, false, ""});
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.highestArrival(), 5);
    EXPECT_EQ(s.nextArrival(), 6);

    EXPECT_EQ(s.store(arrival("1")), ArrivalResult::AlreadyEntered);  // numbered
    EXPECT_EQ(s.store(arrival("8")), ArrivalResult::AlreadyEntered);  // coded
    EXPECT_EQ(s.store(arrival("4")), ArrivalResult::Stored);          // DNC
    EXPECT_EQ(s.store(coded("5", ResultCode::Dnf)), ArrivalResult::Stored);  // nothing entered
    // The highest number is 5, held by ITA 3, so ITA 4 in record 5 gets 6 and its DNC is replaced.
    EXPECT_EQ(order(f, 5, 2), "6    ");
    EXPECT_EQ(order(f, 6, 2), "DNF  ");
    EXPECT_EQ(testing::readRawAt(f.path, 1), headerBefore);
    // The list shows this window's entries from its first row.
    EXPECT_EQ(list.keys[1], "ITA4     ");
    EXPECT_EQ(list.codes[1], "6  ");
    EXPECT_EQ(list.codes[2], "DNF");
}

TEST(RealArrivals, RestartingARaceMarksEveryBoatNotEnteredAgain) {
    RealArchiveFixture f;
    RealEventHeader h = makeRealHeader("REGATA", 5);
    h.raceDate[3] = "03/03/26";
    h.raceDate[4] = "04/04/26";
    f.write(h, boatsWithOrders(3, {"1", "2", "3"}));
    ArrivalList list;
    {
        // A date typed for a race not above the races run is stored.
        RealArrivalSession s(f.file, list, {3, true, "09/09/26"});
        ASSERT_TRUE(s.load());
        // ITA 3 still has a 3 in the file from the earlier entry. In a restarted race that does
        // not count as already entered, and numbering begins at 1 again.
        EXPECT_EQ(s.store(arrival("3")), ArrivalResult::Stored);
        EXPECT_EQ(order(f, 4, 3), "1    ");
        EXPECT_EQ(order(f, 2, 3), "DNC  ");
        EXPECT_EQ(order(f, 3, 3), "DNC  ");
        // Race 3 is below the five races already run, so the count must not drop to 3.
        EXPECT_EQ(f.header().racesRun, 5);
        EXPECT_EQ(f.header().raceDate[3], "09/09/26");
    }
    {
        // No date typed: the stored one stays.
        RealArrivalSession s(f.file, list, {4, true, "        "});
        ASSERT_TRUE(s.load());
        EXPECT_EQ(s.store(arrival("1")), ArrivalResult::Stored);
        EXPECT_EQ(f.header().raceDate[4], "04/04/26");
        EXPECT_EQ(f.header().racesRun, 5);
    }
}

TEST(RealArrivals, ArrivalNumbersArePastTheStoredWidthRefused) {
    RealArchiveFixture f;
    f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, {"199", "DNC", "99999"}));
    ArrivalList list;
    RealArrivalSession s(f.file, list, {1, false, ""});
    ASSERT_TRUE(s.load());
    // The highest is the largest value by number over the boats, here from ITA 3, whatever the
    // record order.
    EXPECT_EQ(s.highestArrival(), 99999);
    EXPECT_EQ(s.store(arrival("2")), ArrivalResult::NumberTooHigh);
    EXPECT_EQ(order(f, 3, 1), "DNC  ");
    // A code takes no number.
    EXPECT_EQ(s.store(coded("2", ResultCode::Dns)), ArrivalResult::Stored);
    EXPECT_EQ(order(f, 3, 1), "DNS  ");

    f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, {"198", "DNC", "DNC"}));
    RealArrivalSession t(f.file, list, {1, false, ""});
    ASSERT_TRUE(t.load());
    EXPECT_EQ(t.store(arrival("2")), ArrivalResult::Stored);
    // 199 is the last number given out: after 198 ITA 2 still gets it, and ITA 3, who would be
    // 200, is refused.
    EXPECT_EQ(order(f, 3, 1), "199  ");
    EXPECT_EQ(t.store(arrival("3")), ArrivalResult::NumberTooHigh);
}

TEST(RealArrivals, TheBoatIsFoundAgainWhenItsRecordMovedAfterTheWindowOpened) {
    RealArchiveFixture f;
    auto boats = boatsWithOrders(1, {"", "", ""});
    boats[1].sailNumber = "abc   ";  // stored in lower case by the boat view
    f.write(makeRealHeader("REGATA", 0), boats);
    ArrivalList list;
    RealArrivalSession s(f.file, list, {1, true, ""});
    ASSERT_TRUE(s.load());
    // Both parts upper-cased, the stored key as well.
    EXPECT_EQ(s.store(arrival("abc")), ArrivalResult::Stored);

    // Records 2 and 4 exchanged meanwhile (a sort).
    const std::string r2 = testing::readRawAt(f.path, 2), r4 = testing::readRawAt(f.path, 4);
    // The session loaded its boats before this exchange, so the place it knew for ITA 1, record 2,
    // now holds ITA 3. Writing by the remembered record number would give the arrival to the wrong
    // boat.
    ASSERT_TRUE(f.file.write(2, r4));
    ASSERT_TRUE(f.file.write(4, r2));
    EXPECT_EQ(s.store(arrival("1")), ArrivalResult::Stored);
    EXPECT_EQ(f.boat(4).key(), "ITA1     ");
    EXPECT_EQ(order(f, 4, 1), "2    ");
    EXPECT_EQ(order(f, 2, 1), "DNC  ");  // ITA3, marked by the pass
}

TEST(RealArrivals, FailedWriteStoresNothingAndThePassRunsAgainAtTheNextEntry) {
    NewRaceFixture f;
    RealArrivalSession s(f.file, f.list, {1, true, "01/02/26"});
    ASSERT_TRUE(s.load());
    {
        // Records from 6 on cannot be written: the pass stops half-way.
        testing::FileSizeLimit limit(5 * RealRecordLength);
        // Without the limit in force the store below would succeed and the test would prove
        // nothing. It ends with this block, so the later entry can write again.
        ASSERT_TRUE(limit.ok);
        EXPECT_EQ(s.store(arrival("1")), ArrivalResult::FileError);
        EXPECT_FALSE(s.errorText().empty());
    }
    // The flag must stay false after a half-done pass; otherwise the next finisher would be stored
    // without the remaining boats being marked.
    EXPECT_FALSE(s.firstFinisherDone());
    EXPECT_EQ(s.rowsUsed(), 0);
    EXPECT_EQ(order(f, 2, 1), "     ");
    EXPECT_FALSE(s.isEntered("ITA1     "));

    // The failed attempt used up neither the number nor the boat: ITA 1 is accepted and still gets
    // 1.
    EXPECT_EQ(s.store(arrival("1")), ArrivalResult::Stored);
    EXPECT_TRUE(s.firstFinisherDone());
    EXPECT_EQ(order(f, 2, 1), "1    ");
    for (int n : {3, 4, 5, 6, 7}) EXPECT_EQ(order(f, n, 1), "DNC  ") << n;
    EXPECT_EQ(f.list.codes[1], "1  ");
}

TEST(RealArrivals, TwentyThreeEntriesFillTwentyThreeRows) {
    RealArchiveFixture f;
    std::vector<std::string> orders(23, "");
    f.write(makeRealHeader("REGATA", 0), boatsWithOrders(1, orders));
    ArrivalList list;
    RealArrivalSession s(f.file, list, {1, true, ""});
    ASSERT_TRUE(s.load());
    // ITA 1 to 23 lie in records 2 to 24 and are entered in that order, so row, number and sail
    // number agree, and the last is read from record 24.
    for (int i = 1; i <= 23; ++i) ASSERT_EQ(s.store(arrival(std::to_string(i))), ArrivalResult::Stored);
    EXPECT_EQ(s.rowsUsed(), 23);
    EXPECT_EQ(list.codes[23], "23 ");
    EXPECT_EQ(order(f, 24, 1), "23   ");
}

}  // namespace
}  // namespace ondara::realtime
