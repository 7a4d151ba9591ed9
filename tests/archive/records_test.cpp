#include <gtest/gtest.h>

#include "archive/records.h"
#include "archive/text.h"

using namespace ondara;

TEST(EventHeaderCodec, FieldsAtTheirOffsets) {
    EventHeader h;
    h.eventName = "COPPA";
    h.organizingClub = "CLUB";
    h.heatNumber = 2;
    h.scoringSystem = 3;
    h.racesRun = 12;
    h.startHour[1] = 10;
    h.startSecond[12] = -2;
    h.raceMiles[12] = 12.5;
    h.raceCoefficient[1] = "1.5";
    h.raceDate[12] = "31/12/2026X";
    h.groupPointsSource = 1;
    h.penaltyMode = "2";
    std::string raw = h.encode();
    ASSERT_EQ(raw.size(), 500u);
    EXPECT_EQ(raw.substr(0, 30), padText("COPPA", 30));
    EXPECT_EQ(raw.substr(30, 25), padText("CLUB", 25));
    EXPECT_EQ(getInt16(raw, 55), 2);
    EXPECT_EQ(getInt16(raw, 57), 3);
    EXPECT_EQ(getInt16(raw, 59), 12);
    EXPECT_EQ(static_cast<unsigned char>(raw[61]), 10);
    EXPECT_EQ(static_cast<unsigned char>(raw[131]), 0xFE);  // -2 little-endian
    EXPECT_EQ(static_cast<unsigned char>(raw[132]), 0xFF);
    EXPECT_EQ(getFloat64(raw, 133 + 11 * 8), 12.5);
    EXPECT_EQ(raw.substr(229, 4), "1.5 ");
    EXPECT_EQ(raw.substr(277 + 110, 10), "31/12/2026");  // cut to 10
    EXPECT_EQ(getInt16(raw, 397), 1);
    EXPECT_EQ(raw[399], '2');

    EventHeader back = EventHeader::decode(raw);
    EXPECT_EQ(back.eventName, padText("COPPA", 30));
    EXPECT_EQ(back.startSecond[12], -2);
    EXPECT_EQ(back.raceMiles[12], 12.5);
    EXPECT_EQ(back.raceDate[12], "31/12/2026");
    EXPECT_EQ(back.encode(), raw);
}
