// The computation of one race's classification, without files or windows.
#include <gtest/gtest.h>

#include "archive/text.h"
#include "handicap/ranking/classifica_regata.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::handicap;

namespace {

constexpr int R = 1;

// A boat that finished race R at h:m:s (rating 1, start 10:00:00, so the
// corrected time is the seconds after ten), or carries a note.
BoatRec boat(const std::string& sail, int h, int m, int s, const std::string& note = "   ", int place = 0) {
    BoatRec b = ondara::testing::makeBoat("ITA", sail, "YACHT " + sail);
    b.finishHour[R] = static_cast<std::int16_t>(h);
    b.finishMinute[R] = static_cast<std::int16_t>(m);
    b.finishSecond[R] = static_cast<std::int16_t>(s);
    b.raceNote[R] = padText(note, 3);
    b.place[R] = static_cast<std::int16_t>(place);
    return b;
}
BoatRec coded(const std::string& sail, const std::string& code) { return boat(sail, 0, 0, 0, code); }

std::vector<ScannedBoat> fleet(const std::vector<BoatRec>& boats) {
    std::vector<ScannedBoat> out;
    int n = 2;
    for (const auto& b : boats) out.push_back({n++, b});
    return out;
}

RaceSetup setup(ScoringSystem system, double coefficient) {
    RaceSetup s;
    s.race = R;
    s.system = system;
    s.coefficient = coefficient;
    s.start = 36000;
    return s;
}

std::string printOrder(const RaceClassification& c, const std::vector<ScannedBoat>& boats) {
    std::string out;
    for (const auto& row : c.rows) out += trim(boats[row.boat].rec.sailNumber) + " ";
    return trim(out);
}

}  // namespace

// A: 11:00, B and C tie at 11:30, D "PEN" with place 5 at 11:10, E DNF, F DSQ.
// The order by time is A D C B E F (the exchange sort moves C before B).
TEST(ClassifyRace, OneFleetUnderEverySystemAndCoefficient) {
    const auto boats = fleet({boat("A", 11, 0, 0), boat("B", 11, 30, 0), boat("C", 11, 30, 0),
                              boat("D", 11, 10, 0, "PEN", 5), coded("E", "DNF"), coded("F", "DSQ")});
    struct Case {
        ScoringSystem system;
        double coefficient;
        std::vector<double> points;        // A..F
        std::vector<std::int16_t> places;  // A..F
    } cases[] = {
        // Olympic: A 0; D would be 3 but scores its place 5: 10; C and B 5.7 at place 3;
        // coded 6 + 7 = 13, sharing place 5.
        {ScoringSystem::Olympic, 1, {0, 5.7, 5.7, 10, 13, 13}, {1, 3, 3, 5, 5, 5}},
        {ScoringSystem::Olympic, 1.5, {0, 8.55, 8.55, 15, 19.5, 19.5}, {1, 3, 3, 5, 5, 5}},
        {ScoringSystem::LowPoint, 1, {1, 3, 3, 5, 7, 7}, {1, 3, 3, 5, 5, 5}},
        {ScoringSystem::LowPoint, 1.5, {1.5, 4.5, 4.5, 7.5, 10.5, 10.5}, {1, 3, 3, 5, 5, 5}},
        // HighPoint: 6.25, then 6 - p + 1; DNF 1 + 0 + 1 = 2 at place 5, DSQ 0 at place 6.
        {ScoringSystem::HighPoint, 1, {6.25, 4, 4, 2, 2, 0}, {1, 3, 3, 5, 5, 6}},
        {ScoringSystem::HighPoint, 1.5, {9.375, 6, 6, 3, 3, 0}, {1, 3, 3, 5, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.system) * 10 + c.coefficient);
        RaceClassification out = classifyRace(boats, setup(c.system, c.coefficient));
        for (std::size_t i = 0; i < boats.size(); ++i) {
            EXPECT_DOUBLE_EQ(out.points[i], c.points[i]) << i;
            EXPECT_EQ(out.places[i], c.places[i]) << i;
        }
        EXPECT_EQ(printOrder(out, boats), "A B C D E F");
        ASSERT_EQ(out.rows.size(), 6u);
        EXPECT_FALSE(out.rows[3].shortRow);  // PEN keeps its times
        EXPECT_EQ(out.rows[3].note, "PEN");
        EXPECT_EQ(out.rows[3].elapsed, 4200);
        EXPECT_EQ(out.rows[3].sortKey, 4200);
        EXPECT_TRUE(out.rows[4].shortRow);
        EXPECT_EQ(out.rows[4].note, "DNF");
        EXPECT_EQ(out.rows[5].note, "DSQ");
        for (const auto& row : out.rows) EXPECT_DOUBLE_EQ(row.points, out.points[row.boat]);
    }
}

