/*
 * Checks the field offsets of four record types, two of 450 bytes and two of 200, which have room
 * for ten races. Each table row sets one field on a fresh record, and expectFields requires that
 * exactly the bytes of that field change. This proves offset and width together, without spelling
 * out the encoded values. A last test goes the other way and decodes patterned records, to show
 * that fields are read from the same places and that unused bytes survive a round trip.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <vector>

#include "archive/records52.h"
#include "codec_checks.h"

using namespace ondara;
using namespace ondara::test;

namespace {

// One field set on a fresh record must change exactly its own bytes.
template <class Rec>
struct FieldCase {
    const char* field;
    int offset;
    int width;
    // The value set should fill the whole field and contain no zero or blank byte. A byte equal to
    // the one in a fresh record would not show as a difference, and the field would look too
    // narrow.
    std::function<void(Rec&)> set;
};

// Encodes a fresh record as the reference, then one record per case with a single field set, and
// compares the two byte by byte.
template <class Rec>
void expectFields(std::size_t length, const std::vector<FieldCase<Rec>>& cases) {
    const std::string blank = Rec().encode();
    ASSERT_EQ(blank.size(), length);
    for (const auto& c : cases) {
        // A new record for each case, so that no earlier field adds its own differences.
        Rec r;
        c.set(r);
        const std::string out = r.encode();
        ASSERT_EQ(out.size(), length) << c.field;
        // The lists must be equal, so the check works in both directions: a stray byte outside the
        // field fails, and so does a byte of the field that did not change. For offset 55 and
        // width 2 the only list accepted is 55, 56.
        EXPECT_EQ(differences(blank, out), range(c.offset, c.width)) << c.field;
        // And it reads back from those bytes.
        EXPECT_EQ(Rec::decode(out).encode(), out) << c.field;
    }
}

const std::string Hex7FFF = std::string("\xFF\x7F", 2);  // int16 32767, no byte zero or blank
const double Odd = std::bit_cast<double>(0x40934A3D70A3D70Aull);  // 1234.56: no byte zero or blank

}  // namespace

TEST(Records52, EventHeaderFieldOffsets) {
    using H = EventHeader52;
    // Arrays are checked at races 1 and 10, which fixes their start and their spacing. startHour
    // begins at 61 with 2 bytes per race, so race 10 is at 61 + 9 * 2 = 79 and startMinute follows
    // at 81. The last field ends at 324, and the bytes from there to 450 belong to no field in
    // this table.
    expectFields<H>(450, {
        {"eventName", 0, 30, [](H& h) { h.eventName = std::string(30, 'E'); }},
        {"organizingClub", 30, 25, [](H& h) { h.organizingClub = std::string(25, 'C'); }},
        {"heatNumber", 55, 2, [](H& h) { h.heatNumber = 0x7FFF; }},
        {"scoringSystem", 57, 2, [](H& h) { h.scoringSystem = 0x7FFF; }},
        {"racesRun", 59, 2, [](H& h) { h.racesRun = 0x7FFF; }},
        {"startHour[1]", 61, 2, [](H& h) { h.startHour[1] = 0x7FFF; }},
        {"startHour[10]", 79, 2, [](H& h) { h.startHour[10] = 0x7FFF; }},
        {"startMinute[1]", 81, 2, [](H& h) { h.startMinute[1] = 0x7FFF; }},
        {"startMinute[10]", 99, 2, [](H& h) { h.startMinute[10] = 0x7FFF; }},
        {"startSecond[1]", 101, 2, [](H& h) { h.startSecond[1] = 0x7FFF; }},
        {"startSecond[10]", 119, 2, [](H& h) { h.startSecond[10] = 0x7FFF; }},
        {"raceMiles[1]", 121, 8, [](H& h) { h.raceMiles[1] = Odd; }},
        {"raceMiles[10]", 193, 8, [](H& h) { h.raceMiles[10] = Odd; }},
        {"raceCoefficient[1]", 201, 4, [](H& h) { h.raceCoefficient[1] = "1.25"; }},
        {"raceCoefficient[10]", 237, 4, [](H& h) { h.raceCoefficient[10] = "1.25"; }},
        {"raceDate[1]", 241, 8, [](H& h) { h.raceDate[1] = "01/02/03"; }},
        {"raceDate[10]", 313, 8, [](H& h) { h.raceDate[10] = "01/02/03"; }},
        {"groupPointsSource", 321, 2, [](H& h) { h.groupPointsSource = 0x7FFF; }},
        {"penaltyMode", 323, 1, [](H& h) { h.penaltyMode = "1"; }},
    });
}

TEST(Records52, BoatRecFieldOffsets) {
    using B = BoatRec52;
    // Where race 10 is not listed, the start of the next array shows the length: finishMinute runs
    // from 90 to 110, ten numbers of 2 bytes, and finishSecond from 110 to 130. The points are
    // doubles, so generalPoints[10] is at 180 + 9 * 8 = 252 and the total follows at 260.
    expectFields<B>(450, {
        {"nation", 0, 3, [](B& b) { b.nation = "ITA"; }},
        {"sailNumber", 3, 6, [](B& b) { b.sailNumber = "123456"; }},
        {"yachtName", 9, 17, [](B& b) { b.yachtName = std::string(17, 'Y'); }},
        {"boatType", 26, 10, [](B& b) { b.boatType = std::string(10, 'T'); }},
        {"skipperName", 36, 17, [](B& b) { b.skipperName = std::string(17, 'S'); }},
        {"group", 53, 2, [](B& b) { b.group = 0x7FFF; }},
        {"club", 55, 5, [](B& b) { b.club = "CLUBX"; }},
        {"rating", 60, 5, [](B& b) { b.rating = "1.045"; }},
        {"spareText", 65, 5, [](B& b) { b.spareText = "SPARE"; }},
        {"finishHour[1]", 70, 2, [](B& b) { b.finishHour[1] = 0x7FFF; }},
        {"finishHour[10]", 88, 2, [](B& b) { b.finishHour[10] = 0x7FFF; }},
        {"finishMinute[1]", 90, 2, [](B& b) { b.finishMinute[1] = 0x7FFF; }},
        {"finishSecond[1]", 110, 2, [](B& b) { b.finishSecond[1] = 0x7FFF; }},
        {"finishDay[1]", 130, 2, [](B& b) { b.finishDay[1] = 0x7FFF; }},
        {"finishDay[10]", 148, 2, [](B& b) { b.finishDay[10] = 0x7FFF; }},
        {"raceNote[1]", 150, 3, [](B& b) { b.raceNote[1] = "DNF"; }},
        {"raceNote[10]", 177, 3, [](B& b) { b.raceNote[10] = "DNF"; }},
        {"generalPoints[1]", 180, 8, [](B& b) { b.generalPoints[1] = Odd; }},
        {"generalPoints[10]", 252, 8, [](B& b) { b.generalPoints[10] = Odd; }},
        {"generalTotal", 260, 8, [](B& b) { b.generalTotal = Odd; }},
        {"groupPoints[1]", 268, 8, [](B& b) { b.groupPoints[1] = Odd; }},
        {"groupPoints[10]", 340, 8, [](B& b) { b.groupPoints[10] = Odd; }},
        {"groupTotal", 348, 8, [](B& b) { b.groupTotal = Odd; }},
        {"place[1]", 356, 2, [](B& b) { b.place[1] = 0x7FFF; }},
        {"place[10]", 374, 2, [](B& b) { b.place[10] = 0x7FFF; }},
        {"penaltyPercent[1]", 376, 2, [](B& b) { b.penaltyPercent[1] = 0x7FFF; }},
        {"penaltyPercent[10]", 394, 2, [](B& b) { b.penaltyPercent[10] = 0x7FFF; }},
    });
}

TEST(Records52, RealEventHeaderFieldOffsets) {
    using H = RealEventHeader52;
    // The fields up to raceDate[1] are at the same offsets as in the 300-byte header. Only the
    // number of dates differs: ten of 8 bytes end at 151, where sixteen end at 199.
    expectFields<H>(200, {
        {"eventName", 0, 30, [](H& h) { h.eventName = std::string(30, 'E'); }},
        {"className", 30, 10, [](H& h) { h.className = std::string(10, 'K'); }},
        {"organizingClub", 40, 25, [](H& h) { h.organizingClub = std::string(25, 'C'); }},
        {"heatNumber", 65, 2, [](H& h) { h.heatNumber = 0x7FFF; }},
        {"scoringSystem", 67, 2, [](H& h) { h.scoringSystem = 0x7FFF; }},
        {"racesRun", 69, 2, [](H& h) { h.racesRun = 0x7FFF; }},
        {"raceDate[1]", 71, 8, [](H& h) { h.raceDate[1] = "01/02/03"; }},
        {"raceDate[10]", 143, 8, [](H& h) { h.raceDate[10] = "01/02/03"; }},
    });
}

TEST(Records52, RealBoatRecFieldOffsets) {
    using B = RealBoatRec52;
    // Up to the first arrival order this matches the 300-byte boat record; after that each array
    // is shorter. Ten arrival orders end at 102, ten points at 182 and the total at 190. The ten
    // flags take bytes 190 to 199, so this record is full to its last byte and has no unused tail.
    expectFields<B>(200, {
        {"nation", 0, 3, [](B& b) { b.nation = "ITA"; }},
        {"sailNumber", 3, 6, [](B& b) { b.sailNumber = "123456"; }},
        {"hullName", 9, 18, [](B& b) { b.hullName = std::string(18, 'H'); }},
        {"skipperName", 27, 20, [](B& b) { b.skipperName = std::string(20, 'S'); }},
        {"club", 47, 5, [](B& b) { b.club = "CLUBX"; }},
        {"arrivalOrder[1]", 52, 5, [](B& b) { b.arrivalOrder[1] = "DNC12"; }},
        {"arrivalOrder[10]", 97, 5, [](B& b) { b.arrivalOrder[10] = "DNC12"; }},
        {"points[1]", 102, 8, [](B& b) { b.points[1] = Odd; }},
        {"points[10]", 174, 8, [](B& b) { b.points[10] = Odd; }},
        {"totalPoints", 182, 8, [](B& b) { b.totalPoints = Odd; }},
        {"penaltyFlag[1]", 190, 1, [](B& b) { b.penaltyFlag[1] = "P"; }},
        {"penaltyFlag[10]", 199, 1, [](B& b) { b.penaltyFlag[10] = "P"; }},
    });
}

// Decoding reads the fields from their bytes, and a record read and written
// back is the same bytes, those behind the last field included.
TEST(Records52, DecodeReadsAtTheOffsetsAndRoundTrips) {
    // The pattern repeats only after 256 bytes, and neighbouring bytes differ, so a field read
    // from a slightly wrong place gives a different text.
    const std::string h450 = patterned(450);
    EventHeader52 h = EventHeader52::decode(h450);
    EXPECT_EQ(h.raceDate[10], h450.substr(313, 8));
    EXPECT_EQ(h.penaltyMode, h450.substr(323, 1));
    EXPECT_EQ(h.encode(), h450);

    // The same bytes serve as a header and as a boat, since both records are 450 bytes long and
    // their content has no meaning here.
    BoatRec52 b = BoatRec52::decode(h450);
    EXPECT_EQ(b.rating, h450.substr(60, 5));
    EXPECT_EQ(b.raceNote[10], h450.substr(177, 3));
    EXPECT_EQ(b.encode(), h450);

    const std::string r200 = patterned(200);
    RealEventHeader52 rh = RealEventHeader52::decode(r200);
    EXPECT_EQ(rh.className, r200.substr(30, 10));
    EXPECT_EQ(rh.encode(), r200);
    RealBoatRec52 rb = RealBoatRec52::decode(r200);
    // This flag is the last byte of the record, so a layout one byte too long would lose it.
    EXPECT_EQ(rb.penaltyFlag[10], r200.substr(199, 1));
    EXPECT_EQ(rb.encode(), r200);

    // int16 little-endian at an odd offset.
    std::string raw(200, '\0');
    // The bytes FF 7F at 65 and 66 give 0x7FFF only when the low byte comes first; the other order
    // would give a negative number. The field starts at an odd offset, so it cannot rely on 2-byte
    // alignment.
    raw.replace(65, 2, Hex7FFF);
    EXPECT_EQ(RealEventHeader52::decode(raw).heatNumber, 0x7FFF);
}
