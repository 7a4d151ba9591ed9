/*
 * Pins down the byte layout and the round trip of the two archive records, the event header and
 * the boat. Two fixtures fill records whose per-race arrays mostly carry a value at index 1 or 12,
 * so a wrong start or stride shows at one end. The codec tests encode these and compare bytes at
 * fixed offsets, decode them again, and then rewrite a patterned record to see which bytes move.
 * Boats go through all of this in both cuts, Cut6 and Cut5. The last tests cover the sail number
 * as a marker and the nine-character key built from nation and sail.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "archive/records.h"
#include "archive/text.h"
#include "codec_checks.h"

using namespace ondara;
using namespace ondara::test;

namespace {

EventHeader fullHeader() {
    EventHeader h;
    h.eventName = "COPPA D'AUTUNNO";
    h.organizingClub = "CIRCOLO VELA";
    h.heatNumber = 2;
    h.scoringSystem = 3;
    h.racesRun = 12;
    h.startHour[1] = 10;
    h.startHour[12] = 11;
    h.startMinute[12] = 30;
    // A negative second checks the sign: -2 is stored in 16 bits as 0xFFFE, low byte first, so FE
    // FF.
    h.startSecond[12] = -2;
    h.raceMiles[1] = 2.0;
    h.raceMiles[12] = 12.5;
    h.raceCoefficient[1] = "1.5";
    h.raceCoefficient[12] = "2";
    h.raceDate[12] = "31/12/2026X";  // one more than the field holds
    h.groupPointsSource = 1;
    h.penaltyMode = "2";
    return h;
}

// The same boat serves both cuts. Its two names are 17 characters long, which Cut5 stores whole
// and Cut6 cuts to 16.
BoatRec fullBoat(BoatCut cut) {
    BoatRec b(cut);
    b.nation = "ITA";
    b.sailNumber = "12345";
    b.yachtName = "ABCDEFGHIJKLMNOPQ";  // 17 characters
    b.boatType = "FIRST 40.7";
    b.skipperName = "ROSSI MARIO LUIGI";
    b.group = 7;
    b.club = "CVROM";
    // Each rating exactly fills its field, six characters in Cut6 and five in Cut5, so a wrong
    // width would cut it or shift what follows.
    b.rating = cut == BoatCut::Cut6 ? "1.0234" : "612.5";
    b.finishHour[1] = 13;
    b.finishMinute[12] = 59;
    b.finishSecond[12] = -1;
    b.finishDay[12] = 1;
    b.raceNote[12] = "DNF";
    b.generalPoints[12] = 7.5;
    b.generalTotal = 123.25;
    b.groupPoints[1] = 2.0;
    b.groupTotal = -3.5;
    // 300 is 0x012C, so both bytes of the place are in use and a swapped byte order would show.
    b.place[12] = 300;
    b.penaltyPercent[12] = 50;
    return b;
}

}  // namespace

TEST(EventHeaderCodec, FieldsAtTheirOffsets) {
    std::string raw = fullHeader().encode();
    // Each entry gives a label, an offset and the bytes expected there. The array offsets follow
    // from the element size: hours take 2 bytes, so hour 12 lies at 61 + 11 * 2 = 83, and miles
    // take 8, so 133 + 11 * 8 = 221. Doubles are stored low byte first, which puts the 0x4029 of
    // 12.5 at the end. The last field is one byte at 399, and the 100 bytes behind it stay zero in
    // a new record.
    expectAt(raw, 500, {
        {"eventName", 0, padText("COPPA D'AUTUNNO", 30)},
        {"organizingClub", 30, padText("CIRCOLO VELA", 25)},
        {"heatNumber", 55, bytes({2, 0})},
        {"scoringSystem", 57, bytes({3, 0})},
        {"racesRun", 59, bytes({12, 0})},
        {"startHour[1]", 61, bytes({10, 0})},
        {"startHour[12]", 83, bytes({11, 0})},
        {"startMinute[12]", 107, bytes({30, 0})},
        {"startSecond[12]", 131, bytes({0xFE, 0xFF})},
        {"raceMiles[1]", 133, bytes({0, 0, 0, 0, 0, 0, 0, 0x40})},
        {"raceMiles[12]", 221, bytes({0, 0, 0, 0, 0, 0, 0x29, 0x40})},
        {"raceCoefficient[1]", 229, "1.5 "},
        {"raceCoefficient[12]", 273, "2   "},
        {"raceDate[12]", 387, "31/12/2026"},
        {"groupPointsSource", 397, bytes({1, 0})},
        {"penaltyMode", 399, "2"},
        {"no field", 400, std::string(100, '\0')},
    });
}

TEST(EventHeaderCodec, DecodeGivesBackWhatWasEncoded) {
    EventHeader h = fullHeader();
    EventHeader back = EventHeader::decode(h.encode());
    // Decoded text comes back at full field width, not as it was assigned, so the comparison needs
    // the padded form.
    EXPECT_EQ(back.eventName, padText("COPPA D'AUTUNNO", 30));
    EXPECT_EQ(back.organizingClub, padText("CIRCOLO VELA", 25));
    EXPECT_EQ(back.heatNumber, 2);
    EXPECT_EQ(back.scoringSystem, 3);
    EXPECT_EQ(back.racesRun, 12);
    EXPECT_EQ(back.startHour[12], 11);
    EXPECT_EQ(back.startMinute[12], 30);
    EXPECT_EQ(back.startSecond[12], -2);
    EXPECT_EQ(back.raceMiles[12], 12.5);
    EXPECT_EQ(back.raceCoefficient[12], "2   ");
    EXPECT_EQ(back.raceDate[12], "31/12/2026");
    EXPECT_EQ(back.groupPointsSource, 1);
    EXPECT_EQ(back.penaltyMode, "2");
    // The two headers differ as objects, since one holds padded text, yet they must encode to the
    // same bytes.
    EXPECT_EQ(back.encode(), h.encode());
}

TEST(EventHeaderCodec, RewriteChangesOnlyTheFieldSet) {
    const std::string original = patterned(500);
    // Nothing was set between decode and encode, so all 500 bytes must return, including those no
    // field covers. A header that forgot its raw record would give zeros from byte 400 on.
    EXPECT_EQ(EventHeader::decode(original).encode(), original);

    EventHeader h = EventHeader::decode(original);
    h.racesRun = 4;
    // Eight characters go into a field of ten. The two padding blanks also replace old bytes,
    // which is why the whole range 387 to 396 may change.
    h.raceDate[12] = "01/01/27";
    std::vector<int> expected = range(59, 2);
    std::vector<int> date = range(387, 10);
    expected.insert(expected.end(), date.begin(), date.end());
    std::vector<int> changed = differences(original, h.encode());
    // Bytes already equal to the new value do not show as changed.
    for (int i : changed) EXPECT_NE(std::find(expected.begin(), expected.end(), i), expected.end()) << "byte " << i;
    EXPECT_EQ(EventHeader::decode(h.encode()).racesRun, 4);
}

TEST(EventHeaderCodec, BoundsWhatTheFileHolds) {
    EventHeader h;
    // The count is used with arrays that end at race 12, so the bounded value stays within 0 to 12
    // whatever the stored 16 bits say: 13 gives 12 and -5 gives 0.
    for (auto [stored, bounded] : {std::pair{-5, 0}, {0, 0}, {7, 7}, {12, 12}, {13, 12}, {32767, 12}}) {
        h.racesRun = static_cast<std::int16_t>(stored);
        EXPECT_EQ(h.racesRunBounded(), bounded) << stored;
    }
    // Only "1" selects the percentage. A blank or an unknown letter counts as the other mode.
    for (auto [mode, byPercentage] : {std::pair{"1", true}, {"2", false}, {" ", false}, {"X", false}}) {
        h.penaltyMode = mode;
        EXPECT_EQ(h.penaltyByPercentage(), byPercentage) << mode;
    }
}

TEST(BoatRecCodec, Cut6FieldsAtTheirOffsets) {
    // Cut6 gives 16 characters to each name and 6 each to rating and spare text, 44 in total. Cut5
    // splits the same 44 as 17, 17, 5 and 5. Both therefore reach byte 70, where the race data
    // begin, and share the offsets from there on.
    std::string raw = fullBoat(BoatCut::Cut6).encode(BoatCut::Cut6);
    expectAt(raw, 500, {
        {"nation", 0, "ITA"},
        {"sailNumber", 3, "12345 "},
        {"yachtName (cut to 16)", 9, "ABCDEFGHIJKLMNOP"},
        {"boatType", 25, "FIRST 40.7"},
        {"skipperName (cut to 16)", 35, "ROSSI MARIO LUIG"},
        {"group", 51, bytes({7, 0})},
        {"club", 53, "CVROM"},
        {"rating", 58, "1.0234"},
        {"spareText", 64, "      "},
        {"finishHour[1]", 70, bytes({13, 0})},
        {"finishMinute[12]", 116, bytes({59, 0})},
        {"finishSecond[12]", 140, bytes({0xFF, 0xFF})},
        {"finishDay[12]", 164, bytes({1, 0})},
        {"raceNote[12]", 199, "DNF"},
        {"generalPoints[12]", 290, bytes({0, 0, 0, 0, 0, 0, 0x1E, 0x40})},
        {"generalTotal", 298, bytes({0, 0, 0, 0, 0, 0xD0, 0x5E, 0x40})},
        {"groupPoints[1]", 306, bytes({0, 0, 0, 0, 0, 0, 0, 0x40})},
        {"groupTotal", 402, bytes({0, 0, 0, 0, 0, 0, 0x0C, 0xC0})},
        {"place[12]", 432, bytes({0x2C, 0x01})},
        {"penaltyPercent[12]", 456, bytes({50, 0})},
        {"no field", 458, std::string(42, '\0')},
    });
}

TEST(BoatRecCodec, Cut5FieldsAtTheirOffsets) {
    // The longer yacht name moves what follows by one byte and the longer skipper name by one
    // more: boat type 25 becomes 26, group 51 becomes 53. The shorter rating and spare text take
    // the two bytes back before byte 70.
    std::string raw = fullBoat(BoatCut::Cut5).encode(BoatCut::Cut5);
    expectAt(raw, 500, {
        {"nation", 0, "ITA"},
        {"sailNumber", 3, "12345 "},
        {"yachtName (17)", 9, "ABCDEFGHIJKLMNOPQ"},
        {"boatType", 26, "FIRST 40.7"},
        {"skipperName (17)", 36, "ROSSI MARIO LUIGI"},
        {"group", 53, bytes({7, 0})},
        {"club", 55, "CVROM"},
        {"rating", 60, "612.5"},
        {"spareText", 65, "     "},
        {"finishHour[1]", 70, bytes({13, 0})},
        {"raceNote[12]", 199, "DNF"},
        {"generalPoints[12]", 290, bytes({0, 0, 0, 0, 0, 0, 0x1E, 0x40})},
        {"place[12]", 432, bytes({0x2C, 0x01})},
        {"penaltyPercent[12]", 456, bytes({50, 0})},
        {"no field", 458, std::string(42, '\0')},
    });
}

TEST(BoatRecCodec, DecodeGivesBackWhatWasEncodedInBothCuts) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        SCOPED_TRACE(cut == BoatCut::Cut6 ? "Cut6" : "Cut5");
        BoatRec b = fullBoat(cut);
        BoatRec back = BoatRec::decode(b.encode(cut), cut);
        const int nameWidth = cut == BoatCut::Cut6 ? 16 : 17;
        EXPECT_EQ(back.nation, "ITA");
        EXPECT_EQ(back.sailNumber, "12345 ");
        EXPECT_EQ(back.yachtName, std::string("ABCDEFGHIJKLMNOPQ").substr(0, nameWidth));
        EXPECT_EQ(back.boatType, "FIRST 40.7");
        EXPECT_EQ(back.skipperName, std::string("ROSSI MARIO LUIGI").substr(0, nameWidth));
        EXPECT_EQ(back.group, 7);
        EXPECT_EQ(back.club, "CVROM");
        EXPECT_EQ(back.rating, cut == BoatCut::Cut6 ? "1.0234" : "612.5");
        EXPECT_EQ(back.finishHour[1], 13);
        EXPECT_EQ(back.finishMinute[12], 59);
        EXPECT_EQ(back.finishSecond[12], -1);
        EXPECT_EQ(back.finishDay[12], 1);
        EXPECT_EQ(back.raceNote[12], "DNF");
        // A note that was never set is stored as three blanks, not as zero bytes.
        EXPECT_EQ(back.raceNote[1], "   ");
        EXPECT_EQ(back.generalPoints[12], 7.5);
        EXPECT_EQ(back.generalTotal, 123.25);
        EXPECT_EQ(back.groupPoints[1], 2.0);
        EXPECT_EQ(back.groupTotal, -3.5);
        EXPECT_EQ(back.place[12], 300);
        EXPECT_EQ(back.penaltyPercent[12], 50);
        EXPECT_EQ(back.encode(cut), b.encode(cut));
    }
}

TEST(BoatRecCodec, RewriteKeepsTheRawBytesOfUnsetFields) {
    const std::string original = patterned(500);
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        SCOPED_TRACE(cut == BoatCut::Cut6 ? "Cut6" : "Cut5");
        // Holds for either cut, because decode and encode use the same layout and the bytes
        // outside the fields come from the raw record.
        EXPECT_EQ(BoatRec::decode(original, cut).encode(cut), original);

        BoatRec b = BoatRec::decode(original, cut);
        b.rating = "999";
        b.place[12] = 4;
        // The rating's place and width depend on the cut, so they are taken from the layout. Bytes
        // 432 and 433, place 12, are the same in both.
        const BoatLayout& L = boatLayout(cut);
        std::vector<int> expected = range(L.rating, L.ratingWidth);
        expected.push_back(432);
        expected.push_back(433);
        // A byte of the pattern may happen to equal its new value, so the test asks that each
        // changed byte is an expected one, not that every expected byte changed.
        for (int i : differences(original, b.encode(cut)))
            EXPECT_NE(std::find(expected.begin(), expected.end(), i), expected.end()) << "byte " << i;
        BoatRec back = BoatRec::decode(b.encode(cut), cut);
        EXPECT_EQ(back.rating, padText("999", L.ratingWidth));
        EXPECT_EQ(back.place[12], 4);
    }
}

// A record carries no sign of its cut that decode would reject, so the caller must pass the right
// one. Read as Cut5, the group is taken from bytes 53 and 54, where Cut6 stored the "CV" of the
// club, and comes out as 0x5643, or 22083, instead of 7.
TEST(BoatRecCodec, RaceDataSurviveACrossReadingNamesDoNot) {
    std::string raw = fullBoat(BoatCut::Cut6).encode(BoatCut::Cut6);
    BoatRec asFive = BoatRec::decode(raw, BoatCut::Cut5);
    EXPECT_EQ(asFive.raceNote[12], "DNF");
    EXPECT_EQ(asFive.generalTotal, 123.25);
    EXPECT_EQ(asFive.penaltyPercent[12], 50);
    EXPECT_NE(asFive.group, 7);
}

TEST(BoatRecCodec, MarkersAreTestedOnTheSailNumberOnly) {
    BoatRec b(BoatCut::Cut6);
    b.sailNumber = "FINEFI";
    EXPECT_TRUE(b.isEndMarker());
    EXPECT_FALSE(b.isDeleted());
    b.sailNumber = "CANC  ";
    EXPECT_TRUE(b.isDeleted());
    b.sailNumber = "CANC";  // padded as stored
    EXPECT_TRUE(b.isDeleted());
    // The stored form is compared as it stands: a leading blank or lower case makes it an ordinary
    // sail number.
    b.sailNumber = " CANC ";
    EXPECT_FALSE(b.isDeleted());
    b.sailNumber = "finefi";
    EXPECT_FALSE(b.isEndMarker());
}

TEST(BoatKey, TypedAndStoredKeysMatch) {
    struct Case {
        const char* nation;
        const char* sail;
        const char* key;
    };
    // The key is the nation at width 3 followed by the sail at width 6, in upper case. "IT" and
    // "123" give "IT 123   ", and a seventh sail character is dropped.
    for (const Case& c : {Case{"ITA", "12345", "ITA12345 "}, Case{"ita", "ab12", "ITAAB12  "},
                          Case{"IT", "123", "IT 123   "}, Case{"", "123", "   123   "},
                          Case{"ITA", "1234567", "ITA123456"}, Case{"\xE0", "x", "\xC0  X     "}}) {
        EXPECT_EQ(makeBoatKey(c.nation, c.sail), c.key) << c.nation << "/" << c.sail;
    }
    BoatRec stored(BoatCut::Cut5);
    stored.nation = padText("IT", 3);
    stored.sailNumber = padText("123", 6);
    // A boat read from disk and a key typed in lower case must meet, or a search by typed key
    // would miss the stored boat.
    EXPECT_EQ(stored.key(), makeBoatKey("it", "123"));
}

TEST(BoatKey, SailNumbersThatWouldReadAsMarkers) {
    // Typed text is judged more loosely than a stored sail number: case and outer blanks do not
    // count here, so " FINEFI" and "canc" are caught before they could be stored as markers.
    for (const char* s : {"FINEFI", "finefi", " FINEFI", "CANC", "canc", "CANC  "})
        EXPECT_TRUE(sailReadsAsMarker(s)) << s;
    for (const char* s : {"FINEF", "CANCE", "12345", "", "FINEFI1"}) EXPECT_FALSE(sailReadsAsMarker(s)) << s;
}