TEST(ClassifyRace, HighPointFleetWithSharedCodedPlaces) {
    // 10 boats: 5 finishers, a DNF and a DNS, 2 DNC, a DSQ, in mixed archive order.
    const auto boats = fleet({coded("X1", "DNC"), boat("F3", 12, 0, 0), coded("Q", "DSQ"), boat("F1", 11, 0, 0),
                              coded("S", "DNS"), boat("F5", 14, 0, 0), coded("X2", "DNC"), boat("F2", 11, 30, 0),
                              coded("N", "DNF"), boat("F4", 13, 0, 0)});
    RaceClassification out = classifyRace(boats, setup(ScoringSystem::HighPoint, 1));
    EXPECT_EQ(out.counts.dnc, 2);
    EXPECT_EQ(out.counts.dsqOrDne, 1);
    struct Want {
        const char* sail;
        double points;
        int place;
    } want[] = {{"F1", 10.25, 1}, {"F2", 9, 2}, {"F3", 8, 3}, {"F4", 7, 4}, {"F5", 6, 5},
                {"S", 4, 6},      {"N", 4, 6},  {"X1", 1, 8}, {"X2", 1, 8}, {"Q", 0, 10}};
    for (const auto& w : want) {
        std::size_t i = 0;
        while (trim(boats[i].rec.sailNumber) != w.sail) ++i;
        EXPECT_DOUBLE_EQ(out.points[i], w.points) << w.sail;
        EXPECT_EQ(out.places[i], w.place) << w.sail;
    }
    // The second sort, from the archive order, does not keep it among equal places.
    EXPECT_EQ(printOrder(out, boats), "F1 F2 F3 F4 F5 N S X2 X1 Q");
}

TEST(ClassifyRace, PrintOrderComesFromTheSecondSort) {
    // Corrected times 5, 5, 3: C first, then A and B tie at place 2, printed B before A.
    auto tie = fleet({boat("A", 10, 0, 5), boat("B", 10, 0, 5), boat("C", 10, 0, 3)});
    RaceClassification out = classifyRace(tie, setup(ScoringSystem::LowPoint, 1));
    EXPECT_EQ(printOrder(out, tie), "C B A");
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{2, 2, 1}));
    EXPECT_EQ(out.points, (std::vector<double>{2, 2, 1}));

    // Under Olympic the DSQ and the DNF share place 2; the archive order stays.
    auto mixed = fleet({boat("FIN", 11, 0, 0), coded("Q", "DSQ"), coded("N", "DNF")});
    out = classifyRace(mixed, setup(ScoringSystem::Olympic, 1));
    EXPECT_EQ(printOrder(out, mixed), "FIN Q N");
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{1, 2, 2}));
    EXPECT_EQ(out.points, (std::vector<double>{0, 10, 10}));
}

