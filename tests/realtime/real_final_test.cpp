/*
 * Checks the final classification over two heats, which adds each boat's totals from two archive
 * files and ranks the sums. Each test writes the heat archives first, then calls
 * twoHeatsFinalReale with the open archive, whose header supplies the event name and the ranking
 * direction, or heat 2's header if the open archive is empty. Web results are cut back into rows
 * and compared with rows built column by column, or with a golden file; paper results are read
 * from the recorded print job.
 */
#include "realtime/real_final.h"

#include <gtest/gtest.h>

#include "real_report_fixture.h"

namespace ondara::testing {
namespace {

using realtime::RealReportRequest;
using realtime::RealReportResult;

RealEventHeader heatHeader(int scoring, const std::string& name = "COPPA DI PRIMAVERA") {
    RealEventHeader h = makeRealHeader(name, 3);
    h.organizingClub = padText("CIRCOLO NAUTICO", 25);
    h.scoringSystem = static_cast<std::int16_t>(scoring);
    // Encoded last, so that raw holds the fields set above and not the values from makeRealHeader.
    h.raw = h.encode();
    return h;
}

RealBoatRec totalBoat(const std::string& nation, const std::string& sail, const std::string& hull, double total) {
    RealBoatRec b = makeRealBoat(nation, sail, hull);
    b.totalPoints = total;
    b.raw = b.encode();
    return b;
}

RealBoatRec deleted(RealBoatRec b) {
    b.sailNumber = "CANC  ";
    b.raw = b.encode();
    return b;
}

struct FinalFixture : RealReportFixture {
    std::string heat1 = folder + "/MANCHE1.RAC";
    std::string heat2 = folder + "/MANCHE2.RAC";

