/*
 * Exercises the list of participants from archive to output. A test writes boats through the
 * fixture, which leaves the archive open, then builds the list as sorted keys with a record number
 * beside each. That list goes on to the page drawing, which is handed a function to read the
 * records, or to the print call, which makes a web file or a print job. The arrival sheet needs
 * only the archive and finds its boats itself. An archive without its end marker is reported as
 * damaged, and the sheet then gives a message and no print job.
 */
#include "realtime/real_lists.h"

#include <gtest/gtest.h>

#include "real_report_fixture.h"

namespace ondara::testing {
namespace {

using realtime::ParticipantList;
using realtime::RealReportRequest;
using realtime::RealReportResult;

// The lines of a page written in characters.
class LineDevice : public ui::CharacterDevice {
public:
    // Keeps a reference and not a copy, so the vector must outlive the device, and a test can read
    // or clear it while the page still draws into it.
    explicit LineDevice(std::vector<std::string>& lines) : lines_(lines) {}

protected:
    void lineEnded(const std::string& line) override { lines_.push_back(line); }

private:
    std::vector<std::string>& lines_;
};

RealEventHeader listHeader(int heat = 0) {
    RealEventHeader h = makeRealHeader("COPPA DI PRIMAVERA");
    h.organizingClub = padText("CIRCOLO NAUTICO", 25);
    h.heatNumber = static_cast<std::int16_t>(heat);
    // Encoded last, so that raw carries the club and the heat set above.
    h.raw = h.encode();
    return h;
}

RealBoatRec crew(const std::string& nation, const std::string& sail, const std::string& hull) {
    RealBoatRec b = makeRealBoat(nation, sail, hull);
    b.skipperName = padText("ROSSI " + sail, 20);
    b.club = padText("CVR", 5);
    b.raw = b.encode();
    return b;
}

// Sail numbers are filled with zeros to three digits, so that byte order is also numeric order:
// without them 10 would come before 2.
std::vector<RealBoatRec> fleet(int n) {
    std::vector<RealBoatRec> boats;
    for (int i = 1; i <= n; ++i) {
        char sail[16];
        std::snprintf(sail, sizeof sail, "%03d", i);
        boats.push_back(crew("ITA", sail, "SCAFO"));
    }
    return boats;
}

// A key is three characters of nation and six of sail number, compared as unsigned bytes. The
// blank sorts below the digits, so ITA12 comes before ITA123, and ITA123 before ITA2 because 1 is
// below 2.
TEST(RealLists, KeyOrderByteByByte) {
    RealReportFixture f;
    RealBoatRec gone = crew("ESP", "1", "GONE");
    // This sail number marks a deleted boat. It takes record 5, which is why 5 is absent from the
    // record numbers expected below.
    gone.sailNumber = "CANC  ";
    gone.raw = gone.encode();
    f.write(listHeader(), {crew("ITA", "2", "A"), crew("ITA", "123", "B"), crew("ZZZ", "A", "C"), gone,
                           crew("ITA", "12", "D"), crew("\xC5LA", "1", "E"), crew("FRA", "7", "F"),
                           crew("ZZZ", "999999", "G")});
    const realtime::ListBuild build = realtime::buildParticipantList(f.archive);
    ASSERT_FALSE(build.damaged);
    // Above the old end key "ZZZ999999" a boat is listed all the same; a
    // letter above 127 sorts after every plain letter.
    EXPECT_EQ(build.list.keys, (std::vector<std::string>{"FRA7     ", "ITA12    ", "ITA123   ", "ITA2     ",
                                                          "ZZZ999999", "ZZZA     ", "\xC5LA1     "}));
    // Record 1 is the header, so the first boat written is record 2: FRA 7 was written seventh and
    // is record 8.
    EXPECT_EQ(build.list.recNos, (std::vector<int>{8, 6, 3, 2, 9, 4, 7}));
}

TEST(RealLists, DamagedOrUnreadableArchive) {
    RealReportFixture f;
    // Three boats and no marker: the file ends after record 4.
    f.write(listHeader(), fleet(3), false);
    EXPECT_TRUE(realtime::buildParticipantList(f.archive).damaged);
    std::vector<RealBoatRec> full = fleet(199);
    f.write(listHeader(), full, false);
    const realtime::ListBuild build = realtime::buildParticipantList(f.archive);
    EXPECT_TRUE(build.damaged);  // 199 boats and no marker by record 200
}

TEST(RealLists, PagesOfTwentyTwo) {
    RealReportFixture f;
    // 22 fills the first page exactly and 23 leaves one boat over, so the two counts stand on both
    // sides of the page limit.
    for (int n : {22, 23}) {
        SCOPED_TRACE(n);
        f.write(listHeader(), fleet(n));
        const ParticipantList list = realtime::buildParticipantList(f.archive).list;
        auto read = [&f](int recNo, RealBoatRec& out) {
            out = readRealBoatAt(f.path, recNo);
            return true;
        };
        // Declared before the page, whose device refers to it, so that it is destroyed after the
        // page.
        std::vector<std::string> lines;
        ui::ReportPage page(std::make_unique<LineDevice>(lines));
        // Shared by both calls: the first moves it past the rows it drew and the second goes on
        // from there.
        int cursor = 0;
        realtime::ListPageDrawn first = realtime::drawListPage(page, list, cursor, read);
        EXPECT_EQ(first.rows, 22);
        EXPECT_FALSE(first.atEnd);  // exactly 22: AVANTI stays on
        ASSERT_EQ(lines.size(), 7u + 3u + 22u);
        EXPECT_EQ(lines[7], ColumnLine().at(3, "Num. Velic").at(18, "Scafo").at(51, "Skipper/timoniere")
                                .at(87, "Circolo").str());
        EXPECT_EQ(lines[8], std::string(134, '-'));
        EXPECT_EQ(lines[10], ColumnLine().at(3, "ITA 001   ").at(18, padText("SCAFO", 18))
                                 .at(51, padText("ROSSI 001", 20)).at(87, "CVR  ").str());
        lines.clear();
        realtime::ListPageDrawn second = realtime::drawListPage(page, list, cursor, read);
        // With 22 boats the end shows only on this second page, which has its ten heading lines
        // and no row; with 23 it has one row.
        EXPECT_EQ(second.rows, n - 22);
        EXPECT_TRUE(second.atEnd);
        EXPECT_EQ(lines.size(), 10u + static_cast<std::size_t>(n - 22));
    }
}

RealReportResult printList(RealReportFixture& f, bool web, double size = 11) {
    const ParticipantList list = realtime::buildParticipantList(f.archive).list;
    RealReportRequest r;
    r.web = web;
    r.webFolder = f.folder;
    r.printFont = {QStringLiteral("TIMES NEW ROMAN"), size, false, false};
    return realtime::stampaElencoReale(f.platform, f.archive, list, r);
}

TEST(RealLists, GoldenWebFile) {
    RealReportFixture f;
    RealBoatRec gone = crew("ITA", "5", "AFFONDATA");
    gone.sailNumber = "CANC  ";
    gone.raw = gone.encode();
    f.write(listHeader(2), {crew("ITA", "2", "STELLA MARINA DEL NORD"), gone, crew("FRA", "7", "MISTRAL"),
                            crew("ITA", "12", "BORA")});
    ASSERT_EQ(printList(f, true), RealReportResult::Done);
    EXPECT_EQ(fileText(f.webFile("webeld.txt")), goldenFile("webeld.txt"));
    EXPECT_TRUE(f.jobs().empty());
}

TEST(RealLists, PrintedListPagesAndTotal) {
    struct Case {
        double size;
        int perPage;
    } cases[] = {{11, 49}, {12, 49}, {10, 62}};
    // Paper long enough for 63 lines at any of these sizes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        RealReportFixture f;
        f.platform.printerDevice.height = 4000;
        f.write(listHeader(1), fleet(100));
        ASSERT_EQ(printList(f, false, c.size), RealReportResult::Done);
        ASSERT_EQ(f.jobs().size(), 1u);
        std::vector<int> rows;
        for (const PrintedPage& p : f.jobs()[0].pages) {
            int n = 0;
            // The nation is printed as an item of its own, once for each boat, so the items equal
            // to ITA count the rows of a page.
            for (const PrintedItem& item : p.items) n += item.text == "ITA";
            rows.push_back(n);
        }
        EXPECT_EQ(rows[0], c.perPage);
        // At 49 a page 51 boats are left, so the second page is full again and a third takes 2; at
        // 62 the second takes the last 38.
        EXPECT_EQ(rows[1], std::min(100 - c.perPage, c.perPage));
        const auto first = paperLines(f.jobs()[0].pages[0]);
        EXPECT_EQ(first[0].text, ColumnLine().at(42, padText("COPPA DI PRIMAVERA", 30)).str());
        EXPECT_EQ(first[1].text, ColumnLine().at(2, "CLASSE : J24       ").at(44, padText("CIRCOLO NAUTICO", 25))
                                     .at(88, "1^ MANCHE").str());
        EXPECT_EQ(first[2].text, ColumnLine().at(21, " ELENCO   PARTECIPANTI").str());
        EXPECT_EQ(first[3].text, std::string(132, '='));
        EXPECT_EQ(first[6].text, ColumnLine().at(2, "ITA").at(9, "001   ").at(19, padText("SCAFO", 18))
                                     .at(60, padText("ROSSI 001", 20)).at(103, "CVR  ").str());
        const auto second = paperLines(f.jobs()[0].pages[1]);
        // The second page opens with the rule and the column titles; the event, class and club are
        // not repeated.
        EXPECT_EQ(second[0].text, ColumnLine().at(4, std::string(132, '=')).str());
        EXPECT_EQ(second[1].text, ColumnLine().at(4, "N.Vel.").at(19, "Nome  Scafo").at(60, "Nome Skipper/Equipaggio")
                                      .at(103, "Circolo").str());
        const auto last = paperLines(f.jobs()[0].pages.back());
        // The total closes the last page, which is the third at sizes 11 and 12 and the second at
        // size 10.
        EXPECT_EQ(last.back().text, ColumnLine().at(10, "TOTALE IMBARCAZIONI  ").at(31, " 100 ").str());
    }
}

TEST(RealLists, ArrivalSheet) {
    RealReportFixture f;
    f.platform.printerDevice.height = 4000;
    std::vector<RealBoatRec> boats = fleet(30);
    boats[1].sailNumber = "CANC  ";
    boats[1].raw = boats[1].encode();
    f.write(listHeader(), boats);
    ASSERT_EQ(realtime::realArrivalSheet(f.platform, f.archive), RealReportResult::Done);
    ASSERT_EQ(f.jobs().size(), 1u);
    const auto& pages = f.jobs()[0].pages;
    // 29 boats after the deleted one: 28 on the first page.
    ASSERT_EQ(pages.size(), 2u);
    // The 29th boat stands alone, as the sheet does not repeat its titles.
    EXPECT_EQ(paperLines(pages[1]).size(), 1u);
    const auto lines = paperLines(pages[0]);
    EXPECT_EQ(lines[0].text, ColumnLine().at(10, "ELENCO   PARTECIPANTI").str());
    EXPECT_EQ(lines[0].size, 24);
    EXPECT_EQ(pages[0].items[0].font.name, QStringLiteral("COURIER NEW"));
    EXPECT_EQ(lines[2].text, ColumnLine().at(1, "   REGATA : ").at(57, "ORA PARTENZA: ______").str());
    EXPECT_EQ(lines[2].size, 12);
    EXPECT_EQ(lines[3].text, ColumnLine().at(57, "MIGLIA: ______").str());
    EXPECT_EQ(lines[4].text, ColumnLine().at(4, std::string(85, '=')).str());
    EXPECT_EQ(lines[5].text, ColumnLine().at(1, "ITA 001   ").at(13, padText("SCAFO", 18)).at(37, "________").str());
    EXPECT_EQ(lines[5].size, 20);
    // Five title lines, then the boats; the deleted one in record 3 takes no line.
    EXPECT_EQ(lines.size(), 5u + 28u);
    // No event name on reale's sheet.
    for (const auto& l : lines) EXPECT_EQ(l.text.find("COPPA"), std::string::npos);
}

TEST(RealLists, ArrivalSheetOfADamagedArchivePrintsNothing) {
    RealReportFixture f;
    f.write(listHeader(), fleet(3), false);
    EXPECT_EQ(realtime::realArrivalSheet(f.platform, f.archive), RealReportResult::Damaged);
    EXPECT_EQ(f.platform.lastMessage(), QStringLiteral("ERRORE FILE BARCHE"));
    // No job may remain, not even one with the titles alone.
    EXPECT_TRUE(f.jobs().empty());
}

}  // namespace
}  // namespace ondara::testing