TEST(ClassifyRace, BlankCoefficientGivesNoPoints) {
    const auto boats = fleet({boat("A", 11, 0, 0), boat("B", 12, 0, 0), coded("N", "DNF"), coded("Q", "DSQ")});
    EventHeader h = ondara::testing::makeHeader();
    h.scoringSystem = 3;
    h.raceCoefficient[R] = "    ";
    h.startHour[R] = 10;
    RaceClassification out = classifyRace(boats, RaceSetup::from(h, R, CorrectionRule::TimeOnTime));
    EXPECT_EQ(out.points, (std::vector<double>(4, 0.0)));
    // Equal points: under HighPoint too the DSQ now shares the DNF's place.
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{1, 2, 3, 3}));
}

TEST(ClassifyRace, NoBoats) {
    RaceClassification out = classifyRace({}, setup(ScoringSystem::Olympic, 1));
    EXPECT_TRUE(out.rows.empty());
    EXPECT_TRUE(out.points.empty());
}

TEST(ClassifyRace, BoatWithNothingEnteredIsClassifiedAsDnc) {
    // "Z" was added after the race: blank note, no time.
    const auto boats = fleet({boat("A", 11, 0, 0), boat("Z", 0, 0, 0), coded("N", "DNF"), coded("Q", "DSQ")});
    RaceClassification out = classifyRace(boats, setup(ScoringSystem::HighPoint, 1));
    EXPECT_EQ(out.counts.dnc, 1);
    // DNF: DSQ 1 + DNC 1 + 1 = 3; the DNC boat 1 at place 3, after the DNF.
    EXPECT_EQ(out.points, (std::vector<double>{4.25, 1, 3, 0}));
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{1, 3, 2, 4}));
    EXPECT_EQ(printOrder(out, boats), "A N Z Q");
    const ClassifiedRow& z = out.rows[2];
    EXPECT_TRUE(z.shortRow);
    EXPECT_EQ(z.note, "DNC");
    EXPECT_EQ(z.sortKey, StatusTimeDnc);
}

TEST(ClassifyRace, JuryPlaceBelowOneScoresAsFirst) {
    for (const char* note : {"PEN", "RIP"}) {
        const auto boats = fleet({boat("A", 11, 0, 0), boat("B", 11, 5, 0, note, 0), boat("C", 11, 10, 0)});
        struct Case {
            ScoringSystem system;
            double points;
        } cases[] = {{ScoringSystem::Olympic, 0}, {ScoringSystem::LowPoint, 1}, {ScoringSystem::HighPoint, 3.25}};
        for (const auto& c : cases) {
            RaceClassification out = classifyRace(boats, setup(c.system, 2));
            EXPECT_DOUBLE_EQ(out.points[1], 2 * c.points) << note;
            EXPECT_EQ(out.places[1], 0) << note;  // the stored place stays
            EXPECT_EQ(out.rows.front().boat, 1);  // place 0 sorts first
        }
    }
}

TEST(ClassifyRace, DamagedRatingSortsBeforeTheCodedBoats) {
    BoatRec bad = boat("BAD", 11, 0, 0);
    bad.rating = "9E99  ";
    const auto boats = fleet({coded("N", "DNF"), bad, boat("A", 12, 0, 0)});
    RaceClassification out = classifyRace(boats, setup(ScoringSystem::LowPoint, 1));
    EXPECT_EQ(printOrder(out, boats), "A BAD N");
    EXPECT_EQ(out.rows[1].sortKey, MaxFinisherKey);
    EXPECT_FALSE(out.rows[1].shortRow);
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{3, 2, 1}));
}

TEST(ClassifyRace, TiedFinisherAfterAJuryBoatTakesItsPassPlace) {
    // P ("RIP", stored place 4) and T share 11:00: T takes P's place and points
    // of the pass (position 1), while P keeps its place 4 and scores it.
    const auto boats = fleet({boat("P", 11, 0, 0, "RIP", 4), boat("T", 11, 0, 0), boat("U", 11, 30, 0)});
    RaceClassification out = classifyRace(boats, setup(ScoringSystem::LowPoint, 1));
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{4, 1, 3}));
    EXPECT_EQ(out.points, (std::vector<double>{4, 1, 3}));
    EXPECT_EQ(printOrder(out, boats), "T U P");
}
