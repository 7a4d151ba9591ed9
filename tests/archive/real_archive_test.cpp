// The shared scan, copy, key sort, deletion and boat entry engine on the
// real-time archive.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "archive/archive_copy.h"
#include "archive/archive_work.h"
#include "archive/boat_append.h"
#include "archive/boat_scan.h"
#include "archive/text.h"
#include "support/harness.h"
#include "support/real_fixtures.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// Gives each test its own temporary directory with two paths, one for the archive and one for its
// copy. SetUp creates neither file, so a test can check whether a copy was made at all. The scan
// helper opens the archive anew on each call and so sees what is in the file at that moment.
class RealArchive : public ::testing::Test {
protected:
    void SetUp() override {
        path = (dir.path() + "/DERIVE.RAC").toStdString();
        target = (dir.path() + "/COPIA.RAC").toStdString();
    }
    RecordScan scan() {
        RecordFile f;
        EXPECT_TRUE(f.open(path, RealRecordLength));
        return scanRecords(f, ArchiveKind::realTime());
    }
    static std::vector<int> recNos(const RecordScan& s) {
        std::vector<int> out;
        for (const auto& r : s.records) out.push_back(r.recNo);
        return out;
    }
    // Both ends are included: range(2, 200) gives 199 numbers, the boats of an archive filled to
    // its last record.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    // Takes a path and not an open RecordFile, so the checks look at the file itself.
    std::string sail(const std::string& p, int n) { return readRealBoatAt(p, n).sailNumber; }

    QTemporaryDir dir;
    std::string path, target;
};

}  // namespace