    // Replaces the open archive on each call: either a header without boats or a file of zero
    // bytes. For the latter the archive is closed, truncated and reopened, and the temporary
    // stream is closed before the reopening. The boats come only from heat1 and heat2, which the
    // test must have written.
    RealReportResult run(bool web, bool withOpenHeader = true, int openScoring = 1) {
        if (withOpenHeader)
            write(heatHeader(openScoring, "FINALE J24"), {});
        else {
            archive.close();
            std::ofstream(path, std::ios::trunc);
            EXPECT_TRUE(archive.open(path, RealRecordLength));
        }
        RealReportRequest r;
        r.web = web;
        r.webFolder = folder;
        r.printFont = {QStringLiteral("TIMES NEW ROMAN"), 11, false, false};
        return realtime::twoHeatsFinalReale(platform, archive, heat1, heat2, r);
    }
    std::vector<std::string> webRows() const {
        std::vector<std::string> rows;
        const std::string text = fileText(webFile("web2md.txt"));
        // The last rule closes the column titles. The first double line end after it is the rule's
        // own plus the empty line, so skipping 4 characters lands on the first row. Without rows
        // this is the end of the text and the list stays empty.
        std::size_t at = text.find("\r\n\r\n", text.rfind("=====")) + 4;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            rows.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return rows;
    }
};

// Columns count from 1, so the hull at column 23 is found at offset 22 of the line. Totals are
// passed as text to keep the expected number format visible in each test. The same row serves for
// web and paper.
std::string row(int place, const std::string& nation, const std::string& sail, const std::string& hull, const char* t1,
                const char* t2, const char* tf) {
    return ColumnLine()
        .at(1, " " + std::to_string(place) + " ")
        .at(7, nation)
        .at(14, padText(sail, 6))
        .at(23, padText(hull, 17))
        .at(64, t1)
        .at(84, t2)
        .at(113, tf)
        .str();
}

TEST(RealFinal, UnionOfTwoHeats) {
    FinalFixture f;
    // Boats are matched by nation and sail number, not by position: ALFA is first here and third
    // in heat 2. The deleted GAMMA and EPSILON have the lowest totals, so they would lead the list
    // if they were counted.
    writeRealArchive(f.heat1, heatHeader(1),
                     {totalBoat("ITA", "1", "ALFA", 10), totalBoat("ITA", "2", "BETA", 4),
                      deleted(totalBoat("ITA", "3", "GAMMA", 1))});
    writeRealArchive(f.heat2, heatHeader(1),
                     {totalBoat("ITA", "2", "BETA NUOVA", 5), totalBoat("ITA", "4", "DELTA", 7),
                      totalBoat("ITA", "1", "ALFA", 2.5), deleted(totalBoat("ITA", "5", "EPSILON", 0))});
    ASSERT_EQ(f.run(true), RealReportResult::Done);
    // BETA keeps its heat-1 name; DELTA, only in heat 2, has 0 for heat 1;
    // the boats deleted in their heat are absent.
    EXPECT_EQ(f.webRows(), (std::vector<std::string>{row(1, "ITA", "4", "DELTA", "0.0", "7.0", "7.0"),
                                                     row(2, "ITA", "2", "BETA", "4.0", "5.0", "9.0"),
                                                     row(3, "ITA", "1", "ALFA", "10.0", "2.5", "12.5")}));
}

TEST(RealFinal, DirectionFromTheOpenArchiveOrFromHeatTwo) {
    struct Case {
        bool openHeader;
        int openScoring, heat2Scoring;
        std::vector<std::string> order;
    } cases[] = {
        {true, 3, 1, {"C", "B", "A"}},   // the open archive's HighPoint
        {true, 1, 3, {"A", "B", "C"}},   // the open archive rules over heat 2
        {true, 0, 3, {"A", "B", "C"}},   // 0 ranks low first
        {false, 0, 3, {"C", "B", "A"}},  // an empty open archive: heat 2's
        {false, 0, 2, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openHeader) + std::to_string(c.openScoring) + std::to_string(c.heat2Scoring));
        FinalFixture f;
        writeRealArchive(f.heat1, heatHeader(1, "PRIMA"),
                         {totalBoat("ITA", "1", "A", 1), totalBoat("ITA", "2", "B", 2), totalBoat("ITA", "3", "C", 3)});
        // Heat 2 has no boats, so the finals are heat 1's totals 1, 2, 3 and the row order shows
        // nothing but the ranking direction.
        writeRealArchive(f.heat2, heatHeader(c.heat2Scoring, "SECONDA"), {});
        ASSERT_EQ(f.run(true, c.openHeader, c.openScoring), RealReportResult::Done);
        std::vector<std::string> order;
        for (const std::string& r : f.webRows()) order.push_back(trim(r.substr(22, 17)));
        EXPECT_EQ(order, c.order);
        const std::string text = fileText(f.webFile("web2md.txt"));
        // The event name follows the same choice of header as the direction, so "PRIMA" from heat
        // 1 never appears.
        EXPECT_EQ(text.substr(28, 30), padText(c.openHeader ? "FINALE J24" : "SECONDA", 30));
    }
}

TEST(RealFinal, EqualFinalsSharePlaces) {
    FinalFixture f;
    writeRealArchive(f.heat1, heatHeader(1),
                     {totalBoat("ITA", "1", "A", 10), totalBoat("ITA", "2", "B", 6), totalBoat("ITA", "3", "C", 0.1),
                      totalBoat("ITA", "4", "D", 15)});
    // 6 + 6 and 0.1 + 0.2 + 11.7 are both 12: the rounding noise makes no second place.
    writeRealArchive(f.heat2, heatHeader(1),
                     {totalBoat("ITA", "1", "A", 0), totalBoat("ITA", "2", "B", 6), totalBoat("ITA", "3", "C", 11.9),
                      totalBoat("ITA", "4", "D", 0)});
    ASSERT_EQ(f.run(true), RealReportResult::Done);
    std::vector<std::string> places;
    for (const std::string& r : f.webRows()) places.push_back(r.substr(0, 4));
    // The finals are 10, 12, 12 and 15. Two boats share place 2, and the next one takes 4, not 3.
    EXPECT_EQ(places, (std::vector<std::string>{" 1  ", " 2  ", " 2  ", " 4  "}));
}

// Heat 1 has no end marker. The run over a single race refuses such an archive, while this one
// completes with the boats read so far, and must still close both heat files.
TEST(RealFinal, DamagedHeatGoesOnWithTheBoatsRead) {
    FinalFixture f;
    writeRealArchive(f.heat1, heatHeader(1), {totalBoat("ITA", "1", "A", 3), totalBoat("ITA", "2", "B", 1)}, false);
    writeRealArchive(f.heat2, heatHeader(1), {totalBoat("ITA", "2", "B", 1)});
    ASSERT_EQ(f.run(true), RealReportResult::Done);
    EXPECT_EQ(f.webRows(), (std::vector<std::string>{row(1, "ITA", "2", "B", "1.0", "1.0", "2.0"),
                                                     row(2, "ITA", "1", "A", "3.0", "0.0", "3.0")}));
    EXPECT_FALSE(fileHeldOpen(QString::fromStdString(f.heat1)));
    EXPECT_FALSE(fileHeldOpen(QString::fromStdString(f.heat2)));
}

TEST(RealFinal, AUnionOfTwoHundredFiftyAndAFinEKey) {
    FinalFixture f;
    std::vector<RealBoatRec> h1, h2;
    for (int i = 0; i < 198; ++i) h1.push_back(totalBoat("ITA", std::to_string(i + 1), "UNO", i + 1));
    // Heat 1 has sails 1 to 198 and heat 2 has 53 to 250, with the last one replaced below. The
    // union is sails 1 to 249 plus the replacement, 250 boats, more than the 198 of either heat.
    for (int i = 0; i < 198; ++i) h2.push_back(totalBoat("ITA", std::to_string(i + 53), "DUE", 1));
    // "FIN" "E" makes the key of the old end of the table: still a boat.
    h2.back() = totalBoat("FIN", "E", "FINLANDIA", 0);
    writeRealArchive(f.heat1, heatHeader(1), h1);
    writeRealArchive(f.heat2, heatHeader(1), h2);
    ASSERT_EQ(f.run(true), RealReportResult::Done);
    const auto rows = f.webRows();
    ASSERT_EQ(rows.size(), 250u);
    EXPECT_EQ(rows[0], row(1, "FIN", "E", "FINLANDIA", "0.0", "0.0", "0.0"));
    // Sail 198 has the highest sum, 198 + 1 = 199, and shares it with no boat, so the last place
    // is exactly 250.
    EXPECT_EQ(rows[249].substr(0, 5), " 250 ");
}

TEST(RealFinal, RefusalsAndFailures) {
    {
        FinalFixture f;
        f.heat2.clear();
        // Heat 1 has a path but its file was not written here; the result is still Empty and not
        // FileError, so the paths are checked before the files are opened.
        EXPECT_EQ(f.run(true), RealReportResult::Empty);
        EXPECT_EQ(f.platform.lastMessage(), QStringLiteral("Non sono stati caricati i file delle 2 manche"));
    }
    {
        // Emptied after the choice.
        FinalFixture f;
        writeRealArchive(f.heat1, heatHeader(1), {totalBoat("ITA", "1", "A", 3)});
        std::ofstream(f.heat2, std::ios::trunc);
        EXPECT_EQ(f.run(true), RealReportResult::Empty);
        EXPECT_EQ(f.platform.lastMessage(), QStringLiteral("L' archivio derive e' vuoto"));
        EXPECT_FALSE(f.exists("web2md.txt"));
    }
    {
        FinalFixture f;
        writeRealArchive(f.heat1, heatHeader(1), {totalBoat("ITA", "1", "A", 3)});
        // Heat 2 was never written. A file that cannot be opened gives FileError and a message
        // with its path, unlike the existing file of zero bytes above.
        EXPECT_EQ(f.run(true), RealReportResult::FileError);
        EXPECT_TRUE(f.platform.lastMessage().contains(QString::fromStdString(f.heat2)));
    }
    {
        // The heats are only read.
        FinalFixture f;
        writeRealArchive(f.heat1, heatHeader(1), {totalBoat("ITA", "1", "A", 3)});
        writeRealArchive(f.heat2, heatHeader(1), {totalBoat("ITA", "1", "A", 3)});
        const std::string b1 = fileText(f.heat1), b2 = fileText(f.heat2);
        ASSERT_EQ(f.run(false), RealReportResult::Done);
        EXPECT_EQ(fileText(f.heat1), b1);
        EXPECT_EQ(fileText(f.heat2), b2);
    }
}

TEST(RealFinal, GoldenWebFile) {
    FinalFixture f;
    RealEventHeader h = heatHeader(2);
    h.heatNumber = 2;
    h.raw = h.encode();
    writeRealArchive(f.heat1, h,
                     {totalBoat("ITA", "12", "STELLA MARINA DEL NORD", 21.5), totalBoat("FRA", "7", "MISTRAL", 8),
                      totalBoat("GER", "301", "BORA", 17)});
    // BORA and STELLA MARINA DEL NORD tie: 17 + 12.25 and 21.5 + 7.75 are both 29.25. MISTRAL and
    // FOEHN each sail in one heat only, with 8 and 30. Heat 2 also spells one name shorter.
    writeRealArchive(f.heat2, h,
                     {totalBoat("GER", "301", "BORA", 12.25), totalBoat("ITA", "12", "STELLA", 7.75),
                      totalBoat("SUI", "88", "FOEHN", 30)});
    // Written directly, because run() would put its own header with the name "FINALE J24" into the
    // open archive.
    f.write(h, {});
    RealReportRequest r;
    r.web = true;
    r.webFolder = f.folder;
    ASSERT_EQ(realtime::twoHeatsFinalReale(f.platform, f.archive, f.heat1, f.heat2, r), RealReportResult::Done);
    EXPECT_EQ(fileText(f.webFile("web2md.txt")), goldenFile("web2md.txt"));
}

TEST(RealFinal, PaperTitleBlockAndPages) {
    FinalFixture f;
    std::vector<RealBoatRec> h1;
    for (int i = 1; i <= 60; ++i) h1.push_back(totalBoat("ITA", std::to_string(i), "SCAFO", i));
    writeRealArchive(f.heat1, heatHeader(1), h1);
    writeRealArchive(f.heat2, heatHeader(1), {});
    ASSERT_EQ(f.run(false), RealReportResult::Done);
    ASSERT_EQ(f.jobs().size(), 1u);
    const auto& pages = f.jobs()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto lines = paperLines(pages[0]);
    EXPECT_EQ(lines[0].text, ColumnLine().at(45, padText("FINALE J24", 30)).str());
    EXPECT_EQ(lines[1].text, ColumnLine().at(2, "CLASSE : J24       ").at(44, padText("CIRCOLO NAUTICO", 25)).str());
    EXPECT_EQ(lines[2].text, ColumnLine().at(10, "CLASSIFICA  FINALE  DELLE  DUE  MANCHE").str());
    // The title is 8 above the print font's 11, and the rows below are 1 under it.
    EXPECT_DOUBLE_EQ(lines[2].size, 19);
    const std::string rule(155, '=');
    const std::string titles = ColumnLine()
                                   .at(1, "Ord")
                                   .at(11, "N.Vel")
                                   .at(23, "Nome Scafo")
                                   .at(60, "Tot. 1^ Manche")
                                   .at(80, "Tot. 2^ Manche")
                                   .at(110, "Tot. finale")
                                   .str();
    EXPECT_EQ(lines[3].text, rule);
    EXPECT_EQ(lines[4].text, titles);
    EXPECT_EQ(lines[6].text, row(1, "ITA", "1", "SCAFO", "1.0", "0.0", "1.0"));
    EXPECT_DOUBLE_EQ(lines[6].size, 10);
    // Six lines come before the rows: name, class and club, title, rule, column titles, rule. The
    // page then takes 49 rows. The second page repeats only the last three of those lines and
    // holds the other 11 of the 60 boats.
    EXPECT_EQ(lines.size(), 6u + 49u);
    const auto second = paperLines(pages[1]);
    ASSERT_EQ(second.size(), 3u + 11u);
    EXPECT_EQ(second[1].text, titles);
}

}  // namespace
}  // namespace ondara::testing
