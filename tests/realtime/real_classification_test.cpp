/*
 * Checks how one race is scored and placed, first on boats in memory and then on an archive on
 * disk. The in-memory tests number the boats, pass them to classifyRealRace and put the resulting
 * rows back into archive order to compare them with tables. The disk tests write an archive, run
 * classificaRegataReale on it for web or paper, and inspect the archive bytes, the web file, the
 * recorded print job and the messages. Where bytes are compared, the copy is taken between writing
 * the archive and the run.
 */
#include "realtime/real_classification.h"

#include <QDir>
#include <gtest/gtest.h>

#include "archive/text.h"
#include "real_fixture.h"
#include "support/scripted_platform.h"

namespace ondara::realtime {
namespace {

using testing::boatsWithOrders;
using testing::makeClubHeader;
using testing::makeRealHeader;
using testing::RealArchiveFixture;

// Gives each boat its record number. Boats start at record 2, so index 0 becomes 2, the number
// f.boat() takes in the archive tests below.
std::vector<RealBoatAt> at(const std::vector<RealBoatRec>& boats) {
    std::vector<RealBoatAt> out;
    for (std::size_t i = 0; i < boats.size(); ++i) out.push_back({static_cast<int>(i) + 2, boats[i]});
    return out;
}

// Points and shown places per boat, in archive order.
struct PerBoat {
    std::vector<double> points;
    std::vector<double> places;
};
// Rows come in classified order, and r.boat is a zero-based index into the boats passed in, not a
// record number. Both lists start at -1, which no expected list contains, so a boat without a row
// fails the comparison.
PerBoat perBoat(const RealClassification& c, std::size_t n) {
    PerBoat out{std::vector<double>(n, -1), std::vector<double>(n, -1)};
    for (const RealRow& r : c.rows) {
        out.points[r.boat] = r.points;
        out.places[r.boat] = r.place;
    }
    return out;
}

struct FleetCase {
    const char* name;
    std::vector<std::string> orders;
    std::vector<std::int16_t> systems;  // stored values scored alike
    std::vector<double> points, places;
};

TEST(RealClassification, ThreeFleetsUnderEveryScoringSystem) {
    const std::vector<std::string> f1 = {"3", "DSQ", "1", "5", "DNF", "2", "4", "DNS"};
    const std::vector<std::string> f2 = {"DNC", "1", "2", "3", "DSQ", "4", "5", "6", "DNC", "7"};
    const std::vector<std::string> f3 = {"DNF", "2", "1", "3"};
    // Expected points depend on the number of boats n. Olympic gives 0, 3, 5.7, 8, 10, 11.7, then
    // place + 6, and n + 7 for a code: 15 with 8 boats. Low gives the place, and n + 1 for a code.
    // High gives n + 1 - place, with 0.25 more for a first place: 8.25, then 7. There DSQ gets 0,
    // DNC gets 1, and DNF and DNS get n + 1 less the number of arrived, DNF and DNS boats: 9 - 7 =
    // 2 in f1.
    const std::vector<FleetCase> cases = {
        // Olympic, and the values it stands for (0 after a reset, 4).
        {"f1 olympic", f1, {1, 0, 4}, {5.7, 15, 0, 10, 15, 3, 8, 15}, {3, 6, 1, 5, 6, 2, 4, 6}},
        {"f1 low", f1, {2}, {3, 9, 1, 5, 9, 2, 4, 9}, {3, 6, 1, 5, 6, 2, 4, 6}},
        {"f1 high", f1, {3}, {6, 0, 8.25, 4, 2, 7, 5, 2}, {3, 8, 1, 5, 6, 2, 4, 6}},
        {"f2 olympic", f2, {1, 0, 4}, {17, 0, 3, 5.7, 17, 8, 10, 11.7, 17, 13}, {8, 1, 2, 3, 8, 4, 5, 6, 8, 7}},
        {"f2 low", f2, {2}, {11, 1, 2, 3, 11, 4, 5, 6, 11, 7}, {8, 1, 2, 3, 8, 4, 5, 6, 8, 7}},
        {"f2 high", f2, {3}, {1, 10.25, 9, 8, 0, 7, 6, 5, 1, 4}, {8, 1, 2, 3, 10, 4, 5, 6, 8, 7}},
        {"f3 olympic", f3, {1, 0, 4}, {11, 3, 0, 5.7}, {4, 2, 1, 3}},
        {"f3 low", f3, {2}, {5, 2, 1, 3}, {4, 2, 1, 3}},
        {"f3 high", f3, {3}, {1, 3, 4.25, 2}, {4, 2, 1, 3}},
        // A redress that shares a position.
        {"shared olympic", {"1", "2", "3", "3", "4"}, {1}, {0, 3, 5.7, 5.7, 8}, {1, 2, 3, 3, 4}},
        {"shared high", {"1", "2", "3", "3", "4"}, {3}, {5.25, 4, 3, 3, 2}, {1, 2, 3, 3, 4}},
        {"shared first high", {"1", "1", "2"}, {3}, {3.25, 3.25, 2}, {1, 1, 2}},
        // Nothing entered is classified as DNC.
        {"blank olympic", {"1", "", "DNF", "2"}, {1}, {0, 11, 11, 3}, {1, 3, 3, 2}},
        {"blank low", {"1", "", "DNF", "2"}, {2}, {1, 5, 5, 2}, {1, 3, 3, 2}},
        {"blank high", {"1", "", "DNF", "2"}, {3}, {4.25, 1, 2, 3}, {1, 4, 3, 2}},
        {"blank first high", {"", "1"}, {3}, {1, 2.25}, {2, 1}},
        // Every boat coded: nobody gets the first boat's bonus.
        {"coded high", {"DSQ", "DNC", "DNS"}, {3}, {0, 1, 3}, {3, 2, 1}},
        {"coded olympic", {"DSQ", "DNC", "DNS"}, {1}, {10, 10, 10}, {1, 1, 1}},
        // One half scores as a first place and ties with it.
        {"half olympic", {"1", "0.5", "2"}, {1}, {0, 0, 3}, {0.5, 0.5, 2}},
        // A typed 800 sorts between DNF and DNC.
        {"800 low", {"DNC", "800", "DNF"}, {2}, {4, 800, 4}, {801, 800, 1}},
    };
    for (const FleetCase& fc : cases) {
        for (std::int16_t system : fc.systems) {
            const auto boats = at(boatsWithOrders(2, fc.orders));
            const RealClassification c = classifyRealRace(boats, 2, system);
            // With as many rows as boats, a boat listed twice means that another is missing, and
            // perBoat leaves that one at -1.
            ASSERT_EQ(c.rows.size(), fc.orders.size()) << fc.name;
            const PerBoat got = perBoat(c, boats.size());
            EXPECT_EQ(got.points, fc.points) << fc.name << " system " << system;
            EXPECT_EQ(got.places, fc.places) << fc.name << " system " << system;
        }
    }
}

// An exchange sort compares the first element with each later one and swaps when the later is
// smaller. Here A swaps with C, giving C, B, A, and the equal B and A then stay. A stable sort
// would give C, A, B and so change the order of tied boats.
TEST(RealClassification, EqualArrivalsKeepTheOrderOfTheExchangeSort) {
    // A, B, C in archive order with 5, 5, 3.
    auto boats = at(boatsWithOrders(1, {"5", "5", "3"}));
    const RealClassification c = classifyRealRace(boats, 1, 2);
    ASSERT_EQ(c.rows.size(), 3u);
    EXPECT_EQ(c.rows[0].boat, 2);
    EXPECT_EQ(c.rows[1].boat, 1);
    EXPECT_EQ(c.rows[2].boat, 0);
    EXPECT_EQ(c.rows[2].place, 5);  // tied with B
}

// Seven of the eight boats have a code or a blank, and the counts add up to seven. DSQ and DNE
// share one counter.
TEST(RealClassification, CountsTheCodesWithBlanksAsDnc) {
    const auto boats = at(boatsWithOrders(1, {"DNF", "DNS", "DNC", "", "DSQ", "DNE", "DSQ ", "1"}));
    const RealClassification c = classifyRealRace(boats, 1, 1);
    EXPECT_EQ(c.counts.dnf, 1);
    EXPECT_EQ(c.counts.dns, 1);
    EXPECT_EQ(c.counts.dnc, 2);
    EXPECT_EQ(c.counts.dsqOrDne, 3);  // "DSQ " pads to the code
}

// ---- the run over the archive -------------------------------------------------

struct RunFixture : RealArchiveFixture {
    testing::ScriptedPlatform platform;
    RealRunResult run(int race, bool web, double fontSize = 11) {
        RealRunRequest rq;
        rq.race = race;
        rq.web = web;
        rq.webFolder = dir.path().toStdString();
        rq.printFont = {QStringLiteral("TIMES NEW ROMAN"), fontSize, false, false};
        // Counts the callback's calls: the tests expect one for a completed run and none for an
        // archive refused as damaged.
        rq.started = [this] { ++started; };
        return classificaRegataReale(platform, file, rq);
    }
    std::string webFile(int race) const { return dir.filePath(QString::fromStdString(realRaceWebFile(race))).toStdString(); }
    int started = 0;
};

TEST(RealClassificationRun, WritesBackOnlyThePointsOfTheRace) {
    RunFixture f;
    auto boats = boatsWithOrders(2, {"2", "1", "3"});
    boats[1].sailNumber = "CANC  ";  // deleted: not classified, not written
    for (auto& b : boats) {
        b.points[1] = 4.5;
        b.totalPoints = 12;
        // Encode first, then patch: in the other order encode() would replace the ten marked
        // bytes, which fill the end of the 300-byte record.
        b.raw = b.encode();
        b.raw.replace(290, 10, "behindlast");
    }
    RealEventHeader h = makeRealHeader("REGATA", 2);
    testing::writeRealArchive(f.path, h, boats);
    {
        // A stale record behind the end marker.
        std::ofstream out(f.path, std::ios::binary | std::ios::app);
        out << boatsWithOrders(2, {"9"})[0].encode();
    }
    f.open();
    const std::string before = f.bytes();
    ASSERT_EQ(f.run(2, true), RealRunResult::Done);
    const std::string after = f.bytes();
    ASSERT_EQ(after.size(), before.size());
    // Record r starts at byte (r - 1) * 300. Points are 8-byte doubles from offset 132, race 1
    // first, so race 2 is at 140. That gives bytes 440 to 447 in record 2 and 1040 to 1047 in
    // record 4. The deleted boat's record 3 may not change.
    const std::size_t at2 = 1 * 300 + 132 + 8, at4 = 3 * 300 + 132 + 8;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool points = (i >= at2 && i < at2 + 8) || (i >= at4 && i < at4 + 8);
        if (!points) {
            ASSERT_EQ(before[i], after[i]) << "byte " << i;
        }
    }
    // The deleted boat held arrival 1, yet the others are not moved up: arrivals 2 and 3 still
    // score as 2 and 3.
    EXPECT_EQ(f.boat(2).points[2], 3);    // Olympic, arrival 2
    EXPECT_EQ(f.boat(4).points[2], 5.7);  // arrival 3
    EXPECT_EQ(f.boat(3).points[2], 0);    // deleted
    EXPECT_EQ(f.started, 1);
}

// The end marker can be missing in two ways: 199 boats fill records 2 to 200 without one, or the
// file stops after record 5. Both are refused before any output or write, so the web and the paper
// run can use the same fixture in turn.
TEST(RealClassificationRun, DamagedArchiveGetsItsMessageAndNothingElse) {
    struct Shape {
        const char* name;
        int boats;
        bool marker;
    };
    for (const Shape& shape : {Shape{"no marker in 2..200", 199, false}, Shape{"file ends before it", 4, false}}) {
        RunFixture f;
        f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, std::vector<std::string>(shape.boats, "1")),
                shape.marker);
        const std::string before = f.bytes();
        for (bool web : {true, false}) {
            EXPECT_EQ(f.run(1, web), RealRunResult::Damaged) << shape.name;
            EXPECT_EQ(f.platform.lastMessage(), QStringLiteral("ARCHIVIO ROVINATO")) << shape.name;
        }
        EXPECT_EQ(f.bytes(), before) << shape.name;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(f.webFile(1)))) << shape.name;
        EXPECT_TRUE(f.platform.printerDevice.jobs.empty()) << shape.name;
        EXPECT_EQ(f.started, 0);
    }
}

