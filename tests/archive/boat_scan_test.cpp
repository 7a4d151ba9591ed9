/*
 * Writes small archives record by record to a temporary file, scans them with scanBoats and checks
 * which record numbers come back, where the end marker was met and whether the scan failed. A test
 * first calls build, which leaves the file's path in the fixture, and then scan, which opens that
 * path again with the same record length. Both take a cut, and a test passes the same one to each,
 * because it decides how the records are encoded and read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "archive/boat_scan.h"
#include "archive/text.h"
#include "support/harness.h"

using namespace ondara;
using ondara::testing::makeBoat;
using ondara::testing::makeHeader;

namespace {

// An archive written record by record: "H" header, "B" boat, "D" deleted,
// "E" end marker, "S" a stale boat behind the marker.
class ScanFixture : public ::testing::Test {
protected:
    std::string build(const std::string& layout, BoatCut cut = BoatCut::Cut6) {
        path = (dir.path() + "/A.CHS").toStdString();
        RecordFile f;
        EXPECT_TRUE(f.open(path, RecordLength));
        int n = 1;
        // Record numbers start at 1, so in "HBDBES" the header is record 1, the marker record 5
        // and the stale boat record 6.
        for (char c : layout) {
            std::string raw;
            switch (c) {
                case 'H': raw = makeHeader().encode(); break;
                // The record number doubles as the sail number, which lets a test tell from the
                // content which record it got.
                case 'B': raw = makeBoat("ITA", std::to_string(n), "BOAT", "1.000", cut).encode(cut); break;
                case 'D': raw = makeBoat("ITA", "CANC", "DELETED", "1.000", cut).encode(cut); break;
                case 'E': raw = makeBoat("ITA", "FINEFI", "END", "999", cut).encode(cut); break;
                case 'S': raw = makeBoat("ITA", "STALE", "STALE", "1.000", cut).encode(cut); break;
            }
            EXPECT_TRUE(f.write(n++, raw));
        }
        return path;
    }
    BoatScan scan(BoatCut cut = BoatCut::Cut6) {
        RecordFile f;
        EXPECT_TRUE(f.open(path, RecordLength));
        return scanBoats(f, cut);
    }
    static std::vector<int> recNos(const BoatScan& s) {
        std::vector<int> out;
        for (const auto& b : s.records) out.push_back(b.recNo);
        return out;
    }

    QTemporaryDir dir;
    std::string path;
};

}  // namespace

TEST_F(ScanFixture, StopsAtTheMarkerAndKeepsDeletedRecordsApart) {
    build("HBDBES");
    BoatScan s = scan();
    EXPECT_EQ(recNos(s), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(s.endMarkerRecNo, 5);
    EXPECT_EQ(s.endMarker.sailNumber, "FINEFI");
    ASSERT_EQ(s.liveBoats().size(), 2u);
    EXPECT_EQ(s.liveBoats()[0]->recNo, 2);
    EXPECT_EQ(s.liveBoats()[1]->recNo, 4);
    // Record 2 was built with sail number "2"; the scan hands the field back padded to its six
    // characters.
    EXPECT_EQ(s.records[0].rec.sailNumber, padText("2", 6));
    EXPECT_FALSE(s.failed());
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    EXPECT_EQ(findEndMarker(f, BoatCut::Cut6), 5);
}

TEST_F(ScanFixture, EmptyAndHeaderOnlyArchivesHoldNoBoats) {
    build("");
    EXPECT_TRUE(scan().records.empty());
    EXPECT_FALSE(scan().hasMarker());
    build("HE");
    EXPECT_TRUE(scan().records.empty());
    EXPECT_EQ(scan().endMarkerRecNo, 2);
}

TEST_F(ScanFixture, AFileWithoutMarkerEndsTheScanWhereItEnds) {
    build("HBB");
    BoatScan s = scan();
    EXPECT_EQ(recNos(s), (std::vector<int>{2, 3}));
    EXPECT_FALSE(s.hasMarker());
    EXPECT_FALSE(s.failed());
}

TEST_F(ScanFixture, AnIncompleteLastRecordIsNotABoat) {
    build("HBB");
    // Three records of 500 bytes less one: record 3 lacks its last byte, so only record 2 counts.
    ASSERT_EQ(::truncate(path.c_str(), 3 * 500 - 1), 0);
    EXPECT_EQ(recNos(scan()), (std::vector<int>{2}));
}

TEST_F(ScanFixture, ReadsNoFurtherThanRecord200) {
    // 200 boats in records 2 to 201, no marker: record 201 is never read.
    build("H" + std::string(200, 'B'));
    BoatScan s = scan();
    ASSERT_EQ(s.records.size(), 199u);
    EXPECT_EQ(s.records.back().recNo, MaxRecordNo);
    EXPECT_FALSE(s.hasMarker());
}

TEST_F(ScanFixture, A198BoatArchiveIsReadCompletely) {
    build("H" + std::string(198, 'B') + "E");
    BoatScan s = scan();
    EXPECT_EQ(s.records.size(), 198u);
    // The header is record 1 and the boats are 2 to 199, so the marker falls on the last record
    // that the scan reads.
    EXPECT_EQ(s.endMarkerRecNo, 200);
}

TEST_F(ScanFixture, TheMarkerIsFoundInEitherCut) {
    build("HBDE", BoatCut::Cut5);
    BoatScan s = scan(BoatCut::Cut5);
    EXPECT_EQ(s.endMarkerRecNo, 4);
    EXPECT_EQ(s.liveBoats().size(), 1u);
}

TEST_F(ScanFixture, AReadErrorStopsTheScanAndSaysWhy) {
    const std::string fifo = (dir.path() + "/fifo").toStdString();
    // A FIFO can be opened but not read by position, so the first read is an error and not a short
    // read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RecordFile f;
    ASSERT_TRUE(f.open(fifo, RecordLength));
    BoatScan s = scanBoats(f, BoatCut::Cut6);
    EXPECT_TRUE(s.failed());
    EXPECT_TRUE(s.records.empty());
}
