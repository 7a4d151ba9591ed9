/*
 * Tests decisions written straight into the archive: a penalty or a redress gives one boat a
 * position, a disqualification gives it a code and moves up the boats behind it. A test writes a
 * small fleet, calls recordDecision on the open file and reads the records back through the path,
 * so that it compares what reached the file. A refused decision or a failed write must leave the
 * file byte for byte as it was. The last test goes on to classify the race from the orders the
 * decision stored.
 */
#include "realtime/real_penalty.h"

#include <gtest/gtest.h>

#include "archive/text.h"
#include "real_fixture.h"
#include "realtime/real_classification.h"
#include "support/file_faults.h"
#include "support/scripted_platform.h"

namespace ondara::realtime {
namespace {

using testing::boatsWithOrders;
using testing::makeRealHeader;
using testing::RealArchiveFixture;

// The nation is fixed because boatsWithOrders makes ITA boats only; the case with another nation
// builds its input by hand.
DecisionInput decision(Decision d, const std::string& sail, const std::string& position, const std::string& race) {
    return {d, "ITA", sail, position, race};
}

std::vector<std::string> orders(const RealArchiveFixture& f, int race, int count) {
    std::vector<std::string> out;
    // Boats start at record 2, after the header, so the boat with sail n is record n + 1.
    for (int n = 2; n < 2 + count; ++n) out.push_back(f.boat(n).arrivalOrder[race]);
    return out;
}

TEST(RealPenalty, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        DecisionInput in;
        DecisionResult result;
    };
    // Two races are run and sails 1 to 3 exist, so each input has a single thing wrong. Race 3 is
    // refused because it has not been run, and .5 because it is below the first position. The
    // disqualifications leave the position empty, as they need none.
    const std::vector<Case> cases = {
        {"no sail", decision(Decision::Penalty, "  ", "3", "1"), DecisionResult::NoSail},
        {"position 0", decision(Decision::Penalty, "1", "0", "1"), DecisionResult::BadPosition},
        {"position empty", decision(Decision::Redress, "1", "", "1"), DecisionResult::BadPosition},
        {"position one half", decision(Decision::Penalty, "1", ".5", "1"), DecisionResult::BadPosition},
        {"race not run", decision(Decision::Penalty, "1", "3", "3"), DecisionResult::BadRace},
        {"race 17", decision(Decision::Disqualify, "1", "", "17"), DecisionResult::BadRace},
        {"race 0", decision(Decision::Disqualify, "1", "", "0"), DecisionResult::BadRace},
        {"unknown boat", decision(Decision::Disqualify, "9", "", "2"), DecisionResult::UnknownBoat},
        {"another nation", {Decision::Penalty, "FRA", "1", "2", "1"}, DecisionResult::UnknownBoat},
    };
    for (const Case& c : cases) {
        RealArchiveFixture f;
        f.write(makeRealHeader("REGATA", 2), boatsWithOrders(1, {"1", "2", "3"}));
        const std::string before = f.bytes();
        EXPECT_EQ(recordDecision(f.file, c.in).result, c.result) << c.name;
        EXPECT_EQ(f.bytes(), before) << c.name;
    }
}

TEST(RealPenalty, PenaltyAndRedressSetThePositionAndTheFlag) {
    RealArchiveFixture f;
    auto boats = boatsWithOrders(2, {"1", "2", "3", "4", "5", "DNF"});
    boats[3].sailNumber = "abc   ";
    f.write(makeRealHeader("REGATA", 2), boats);

    DecisionOutcome out = recordDecision(f.file, decision(Decision::Penalty, "2", "05", "2"));
    ASSERT_EQ(out.result, DecisionResult::Stored);
    EXPECT_EQ(out.recNo, 3);
    // 05 is stored as 5, filled with blanks to five characters. The boat that was already fifth
    // keeps its order: a penalty moves nobody else.
    EXPECT_EQ(orders(f, 2, 6), (std::vector<std::string>{"1    ", "5    ", "3    ", "4    ", "5    ", "DNF  "}));
    EXPECT_EQ(f.boat(3).penaltyFlag[2], "P");

    // A coded boat's code is replaced; the sail number is upper-cased on
    // both sides.
    ASSERT_EQ(recordDecision(f.file, decision(Decision::Redress, "6", "2.5", "2")).result, DecisionResult::Stored);
    EXPECT_EQ(f.boat(7).arrivalOrder[2], "2.5  ");
    EXPECT_EQ(f.boat(7).penaltyFlag[2], "R");
    ASSERT_EQ(recordDecision(f.file, decision(Decision::Redress, "ABC", "1", "2")).result, DecisionResult::Stored);
    EXPECT_EQ(f.boat(5).arrivalOrder[2], "1    ");
    EXPECT_EQ(f.boat(2).penaltyFlag[2], " ");
}

TEST(RealPenalty, DisqualificationMovesUpTheBoatsBehind) {
    RealArchiveFixture f;
    // Race 1: a deleted boat behind, a shared position, codes and blanks.
    auto boats = boatsWithOrders(1, {"1", "3", "2", "4", "DNF", "", "4", "5", "DNC", "6", "2.5"});
    // Deleted, yet it is moved up from 5 to 4 with the others.
    boats[7].sailNumber = "CANC  ";
    boats[3].penaltyFlag[1] = "R";
    boats[1].penaltyFlag[1] = "P";
    f.write(makeRealHeader("REGATA", 1), boats);

    const DecisionOutcome out = recordDecision(f.file, decision(Decision::Disqualify, "2", "", "1"));
    ASSERT_EQ(out.result, DecisionResult::Stored);
    // Sail 2 held position 3. Orders above 3 drop by one, so both 4s become 3, 5 becomes 4 and 6
    // becomes 5. 2 and 2.5 are ahead and stay, and codes and blanks are passed over.
    EXPECT_EQ(orders(f, 1, 11), (std::vector<std::string>{"1    ", "DSQ  ", "2    ", "3    ", "DNF  ", "     ", "3    ",
                                                        "4    ", "DNC  ", "5    ", "2.5  "}));
    // Two boats from 4, the deleted one from 5 and one from 6.
    EXPECT_EQ(out.movedUp, 4);
    EXPECT_EQ(f.boat(3).penaltyFlag[1], "P");  // kept by the disqualified boat
    // Moving up from 4 to 3 leaves the boat's own flag alone.
    EXPECT_EQ(f.boat(5).penaltyFlag[1], "R");

    // The boat behind the first, disqualified without discard.
    ASSERT_EQ(recordDecision(f.file, decision(Decision::DisqualifyNoDiscard, "1", "", "1")).result,
              DecisionResult::Stored);
    // Now the orders above 1 drop by one: 2.5 becomes 1.5, and the earlier DSQ stays a code.
    EXPECT_EQ(orders(f, 1, 11), (std::vector<std::string>{"DNE  ", "DSQ  ", "1    ", "2    ", "DNF  ", "     ", "2    ",
                                                        "3    ", "DNC  ", "4    ", "1.5  "}));
}

TEST(RealPenalty, BoatWithoutAPositionMovesNobody) {
    // A code, a blank and numbers below 1 all count as no position, so nobody is behind the boat,
    // but its DSQ is stored all the same.
    for (const char* held : {"DNF", "", "0", "0.5"}) {
        RealArchiveFixture f;
        f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, {held, "1", "2", "3"}));
        const DecisionOutcome out = recordDecision(f.file, decision(Decision::Disqualify, "1", "", "1"));
        ASSERT_EQ(out.result, DecisionResult::Stored) << held;
        EXPECT_EQ(out.movedUp, 0) << held;
        EXPECT_EQ(orders(f, 1, 4), (std::vector<std::string>{"DSQ  ", "1    ", "2    ", "3    "})) << held;
    }
    // No boat goes below the first position: the one sharing it stays.
    RealArchiveFixture f;
    f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, {"1", "1", "2"}));
    ASSERT_EQ(recordDecision(f.file, decision(Decision::Disqualify, "1", "", "1")).result, DecisionResult::Stored);
    EXPECT_EQ(orders(f, 1, 3), (std::vector<std::string>{"DSQ  ", "1    ", "1    "}));
}