TEST(RealClassificationRun, ReadsAFullArchiveOf198Boats) {
    RunFixture f;
    std::vector<std::string> orders;
    // Arrivals run backwards, so sorting reverses the whole list and each score must still reach
    // its own record: record 2 gets 198 + 6 = 204. With 198 boats the end marker falls in record
    // 200.
    for (int i = 198; i >= 1; --i) orders.push_back(std::to_string(i));
    f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, orders));
    ASSERT_EQ(f.run(1, true), RealRunResult::Done);
    EXPECT_EQ(f.boat(2).points[1], 204);   // arrival 198, Olympic
    EXPECT_EQ(f.boat(199).points[1], 0);   // arrival 1
}

TEST(RealClassificationRun, NoBoatsWritesTheTitleAndTheColumnsOnly) {
    RunFixture f;
    f.write(makeRealHeader("REGATA", 1), {});
    const std::string before = f.bytes();
    ASSERT_EQ(f.run(1, true), RealRunResult::Done);
    EXPECT_EQ(f.bytes(), before);
    const std::string text = testing::bytesOf(f.webFile(1));
    EXPECT_NE(text.find("Pen/Rip."), std::string::npos);
    // The column block ends the file: rule, titles, rule, empty line.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

TEST(RealClassificationRun, FailedWriteStopsTheRunAndDropsTheFile) {
    RunFixture f;
    f.write(makeRealHeader("REGATA", 1), boatsWithOrders(1, {"1", "2", "3"}));
    // Reopened read-only, the archive can still be read and classified, but writing the points
    // fails. Neither output may remain then, or a report would show points that the archive does
    // not hold.
    f.file.close();
    ASSERT_TRUE(f.file.openReadOnly(f.path, RealRecordLength));
    EXPECT_EQ(f.run(1, true), RealRunResult::FileError);
    EXPECT_TRUE(f.platform.lastMessage().contains(QString::fromStdString(f.path)));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(f.webFile(1))));
    EXPECT_EQ(f.run(1, false), RealRunResult::FileError);
    EXPECT_TRUE(f.platform.printerDevice.jobs.empty());
}

