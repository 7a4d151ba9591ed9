/*
 * Checks how the real-time event header and boat record are turned into 300-byte records and back.
 * Sample records with overlong and non-ASCII text are encoded and compared at fixed offsets, then
 * decoded and encoded again. Patterned records, in which no byte is likely to be a sensible value,
 * show that a rewrite keeps the bytes nobody set, including those behind the last field. The
 * remaining tests cover the bound on the race count, blank records and the sail numbers that act
 * as markers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/real_records.h"
#include "archive/text.h"
#include "codec_checks.h"

using namespace ondara;
using namespace ondara::test;

namespace {

// Sets the first and the last race only, which fixes both ends of each per-race array. Races are
// numbered 1 to 16, as in the array indexes.
RealEventHeader fullHeader() {
    RealEventHeader h;
    h.eventName = "TROFEO D'INVERNO \xC8 BELLO";  // È, a Windows-1252 byte
    h.className = "J24 CLASSE X";                   // one more than the field holds
    h.organizingClub = "CIRCOLO NAUTICO";
    h.heatNumber = 2;
    h.scoringSystem = 3;
    h.racesRun = 16;
    h.raceDate[1] = "01/05/26";
    h.raceDate[16] = "31/12/2026";  // 10 typed, 8 stored
    return h;
}

// The numbers 2.0, 7.5 and 123.25 are exact in binary, so the tests can compare them without a
// tolerance and write out their bytes by hand.
RealBoatRec fullBoat() {
    RealBoatRec b;
    b.nation = "ITA";
    b.sailNumber = "12345";
    b.hullName = "NAVE \xE0 VELA LUNGHISSIMA";  // à; cut to 18
    b.skipperName = "ROSSI MARIO LUIGI ANNA";    // cut to 20
    b.club = "CVROM";
    b.arrivalOrder[1] = "1";
    b.arrivalOrder[16] = "DNC";
    b.points[1] = 2.0;
    b.points[16] = 7.5;
    b.totalPoints = 123.25;
    b.penaltyFlag[1] = "P";
    b.penaltyFlag[16] = "R";
    return b;
}

}  // namespace

TEST(RealEventHeaderCodec, FieldsAtTheirOffsets) {
    std::string raw = fullHeader().encode();
    // The offsets follow from the widths. The texts take 30 + 10 + 25 = 65 bytes, three 16-bit
    // numbers end at 71, and sixteen dates of 8 bytes end at 199, with raceDate[16] at 71 + 15 * 8
    // = 191. The other 101 bytes belong to no field and are zero in a new record.
    expectAt(raw, 300, {
        {"eventName", 0, padText("TROFEO D'INVERNO \xC8 BELLO", 30)},
        {"className (cut to 10)", 30, "J24 CLASSE"},
        {"organizingClub", 40, padText("CIRCOLO NAUTICO", 25)},
        {"heatNumber (odd offset)", 65, bytes({2, 0})},
        {"scoringSystem", 67, bytes({3, 0})},
        {"racesRun", 69, bytes({16, 0})},
        {"raceDate[1]", 71, "01/05/26"},
        {"raceDate[16] (cut to 8)", 191, "31/12/20"},
        {"no field", 199, std::string(101, '\0')},
    });
}

TEST(RealEventHeaderCodec, DecodeGivesBackWhatWasEncoded) {
    RealEventHeader h = fullHeader();
    RealEventHeader back = RealEventHeader::decode(h.encode());
    // Decoding does not trim. Short text comes back padded to the field width and overlong text
    // comes back cut, so the decoded strings differ from those set, although both encode to the
    // same bytes.
    EXPECT_EQ(back.eventName, padText("TROFEO D'INVERNO \xC8 BELLO", 30));
    EXPECT_EQ(back.className, "J24 CLASSE");
    EXPECT_EQ(back.organizingClub, padText("CIRCOLO NAUTICO", 25));
    EXPECT_EQ(back.heatNumber, 2);
    EXPECT_EQ(back.scoringSystem, 3);
    EXPECT_EQ(back.racesRun, 16);
    EXPECT_EQ(back.raceDate[1], "01/05/26");
    EXPECT_EQ(back.raceDate[2], "        ");
    EXPECT_EQ(back.raceDate[16], "31/12/20");
    EXPECT_EQ(back.encode(), h.encode());
}

TEST(RealEventHeaderCodec, RewriteChangesOnlyTheFieldsSet) {
    const std::string original = patterned(300);
    // The pattern holds numbers and dates that make no sense, and they still have to survive
    // unchanged: decoding must not correct or tidy what it reads.
    EXPECT_EQ(RealEventHeader::decode(original).encode(), original);

    RealEventHeader h = RealEventHeader::decode(original);
    h.heatNumber = 1;
    h.raceDate[16] = "02/02/27";
    std::vector<int> expected = range(65, 2);
    std::vector<int> date = range(191, 8);
    expected.insert(expected.end(), date.begin(), date.end());
    // Looks at the changed bytes only and requires each to lie in one of the two fields set, 65 to
    // 66 or 191 to 198.
    for (int i : differences(original, h.encode()))
        EXPECT_NE(std::find(expected.begin(), expected.end(), i), expected.end()) << "byte " << i;

    // The reset clears every field but keeps what lies behind them.
    h.clearFields();
    std::string cleared = h.encode();
    EXPECT_EQ(cleared.substr(199), original.substr(199));
    RealEventHeader back = RealEventHeader::decode(cleared);
    EXPECT_EQ(back.eventName, std::string(30, ' '));
    EXPECT_EQ(back.className, std::string(10, ' '));
    EXPECT_EQ(back.heatNumber, 0);
    EXPECT_EQ(back.scoringSystem, 0);
    EXPECT_EQ(back.racesRun, 0);
    EXPECT_EQ(back.raceDate[16], std::string(8, ' '));
}

TEST(RealEventHeaderCodec, RacesRunBoundedToSixteen) {
    RealEventHeader h;
    for (auto [stored, bounded] : {std::pair{-1, 0}, {0, 0}, {12, 12}, {16, 16}, {17, 16}, {32767, 16}}) {
        h.racesRun = static_cast<std::int16_t>(stored);
        EXPECT_EQ(h.racesRunBounded(), bounded) << stored;
    }
}

TEST(RealBoatRecCodec, FieldsAtTheirOffsets) {
    std::string raw = fullBoat().encode();
    // Texts of 3, 6, 18, 20 and 5 bytes end at 52. Sixteen arrival orders of 5 end at 132, sixteen
    // doubles at 260, the total at 268 and sixteen one-byte flags at 284. The doubles are stored
    // low byte first, so 7.5, which is 0x401E000000000000, ends in 1E 40.
    expectAt(raw, 300, {
        {"nation", 0, "ITA"},
        {"sailNumber", 3, "12345 "},
        {"hullName (cut to 18)", 9, "NAVE \xE0 VELA LUNGHI"},
        {"skipperName (cut to 20)", 27, "ROSSI MARIO LUIGI AN"},
        {"club", 47, "CVROM"},
        {"arrivalOrder[1]", 52, "1    "},
        {"arrivalOrder[16]", 127, "DNC  "},
        {"points[1]", 132, bytes({0, 0, 0, 0, 0, 0, 0, 0x40})},
        {"points[16]", 252, bytes({0, 0, 0, 0, 0, 0, 0x1E, 0x40})},
        {"totalPoints", 260, bytes({0, 0, 0, 0, 0, 0xD0, 0x5E, 0x40})},
        {"penaltyFlag[1]", 268, "P"},
        {"penaltyFlag[15]", 282, " "},
        {"penaltyFlag[16]", 283, "R"},
        {"no field", 284, std::string(16, '\0')},
    });
}

TEST(RealBoatRecCodec, DecodeGivesBackWhatWasEncoded) {
    RealBoatRec b = fullBoat();
    RealBoatRec back = RealBoatRec::decode(b.encode());
    EXPECT_EQ(back.nation, "ITA");
    EXPECT_EQ(back.sailNumber, "12345 ");
    EXPECT_EQ(back.hullName, "NAVE \xE0 VELA LUNGHI");
    EXPECT_EQ(back.skipperName, "ROSSI MARIO LUIGI AN");
    EXPECT_EQ(back.club, "CVROM");
    EXPECT_EQ(back.arrivalOrder[1], "1    ");
    EXPECT_EQ(back.arrivalOrder[2], "     ");
    EXPECT_EQ(back.arrivalOrder[16], "DNC  ");
    EXPECT_EQ(back.points[1], 2.0);
    EXPECT_EQ(back.points[16], 7.5);
    EXPECT_EQ(back.totalPoints, 123.25);
    EXPECT_EQ(back.penaltyFlag[1], "P");
    EXPECT_EQ(back.penaltyFlag[16], "R");
    // The key is the nation followed by the padded sail number, nine characters in all, so the
    // blanks count when keys are compared.
    EXPECT_EQ(back.key(), "ITA12345 ");
    EXPECT_EQ(back.encode(), b.encode());
}

TEST(RealBoatRecCodec, RewriteKeepsTheBytesOfUnsetFieldsAndBehindTheLast) {
    const std::string original = patterned(300);
    EXPECT_EQ(RealBoatRec::decode(original).encode(), original);

    RealBoatRec b = RealBoatRec::decode(original);
    b.sailNumber = RealEndMarkerSail;
    b.penaltyFlag[16] = "P";
    // The sail number occupies bytes 3 to 8, and the flag of race 16 is at 268 + 15 = 283.
    std::vector<int> expected = range(3, 6);
    expected.push_back(283);
    for (int i : differences(original, b.encode()))
        EXPECT_NE(std::find(expected.begin(), expected.end(), i), expected.end()) << "byte " << i;

    // Clearing the races touches nothing but the race fields and the total.
    b = RealBoatRec::decode(original);
    b.clearRaces();
    std::string cleared = b.encode();
    // Bytes 52 to 283 hold the race fields and the total. Everything before and after them must be
    // as it was, even the tail that no field covers.
    EXPECT_EQ(cleared.substr(0, 52), original.substr(0, 52));
    EXPECT_EQ(cleared.substr(284), original.substr(284));
    RealBoatRec back = RealBoatRec::decode(cleared);
    for (int r = 1; r <= MaxRealRaces; ++r) {
        EXPECT_EQ(back.arrivalOrder[r], "     ") << r;
        EXPECT_EQ(back.points[r], 0.0) << r;
        EXPECT_EQ(back.penaltyFlag[r], " ") << r;
    }
    EXPECT_EQ(back.totalPoints, 0.0);
}

TEST(RealBoatRecCodec, ANewRecordIsBlankAndZero) {
    std::string raw = RealBoatRec().encode();
    EXPECT_EQ(raw.substr(0, 132), std::string(132, ' '));
    // Sixteen points and the total are 17 doubles, 136 bytes, and 0.0 is stored as zero bytes. The
    // text fields are blank-filled instead.
    EXPECT_EQ(raw.substr(132, 136), std::string(136, '\0'));
    EXPECT_EQ(raw.substr(268, 16), std::string(16, ' '));
    EXPECT_EQ(raw.substr(284), std::string(16, '\0'));
}

TEST(RealBoatRecCodec, MarkersAreTestedOnTheSailNumberOnly) {
    struct Case {
        const char* nation;
        const char* sail;
        bool end, deleted;
    };
    // Trailing blanks do not matter, but case and leading blanks do, and the nation plays no part.
    // "FINEFI", which ends the other kind of archive, is an ordinary sail number here.
    for (const Case& c : {Case{"ZZZ", "FINE  ", true, false}, Case{"ITA", "FINE", true, false},
                          Case{"   ", "FINE  ", true, false}, Case{"ZZZ", "FINEFI", false, false},
                          Case{"ZZZ", "fine  ", false, false}, Case{"ITA", "CANC  ", false, true},
                          Case{"ITA", " CANC ", false, false}, Case{"ITA", "123", false, false}}) {
        RealBoatRec b;
        b.nation = c.nation;
        b.sailNumber = c.sail;
        EXPECT_EQ(b.isEndMarker(), c.end) << c.nation << "/" << c.sail;
        EXPECT_EQ(b.isDeleted(), c.deleted) << c.nation << "/" << c.sail;
    }
}

TEST(RealBoatRecCodec, SailNumbersThatWouldBeStoredAsMarkers) {
    // This test is wider than isEndMarker and isDeleted: it also ignores case and leading blanks.
    // "fine" is caught here although a record holding "fine  " is no marker. A blank inside the
    // word, as in "F INE", still makes it a different text.
    for (const char* s : {"FINE", "fine", "Fine  ", " FINE", "CANC", "canc", "CANC  "})
        EXPECT_TRUE(realSailReadsAsMarker(s)) << s;
    for (const char* s : {"FINEFI", "FIN", "CANCE", "12345", "", "F INE"})
        EXPECT_FALSE(realSailReadsAsMarker(s)) << s;
}