TEST_F(RealArchive, ScanTable) {
    struct Case {
        const char* what;
        std::string layout;
        std::vector<int> records;  // records before the marker
        int marker;
        ScanStop stop;
    };
    const std::vector<Case> cases = {
        {"deleted boat kept among the records", "HBDBE", {2, 3, 4}, 5, ScanStop::Marker},
        {"FINE under any nation ends the scan", "HBFBE", {2}, 3, ScanStop::Marker},
        {"no boats", "HE", {}, 2, ScanStop::Marker},
        {"file ending early", "HBB", {2, 3}, 0, ScanStop::EndOfFile},
        {"199 boats without marker", "H" + std::string(199, 'B'), range(2, 200), 0, ScanStop::Limit},
        {"198 boats and the marker at 200", "H" + std::string(198, 'B') + "E", range(2, 199), 200, ScanStop::Marker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path, so each layout has to replace the file before it completely.
        // If records 4 and 5 of "HBFBE" were still there, "HBB" would find a marker at 5 instead
        // of ending early.
        writeRealLayout(path, c.layout);
        const RecordScan s = scan();
        EXPECT_EQ(recNos(s), c.records);
        EXPECT_EQ(s.endMarkerRecNo, c.marker);
        EXPECT_EQ(s.stop, c.stop);
        // Both ways of stopping without a marker, at the end of the file and at the record limit,
        // count as damaged.
        EXPECT_EQ(s.damaged(), c.marker == 0);
    }
    // The deleted record is there, and a reader that lists boats skips it.
    writeRealLayout(path, "HBDBE");
    const RecordScan s = scan();
    ASSERT_EQ(s.records.size(), 3u);
    EXPECT_TRUE(ArchiveKind::isDeleted(s.records[1].raw));
    EXPECT_FALSE(ArchiveKind::isDeleted(s.records[0].raw));
}

TEST_F(RealArchive, CopyDropsDeletedBoatsAndKeepsTheMarkerRecord) {
    writeRealLayout(path, "HBDBES");
    RecordFile src;
    ASSERT_TRUE(src.open(path, RealRecordLength));
    ASSERT_EQ(copyArchiveCompacting(src, target, ArchiveKind::realTime()), CopyResult::Ok);
    // Records 1, 2, 4 and 5 of the source survive. The deleted boat at 3 is dropped and the stale
    // one at 6 lies behind the marker. The copy leaves no gap, so source record 4 becomes record
    // 3.
    EXPECT_EQ(recordCountOf(target, RealRecordLength), 4);
    EXPECT_EQ(readRecord(target, 1, 300), readRecord(path, 1, 300));
    EXPECT_EQ(readRecord(target, 2, 300), readRecord(path, 2, 300));
    EXPECT_EQ(readRecord(target, 3, 300), readRecord(path, 4, 300));
    EXPECT_EQ(readRecord(target, 4, 300), readRecord(path, 5, 300));
    EXPECT_EQ(sail(target, 4), "FINE  ");
}

TEST_F(RealArchive, CopyCases) {
    struct Case {
        const char* what;
        std::string layout;
        CopyResult result;
        int records;          // of the copy
        const char* lastHull; // hull of the copy's marker
    };
    // When the source has no marker, the copy still gets one. In "HBDB" the live boats 2 and 4
    // become records 2 and 3, and record 4 is a marker that carries the hull name of the last
    // boat. With no live boat to take a name from, the hull name is blank.
    for (const Case& c : {Case{"no boats", "HE", CopyResult::Ok, 2, "LAST"},
                          Case{"no marker: the last boat so marked", "HBDB", CopyResult::Ok, 4, "BOAT 4"},
                          Case{"only deleted boats, no marker: a blank marker", "HDD", CopyResult::Ok, 2, ""},
                          Case{"empty source", "", CopyResult::EmptySource, 0, nullptr}}) {
        SCOPED_TRACE(c.what);
        // The copy of the case before must go, or the empty source, which is expected to leave no
        // records, could be judged by an old file.
        QFile::remove(QString::fromStdString(target));
        writeRealLayout(path, c.layout);
        RecordFile src;
        ASSERT_TRUE(src.open(path, RealRecordLength));
        ASSERT_EQ(copyArchiveCompacting(src, target, ArchiveKind::realTime()), c.result);
        EXPECT_EQ(recordCountOf(target, RealRecordLength), c.records);
        if (!c.lastHull) continue;
        const RealBoatRec m = readRealBoatAt(target, c.records);
        EXPECT_EQ(m.sailNumber, "FINE  ");
        EXPECT_EQ(m.nation, "ZZZ");
        EXPECT_EQ(m.hullName, padText(c.lastHull, 18));
    }
}

TEST_F(RealArchive, CopyRefusesA199BoatArchiveAndCopiesItWithOneDeleted) {
    // The boats fill records 2 to 200, which leaves no record within the limit for a marker.
    writeRealLayout(path, "H" + std::string(199, 'B'));
    RecordFile src;
    ASSERT_TRUE(src.open(path, RealRecordLength));
    EXPECT_EQ(copyArchiveCompacting(src, target, ArchiveKind::realTime()), CopyResult::TooManyBoats);
    // The refusal comes before the target is created, so no partial copy is left behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));

    // Deleting one boat mends it: the deletion works without a marker.
    RecordFile rw;
    ASSERT_TRUE(rw.open(path, RealRecordLength));
    ASSERT_EQ(deleteBoat(rw, ArchiveKind::realTime(), "ITA", "100"), DeleteResult::Deleted);
    EXPECT_EQ(sail(path, 100), "CANC  ");
    // With record 100 deleted, 198 boats remain. They take records 2 to 199 of the copy, so the
    // boat from record 200 moves to 199 and the marker gets 200.
    ASSERT_EQ(copyArchiveCompacting(rw, target, ArchiveKind::realTime()), CopyResult::Ok);
    EXPECT_EQ(sail(target, 199), padText("200", 6));
    EXPECT_EQ(sail(target, 200), "FINE  ");
    EXPECT_EQ(readRealBoatAt(target, 200).nation, "ZZZ");
}

TEST_F(RealArchive, KeySortOrdersRecordsBeforeTheMarkerOnly) {
    writeRealArchive(path, makeRealHeader(),
                     {makeRealBoat("ITA", "9"), makeRealBoat("FRA", "12"), makeRealBoat("ITA", "10")});
    {
        // A stale record behind the marker must stay where it is.
        RecordFile f;
        ASSERT_TRUE(f.open(path, RealRecordLength));
        ASSERT_TRUE(f.write(6, makeRealBoat("AAA", "1").encode()));
    }
    RecordFile f;
    ASSERT_TRUE(f.open(path, RealRecordLength));
    const ArchiveWork w = sortRecordsByKey(f, ArchiveKind::realTime());
    ASSERT_TRUE(w.ok);
    // Keys are compared as text, nation first and then the padded sail number. That puts "10"
    // before "9", because '1' sorts before '9'.
    EXPECT_EQ(readRealBoatAt(path, 2).key(), "FRA12    ");
    EXPECT_EQ(readRealBoatAt(path, 3).key(), "ITA10    ");
    EXPECT_EQ(readRealBoatAt(path, 4).key(), "ITA9     ");
    EXPECT_EQ(sail(path, 5), "FINE  ");
    EXPECT_EQ(readRealBoatAt(path, 6).key(), "AAA1     ");

    // No boats: nothing is written.
    writeRealLayout(path, "HE");
    RecordFile g;
    ASSERT_TRUE(g.open(path, RealRecordLength));
    const ArchiveWork none = sortRecordsByKey(g, ArchiveKind::realTime());
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.written, 0);
}