TEST(RealClassificationRun, WebFileOfRaceThree) {
    RunFixture f;
    RealEventHeader h = makeClubHeader("TROFEO DEL LAGO", 3);
    h.heatNumber = 2;
    h.raceDate[3] = "15/05/26";
    auto boats = boatsWithOrders(3, {"1", "DNF", "2.5", "2"});
    boats[2].penaltyFlag[3] = "P";
    // The name has 20 characters and its column takes 18, so the expected row ends it at "12".
    boats[2].skipperName = padText("SKIPPERNOMELUNGO1234", 20);
    f.write(h, boats);
    ASSERT_EQ(f.run(3, true), RealRunResult::Done);
    const std::string rule(122, '=');
    // Boats appear by arrival, 1, 4, 3, 2. An arrival of 2.5 scores 2.5 + 6 = 8.5, and the DNF
    // among 4 boats scores 4 + 7 = 11.
    const std::vector<std::string> expected = {
        "CIRCOLO VELA                TROFEO DEL LAGO                    CLASSE : J24       ",
        "                               2^ MANCHE",
        "",
        "                    ORDINE D' ARRIVO REGATA  N.3",
        "                   ===================================",
        "                               15/05/26",
        "",
        "",
        "    Elaborazione del  17-05-2026  alle ore  14:05",
        rule,
        " Ord.    N.Vel          Nome Scafo                    Skipper/Equipaggio             Arrivo    Punti     "
        "Circolo  Pen/Rip.",
        rule,
        "",
        // The place and the arrival column are numbers: a blank before the
        // digits. A code counts one more on the running place, 2.5 + 1.
        "  1    ITA 1          SCAFO 1                         SKIPPER 1                        1       0.0       "
        "CVR          ",
        "  2    ITA 4          SCAFO 4                         SKIPPER 4                        2       3.0       "
        "CVR          ",
        "  2.5  ITA 3          SCAFO 3                         SKIPPERNOMELUNGO12               2.5     8.5       "
        "CVR         P",
        "  3.5  ITA 2          SCAFO 2                         SKIPPER 2                       DNF      11.0      "
        "CVR          ",
    };
    std::string golden;
    for (const std::string& l : expected) golden += l + "\r\n";
    EXPECT_EQ(testing::bytesOf(f.webFile(3)), golden);
}

