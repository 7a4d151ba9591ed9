/*
 * Tests the series standings: a boat's points over the races run are added up less the discards,
 * the boats are ranked on those totals, and the result goes to paper or to a web file while each
 * total is written back into its boat's record. The first tests call the arithmetic directly on
 * boats in memory. Those that go through run need an archive already written and opened by the
 * fixture. Damage, an output that cannot be started and a total that cannot be stored each have a
 * result of their own.
 */
#include "realtime/real_standings.h"

#include <gtest/gtest.h>

#include "real_report_fixture.h"
#include "support/file_faults.h"

namespace ondara::testing {
namespace {

using realtime::RealReportRequest;
using realtime::RealReportResult;

RealEventHeader header(int races, int scoring = 1, int heat = 0) {
    RealEventHeader h = makeRealHeader("COPPA DI PRIMAVERA", races);
    h.organizingClub = padText("CIRCOLO NAUTICO", 25);
    h.scoringSystem = static_cast<std::int16_t>(scoring);
    h.heatNumber = static_cast<std::int16_t>(heat);
    // Encoded after the last field is set, so that raw agrees with the fields.
    h.raw = h.encode();
    return h;
}

RealReportResult run(RealReportFixture& f, int discards, bool web, RealEventHeader* read = nullptr) {
    RealReportRequest r;
    r.web = web;
    r.webFolder = f.folder;
    r.printFont = {QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
    RealEventHeader h;
    const RealReportResult result = realtime::classificaPuntiReale(f.platform, f.archive, discards, r, h);
    if (read) *read = h;
    return result;
}

TEST(RealStandings, DiscardsAndTheRacesThatMustCount) {
    const TotalOrder low = TotalOrder::LowFirst, high = TotalOrder::HighFirst;
    // The races that count are the races run less the discards. DNE races take those slots first,
    // in race order, and the best of the others fill what is left. In the first case 5 less 1 is
    // 4: the DNE's 11 goes in, then 2, 5 and 8, which makes 26 and leaves out the 10. In the
    // second 6 count: the DNE's 0, then 10, 9, 8, 7 and 5, which makes 39.
    struct Case {
        const char* what;
        std::vector<double> points;
        std::vector<std::string> orders;
        int discards;
        TotalOrder order;
        double total;
    } cases[] = {
        {"low point: the 10 is discarded, the DNE counts", {5, 10, 8, 11, 2}, {"3", "6", "4", "DNE", "1"}, 1, low, 26},
        {"high point: the 4 is discarded, the DNE 0 counts",
         {5, 0, 9, 7, 4, 10, 8}, {"", "DNE"}, 1, high, 39},
        // Two races counted, three DNE: the first two in race order, not
        // the best two (3 + 7).
        {"more DNE than counted", {9, 3, 7, 1}, {"DNE", "DNE", "DNE", "1"}, 2, low, 12},
        {"no discards: every race", {5, 10, 8}, {}, 0, low, 23},
        {"discards equal to the races: 0", {5, 10, 8}, {}, 3, low, 0},
        {"discards above the races: 0", {5, 10, 8}, {}, 5, low, 0},
        {"a DNE code needs its two blanks", {9, 1}, {"DNE", "DNEX"}, 1, low, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RealBoatRec b = pointsBoat("ITA", "1", "A", c.points, c.orders);
        // The number of races comes from the points, so a case with fewer orders than points still
        // counts all its races.
        EXPECT_DOUBLE_EQ(realtime::realSeriesTotal(b, static_cast<int>(c.points.size()), c.discards, c.order), c.total);
    }
}

TEST(RealStandings, OrderAndPlacesByScoringSystem) {
    std::vector<realtime::RealScannedBoat> boats;
    int n = 2;
    // Braces are evaluated from left to right, so n is already raised when the sail number is
    // made: record 2 has sail 3. Only totals and places are compared below.
    for (double t : {10.0, 12.0, 12.0}) boats.push_back({n++, pointsBoat("ITA", std::to_string(n), "B", {t})});
    struct Case {
        int scoring;
        std::vector<double> totals;
        std::vector<int> places;
    } cases[] = {
        {1, {10, 12, 12}, {1, 2, 2}}, {2, {10, 12, 12}, {1, 2, 2}}, {3, {12, 12, 10}, {1, 1, 3}},
        // Only 3 is high point: 0 after a reset and any other value rank low first.
        {0, {10, 12, 12}, {1, 2, 2}}, {4, {10, 12, 12}, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoring);
        // One race and no discards, so a total is the boat's single result. Equal totals share a
        // place, and the next place counts the boats ahead: 12, 12, 10 gives 1, 1, 3.
        const auto rows = realtime::computeRealStandings(boats, 1, 0, static_cast<std::int16_t>(c.scoring));
        std::vector<double> totals;
        std::vector<int> places;
        for (const auto& r : rows) {
            totals.push_back(r.total);
            places.push_back(r.place);
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(places, c.places);
    }
}

TEST(RealStandings, RoundingNoiseIsATieAndTheFirstBoatIsNeverTied) {
    // 0.1 + 0.2 and 0.3 differ in their last bits; the same result all the same.
    std::vector<realtime::RealScannedBoat> boats = {{2, pointsBoat("ITA", "1", "A", {0.1, 0.2})},
                                                    {3, pointsBoat("ITA", "2", "B", {0.3, 0})},
                                                    {4, pointsBoat("ITA", "3", "C", {9999, 0})}};
    const auto rows = realtime::computeRealStandings(boats, 2, 0, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].place, 1);
    EXPECT_EQ(rows[1].place, 1);
    // Two boats share place 1, so the third is 3 and not 2.
    EXPECT_EQ(rows[2].place, 3);
    // A first total of 9999 is place 1 like any other.
    const auto high = realtime::computeRealStandings(boats, 2, 0, 3);
    EXPECT_DOUBLE_EQ(high[0].total, 9999);
    EXPECT_EQ(high[0].place, 1);
}

// An empty optional means that the entry is refused. The range 0 to 14 is checked on the number as
// typed, before rounding: 14.4 would round to 14 and -0.4 to 0, yet both are refused. Halves go to
// the even number, 2.5 to 2 and 3.5 to 4. Text that is no number counts as 0, and a leading blank
// is skipped.
TEST(RealStandings, Form13Check) {
    struct Case {
        const char* typed;
        std::optional<int> discards;
    } cases[] = {{"14", 14}, {"15", std::nullopt}, {"14.4", std::nullopt}, {"2.5", 2}, {"3.5", 4},
                 {"", 0},    {"X", 0},             {"-1", std::nullopt},   {"-0.4", std::nullopt}, {" 7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(realtime::acceptDiscards(c.typed), c.discards);
    }
}

TEST(RealStandings, RacesRunCountsAsZeroToSixteen) {
    RealReportFixture f;
    std::vector<double> pts(16, 1.0);
    // Fifteen ones and a 5 in race 16 make 20; leaving out the last race would give 15.
    pts[15] = 5;
    // A header claiming 20 races counts 16; one claiming -3 counts none.
    for (int stored : {20, -3, 0, 16}) {
        SCOPED_TRACE(stored);
        // The count goes into the header as it is, so the run has to bring it into range itself.
        f.write(header(stored), {pointsBoat("ITA", "1", "A", pts)});
        ASSERT_EQ(run(f, 0, true), RealReportResult::Done);
        const double expected = stored >= 16 ? 20 : 0;
        EXPECT_DOUBLE_EQ(readRealBoatAt(f.path, 2).totalPoints, expected);
        const std::string text = fileText(f.webFile("webptd.txt"));
        // No race columns without races: the total alone at column 139.
        const std::string row = text.substr(text.find(ColumnLine().at(1, " 1 ").at(7, "ITA").str()));
        if (stored <= 0) {
            // Cut at the carriage return and line feed, so that the comparison covers this boat's
            // row alone.
            EXPECT_EQ(row.substr(0, row.find("\r\n")), ColumnLine().at(1, " 1 ").at(7, "ITA 1     ").at(22, padText("A", 17))
                                                           .at(139, "0.0").str());
        }
    }
}

TEST(RealStandings, OnlyTheTotalIsRewritten) {
    RealReportFixture f;
    // Records 1 to 5 are the header, a boat, a deleted boat, a boat and the end marker.
    writeRealLayout(f.path, "HBDBE");
    {
        // Points and an order for the two boats.
        RecordFile w;
        ASSERT_TRUE(w.open(f.path, RealRecordLength));
        RealEventHeader h = header(2);
        ASSERT_TRUE(w.write(1, h.encode()));
        for (int n : {2, 4}) {
            std::string raw;
            ASSERT_TRUE(w.read(n, raw));
            RealBoatRec b = RealBoatRec::decode(raw);
            b.points[1] = n;
            b.points[2] = 0.1 * n;
            // A stale total, so that a run which left the field alone is caught: records 2 and 4
            // must come to 2.2 and 4.4.
            b.totalPoints = 77;
            ASSERT_TRUE(w.write(n, b.encode()));
        }
    }
    // Opened only after the writer's block has ended, so that the run starts from the finished
    // records.
    ASSERT_TRUE(f.archive.open(f.path, RealRecordLength));
    const std::string before = fileText(f.path);
    ASSERT_EQ(run(f, 0, false), RealReportResult::Done);
    const std::string after = fileText(f.path);
    ASSERT_EQ(after.size(), before.size());
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Records are 300 bytes long and numbered from 1, so record n starts at byte (n - 1) *
        // 300.
        const std::string b = before.substr((n - 1) * 300, 300), a = after.substr((n - 1) * 300, 300);
        if (n == 2 || n == 4) {
            // The total is the eight bytes from 260 to 267; what lies before and after them must
            // not change.
            EXPECT_EQ(a.substr(0, 260), b.substr(0, 260));
            EXPECT_EQ(a.substr(268), b.substr(268));
            EXPECT_DOUBLE_EQ(RealBoatRec::decode(a).totalPoints, n + 0.1 * n);
        } else {
            EXPECT_EQ(a, b);  // the header, the deleted boat and the marker
        }
    }
}

TEST(RealStandings, DamagedArchiveWritesNothing) {
    for (bool web : {false, true}) {
        for (bool endsEarly : {true, false}) {
            SCOPED_TRACE(std::to_string(web) + std::to_string(endsEarly));
            RealReportFixture f;
            std::vector<RealBoatRec> boats;
            // Without marker: the file ends first, or 199 boats fill records 2 to 200.
            for (int i = 0; i < (endsEarly ? 3 : 199); ++i) boats.push_back(pointsBoat("ITA", std::to_string(i), "B", {1}));
            f.write(header(1), boats, false);
            const std::string before = fileText(f.path);
            EXPECT_EQ(run(f, 0, web), RealReportResult::Damaged);
            EXPECT_EQ(f.platform.lastMessage(), QStringLiteral("ARCHIVIO ROVINATO"));
            // The boats met before the damage shows must not have had their totals stored.
            EXPECT_EQ(fileText(f.path), before);
            EXPECT_FALSE(f.exists("webptd.txt"));
            EXPECT_TRUE(f.jobs().empty());
        }
    }
}

TEST(RealStandings, FailuresDropTheOutputAndStop) {
    // The file cannot be made: no total is written.
    {
        RealReportFixture f;
        f.write(header(1), {pointsBoat("ITA", "1", "A", {3}), pointsBoat("ITA", "2", "B", {1})});
        const std::string before = fileText(f.path);
        // A directory with the name of the web file makes opening that file for writing fail.
        std::filesystem::create_directory(f.webFile("webptd.txt"));
        EXPECT_EQ(run(f, 0, true), RealReportResult::OutputFailed);
        EXPECT_TRUE(f.platform.lastMessage().contains(QStringLiteral("webptd.txt")));
        EXPECT_EQ(fileText(f.path), before);
    }
    {
        RealReportFixture f;
        f.write(header(1), {pointsBoat("ITA", "1", "A", {3})});
        const std::string before = fileText(f.path);
        // The printer refuses the job. The archive must again be unchanged, so the output has to
        // be started before the first total is written.
        f.platform.printerDevice.failNextBegin = true;
        EXPECT_EQ(run(f, 0, false), RealReportResult::OutputFailed);
        EXPECT_EQ(fileText(f.path), before);
    }
    // A total that cannot be written: shown naming the archive, the run stops
    // there and the web file is dropped.
    {
        RealReportFixture f;
        f.write(header(1), {pointsBoat("ITA", "1", "A", {3}), pointsBoat("ITA", "2", "B", {1})});
        f.archive.close();
        // Opened for reading only, the archive can still be scanned, and the first total to be
        // stored fails.
        ASSERT_TRUE(f.archive.openReadOnly(f.path, RealRecordLength));
        EXPECT_EQ(run(f, 0, true), RealReportResult::FileError);
        EXPECT_TRUE(f.platform.lastMessage().contains(QString::fromStdString(f.path)));
        // Two boats but one message: the run does not go on to the second total.
        EXPECT_EQ(f.platform.messages.size(), 1u);
        EXPECT_FALSE(f.exists("webptd.txt"));
    }
}

TEST(RealStandings, GoldenWebFile) {
    RealReportFixture f;
    std::vector<double> a, b;
    std::vector<std::string> orders;
    // In race k one set of points is k and the other 15.25 - k, so the worst results fall at
    // opposite ends of the series.
    for (int k = 1; k <= 14; ++k) {
        a.push_back(k);
        b.push_back(15 - k + 0.25);
        orders.push_back(std::to_string(k));
    }
    // The worst race of two boats is a DNE: it counts all the same.
    orders[12] = "DNE";
    // Race 13 holds the DNE and its 13 points stay in, so the two discards are 14 and 12: 105 - 26
    // = 79 for both ITA 12 and GER 301. FRA 7 drops 14.25 and 13.25 and has 81.
    std::vector<RealBoatRec> boats = {pointsBoat("ITA", "12", "STELLA MARINA DEL NORD", a, orders),
                                      pointsBoat("FRA", "7", "MISTRAL", b), pointsBoat("ITA", "CANC", "GONE", a),
                                      pointsBoat("GER", "301", "BORA", a, orders)};
    boats[2].sailNumber = "CANC  ";
    boats[2].raw = boats[2].encode();
    // Scoring system 2 ranks low first, so the two boats level on 79 come before the one on 81.
    f.write(header(14, 2, 1), boats);
    ASSERT_EQ(run(f, 2, true), RealReportResult::Done);
    EXPECT_EQ(fileText(f.webFile("webptd.txt")), goldenFile("webptd.txt"));
}

TEST(RealStandings, PaperTitleAndTheColumnBlockAfterAPageBreak) {
    RealReportFixture f;
    std::vector<RealBoatRec> boats;
    // The totals run from 3 to 52 without ties, so the boats come out in the order of their sail
    // numbers.
    for (int i = 1; i <= 50; ++i) boats.push_back(pointsBoat("ITA", std::to_string(i), "SCAFO", {1.0 * i, 2}));
    f.write(header(2, 1, 2), boats);
    ASSERT_EQ(run(f, 0, false), RealReportResult::Done);
    ASSERT_EQ(f.jobs().size(), 1u);
    const auto& pages = f.jobs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto first = paperLines(pages[0]);
    const std::string event = padText("COPPA DI PRIMAVERA", 30);
    // 18 letters centred on column 50: 50 - 9; the club's 15 on 52: 44.5 rounds to 44.
    EXPECT_EQ(first[0].text, ColumnLine().at(41, event).str());
    EXPECT_EQ(first[1].text,
              ColumnLine().at(2, "CLASSE : J24       ").at(44, padText("CIRCOLO NAUTICO", 25)).at(95, "2^ MANCHE").str());
    EXPECT_EQ(first[2].text, ColumnLine().at(8, "CLASSIFICA DI PIU' REGATE CON  0 SCARTO/I").str());
    EXPECT_DOUBLE_EQ(first[2].size, 19);
    EXPECT_EQ(first[3].text, ColumnLine().at(5, "Elaborazione del  17-05-2026  alle ore  14:05").str());
    const std::string rule(148, '=');
    const std::string points = " Punteggi   ottenuti   nelle   varie   prove ";
    EXPECT_EQ(first[4].text, rule);
    EXPECT_EQ(first[5].text,
              ColumnLine().at(1, "Ord.").at(8, "N.Vel").at(26, "Nome Scafo").at(60, points).at(145, "Tot. punti ").str());
    EXPECT_EQ(first[6].text, rule);
    EXPECT_DOUBLE_EQ(first[6].size, 9);
    EXPECT_EQ(first[7].text, ColumnLine().at(1, " 1 ").at(6, "ITA 1     ").at(20, padText("SCAFO", 17)).at(48, "1.0")
                                 .at(55, "2.0").at(163, "3.0").str());
    EXPECT_DOUBLE_EQ(first[7].size, 8);
    // Seven heading lines and 49 boats, which leaves the fiftieth for the next page.
    EXPECT_EQ(first.size(), 7u + 49u);
    const auto second = paperLines(pages[1]);
    // After a page break come two rules with the column titles between them, without event, title
    // or time, and then the one boat left.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0].text, rule);
    // Not the same columns as on the first page: N.Vel stands at 7 instead of 8 and Nome Scafo at
    // 24 instead of 26.
    EXPECT_EQ(second[1].text,
              ColumnLine().at(1, "Ord.").at(7, "N.Vel").at(24, "Nome Scafo").at(60, points).at(145, "Tot. punti ").str());
    EXPECT_EQ(second[2].text, rule);
    // The place and the sail number are enough to show which boat was carried over.
    EXPECT_EQ(second[3].text.substr(0, 11), ColumnLine().at(1, " 50 ").at(6, "ITA 50").str());
    // Bold on for the titles, then as the print font says.
    EXPECT_TRUE(pages[0].items.front().font.bold);
    EXPECT_FALSE(pages[1].items.front().font.bold);
}

TEST(RealStandings, SixtyThreeLinesBelowSizeEleven) {
    RealReportFixture f;
    std::vector<RealBoatRec> boats;
    for (int i = 1; i <= 70; ++i) boats.push_back(pointsBoat("ITA", std::to_string(i), "SCAFO", {1.0 * i}));
    f.write(header(1), boats);
    RealReportRequest r;
    // Size 10 against the 11 that run asks for: the number of lines on a page follows the size
    // requested here.
    r.printFont = {QStringLiteral("ARIAL"), 10, false, false};
    RealEventHeader h;
    ASSERT_EQ(realtime::classificaPuntiReale(f.platform, f.archive, 0, r, h), RealReportResult::Done);
    ASSERT_EQ(f.jobs()[0].pages.size(), 2u);
    int rows = 0;
    // Nation and sail number are one item on this report, so the start of the text is matched,
    // once for each row.
    for (const PrintedItem& item : f.jobs()[0].pages[0].items) rows += item.text.startsWith("ITA ");
    // The remaining 8 of the 70 boats are on the second page.
    EXPECT_EQ(rows, 62);
}

}  // namespace
}  // namespace ondara::testing