TEST(RealPenalty, FailedWritePutsBackWhatWasRewritten) {
    RealArchiveFixture f;
    f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, {"1", "2", "3", "4", "5"}));
    const std::string before = f.bytes();
    DecisionOutcome out;
    {
        // Records 2..4 can be written, record 5 on cannot.
        testing::FileSizeLimit limit(4 * RealRecordLength);
        ASSERT_TRUE(limit.ok);
        // Sail 1 is record 2, and the boats behind follow it, so records are already rewritten
        // when record 5 fails. They lie below the limit, so they can be put back while it is still
        // in force.
        out = recordDecision(f.file, decision(Decision::Disqualify, "1", "", "1"));
    }
    EXPECT_EQ(out.result, DecisionResult::FileError);
    EXPECT_FALSE(out.error.empty());
    EXPECT_EQ(f.bytes(), before);
}

TEST(RealPenalty, DisqualifiedBoatIsClassifiedWithItsCode) {
    RealArchiveFixture f;
    RealEventHeader h = makeRealHeader("REGATA", 1);
    h.scoringSystem = 3;
    f.write(h, boatsWithOrders(1, {"1", "2", "3", "4"}));
    ASSERT_EQ(recordDecision(f.file, decision(Decision::Disqualify, "2", "", "1")).result, DecisionResult::Stored);
    testing::ScriptedPlatform platform;
    RealRunRequest rq;
    rq.race = 1;
    rq.web = true;
    rq.webFolder = f.dir.path().toStdString();
    // Must follow the decision, since the run scores the orders it finds in the file: 1, DSQ, 2
    // and 3.
    ASSERT_EQ(classificaRegataReale(platform, f.file, rq), RealRunResult::Done);
    // HighPoint, 4 boats: 4.25, 3, 2 for the three left, 0 for the DSQ.
    EXPECT_EQ(f.boat(2).points[1], 4.25);
    EXPECT_EQ(f.boat(3).points[1], 0);
    // The disqualified boat still counts among the 4, so second place is worth 4 - 2 + 1 = 3.
    EXPECT_EQ(f.boat(4).points[1], 3);
    EXPECT_EQ(f.boat(5).points[1], 2);
}

}  // namespace
}  // namespace ondara::realtime