// Matches by substring, with case. The pointers lead into page.items and hold only while that page
// exists unchanged.
std::vector<const testing::PrintedItem*> itemsWith(const testing::PrintedPage& page, const QString& text) {
    std::vector<const testing::PrintedItem*> out;
    for (const auto& item : page.items)
        if (item.text.contains(text)) out.push_back(&item);
    return out;
}

TEST(RealClassificationRun, PaperTitleBlockAndPages) {
    for (double size : {11.0, 10.0}) {
        RunFixture f;
        RealEventHeader h = makeClubHeader("TROFEO", 1);
        h.raceDate[1] = "01/05/26";
        // One row more than the first column block takes, 47 at size 11 and 62 at size 10, so just
        // the last row follows the repeated titles.
        const int rows = size >= 11 ? 48 : 63;
        f.write(h, boatsWithOrders(1, std::vector<std::string>(rows, "1")));
        ASSERT_EQ(f.run(1, false, size), RealRunResult::Done);
        ASSERT_EQ(f.platform.printerDevice.jobs.size(), 1u);
        const auto& job = f.platform.printerDevice.jobs[0];
        EXPECT_TRUE(job.ended);
        // LinesPerPage - 1 rows, then the column block again without the
        // title; the printer may also start a page of its own when the
        // page is full.
        std::vector<QString> texts;
        for (const auto& p : job.pages)
            for (const auto& item : p.items) texts.push_back(item.text);
        // These are positions in the list flattened over all pages, so titles and rows can be
        // ordered without knowing where the printer broke the page. "SCAFO" in capitals matches
        // the boat names but not the column title "Nome Scafo".
        std::vector<int> blocks, rowAt;
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            if (texts[i] == QStringLiteral("Ord.")) blocks.push_back(i);
            if (texts[i].contains(QStringLiteral("SCAFO"))) rowAt.push_back(i);
        }
        ASSERT_EQ(blocks.size(), 2u) << size;
        ASSERT_EQ(rowAt.size(), static_cast<std::size_t>(rows));
        EXPECT_LT(rowAt[rows - 2], blocks[1]);
        EXPECT_GT(rowAt[rows - 1], blocks[1]);
        int titles = 0;
        for (const QString& t : texts) titles += t.contains(QStringLiteral("ORDINE")) ? 1 : 0;
        EXPECT_EQ(titles, 1);

        const auto& page = job.pages[0];
        // Returns a blank item when nothing matches, so a missing text shows up as failed checks
        // and not as access to an empty list.
        auto one = [&](const QString& t) {
            auto found = itemsWith(page, t);
            EXPECT_EQ(found.size(), 1u) << t.toStdString();
            return found.empty() ? testing::PrintedItem{} : *found[0];
        };
        const auto name = one(QStringLiteral("TROFEO"));
        EXPECT_TRUE(name.font.bold);  // whatever the print font says
        EXPECT_EQ(name.font.size, size);
        EXPECT_EQ(testing::RecordingPrinter::columnOf(name), 47);  // 50 - 6 / 2
        const auto title = one(QStringLiteral(" ORDINE D' ARRIVO REGATA  N.1"));
        EXPECT_EQ(title.font.size, size + 8);
        EXPECT_TRUE(title.font.bold);
        EXPECT_EQ(testing::RecordingPrinter::columnOf(title), 16);
        const auto date = one(QStringLiteral("01/05/26"));
        EXPECT_EQ(date.font.size, size - 1);
        EXPECT_FALSE(date.font.bold);
        EXPECT_EQ(testing::RecordingPrinter::columnOf(date), 55);
        const auto club = one(QStringLiteral("CIRCOLO VELA"));
        EXPECT_EQ(testing::RecordingPrinter::columnOf(club), 46);  // 52 - 12 / 2
        // The vector is a temporary, but the pointer taken from it leads into page and stays
        // valid.
        const auto row = itemsWith(page, QStringLiteral("SCAFO"))[0];
        EXPECT_EQ(row->font.size, size - 1);
        EXPECT_EQ(testing::RecordingPrinter::columnOf(*row), 23);
    }
}

}  // namespace
}  // namespace ondara::realtime