TEST_F(RealArchive, DeletionWritesOnlyTheSailNumber) {
    writeRealLayout(path, "HBBE");
    const QByteArray before = fileBytes(path);
    RecordFile f;
    ASSERT_TRUE(f.open(path, RealRecordLength));
    // A lower-case sail number finds its boat.
    EXPECT_EQ(deleteBoat(f, ArchiveKind::realTime(), "ita", "3"), DeleteResult::Deleted);
    QByteArray expected = before;
    // Record 3 starts at byte 2 * 300 = 600 and the sail number follows the three bytes of the
    // nation, so bytes 603 to 608 are the ones that change.
    expected.replace(2 * 300 + 3, 6, "CANC  ");
    EXPECT_EQ(fileBytes(path), expected);
    // The first deletion replaced the sail number, so the same key no longer matches. Asking for
    // "CANC" itself must not match the deleted record either.
    EXPECT_EQ(deleteBoat(f, ArchiveKind::realTime(), "ITA", "3"), DeleteResult::NotFound);
    EXPECT_EQ(deleteBoat(f, ArchiveKind::realTime(), "ITA", "CANC"), DeleteResult::NotFound);
}

TEST_F(RealArchive, AppenderWritesBoatThenMarkerAndStopsAt198) {
    writeRealLayout(path, "H");
    RecordFile f;
    ASSERT_TRUE(f.open(path, RealRecordLength));
    SailKeyTable keys;
    int count = 0, recPos = 1;
    // The appender works on the caller's own count and recPos, which is why the test can read its
    // progress from them.
    BoatAppender a(f, ArchiveKind::realTime(), keys, count, recPos);
    a.beginCreate();
    RealBoatRec b = makeRealBoat("ITA", "1", "PRIMA");
    ASSERT_EQ(a.store(b.key(), b.encode()), AppendResult::Ok);
    EXPECT_EQ(sail(path, 2), padText("1", 6));
    const RealBoatRec m = readRealBoatAt(path, 3);
    EXPECT_EQ(m.sailNumber, "FINE  ");
    EXPECT_EQ(m.nation, "ZZZ");
    // The new marker takes the hull name of the boat just stored, with its own nation and sail
    // number.
    EXPECT_EQ(m.hullName, padText("PRIMA", 18));
    EXPECT_EQ(a.store(b.key(), b.encode()), AppendResult::DuplicateKey);
    // recPos is the record of the marker, which the next boat will overwrite. A refused duplicate
    // leaves it where it was.
    EXPECT_EQ(recPos, 3);

    // 197 boats and the marker at 199: one more fits, then the archive is full.
    writeRealLayout(path, "H" + std::string(197, 'B') + "E");
    RecordFile g;
    ASSERT_TRUE(g.open(path, RealRecordLength));
    BoatAppender add(g, ArchiveKind::realTime(), keys, count, recPos);
    ASSERT_EQ(add.beginAdd(), AppendResult::Ok);
    EXPECT_EQ(count, 197);
    // The layout numbers its boats with plain digits, so the leading X keeps this key from being
    // taken for a duplicate.
    RealBoatRec last = makeRealBoat("ITA", "X198");
    ASSERT_EQ(add.store(last.key(), last.encode()), AppendResult::Ok);
    // The boat went into record 199, over the old marker, and the new marker took 200, the last
    // record allowed.
    EXPECT_EQ(sail(path, 200), "FINE  ");
    const QByteArray full = fileBytes(path);
    RealBoatRec more = makeRealBoat("ITA", "X199");
    EXPECT_EQ(add.store(more.key(), more.encode()), AppendResult::ArchiveFull);
    EXPECT_EQ(fileBytes(path), full);

    // A damaged archive: add mode says so and writes nothing.
    writeRealLayout(path, "HBB");
    RecordFile h;
    ASSERT_TRUE(h.open(path, RealRecordLength));
    BoatAppender damaged(h, ArchiveKind::realTime(), keys, count, recPos);
    EXPECT_EQ(damaged.beginAdd(), AppendResult::NoEndMarker);
    const QByteArray was = fileBytes(path);
    // The failure of beginAdd is remembered: a later store gives the same answer instead of
    // appending at a guessed position.
    EXPECT_EQ(damaged.store(more.key(), more.encode()), AppendResult::NoEndMarker);
    EXPECT_EQ(fileBytes(path), was);
}
