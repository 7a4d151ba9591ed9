/*
 * Runs copyArchiveCompacting on small archives written to a temporary folder and checks what
 * reaches the disk. A test describes its source to buildSource with one letter a record, calls
 * copy and reads the target back from the file. Whole records are compared where the bytes must
 * survive, decoded boats where the marker or the new numbering matters. buildSource has to run
 * before copy, which opens the file it wrote.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "archive/archive_copy.h"
#include "archive/text.h"
#include "support/harness.h"

using namespace ondara;
using ondara::testing::fileBytes;
using ondara::testing::makeBoat;
using ondara::testing::makeHeader;
using ondara::testing::readBoatAt;
using ondara::testing::readRecord;
using ondara::testing::recordCountOf;

namespace {

// Source archives written record by record: "H" header, "B" boat (sail
// number = its record number), "D" deleted, "E" end marker, "S" stale.
class CopyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        sourcePath = (dir.path() + "/BARCHE2.CHS").toStdString();
        targetPath = (dir.path() + "/COPIA.CHS").toStdString();
    }
    void buildSource(const std::string& layout, BoatCut cut = BoatCut::Cut6) {
        RecordFile f;
        ASSERT_TRUE(f.open(sourcePath, RecordLength));
        // n is the record number and also names the boat. In "HBDB" the last boat has sail number
        // 4, so its origin still shows after the copy has moved it to record 3.
        int n = 1;
        for (char c : layout) {
            std::string raw;
            switch (c) {
                case 'H': raw = makeHeader("COPPA").encode(); break;
                case 'B': raw = makeBoat("ITA", std::to_string(n), "BOAT " + std::to_string(n), "1.05", cut).encode(cut); break;
                case 'D': raw = makeBoat("ITA", "CANC", "DELETED", "1.000", cut).encode(cut); break;
                case 'E': raw = makeBoat("ITA", "FINEFI", "LAST", "999", cut).encode(cut); break;
                case 'S': raw = makeBoat("ITA", "STALE", "STALE", "1.000", cut).encode(cut); break;
            }
            // Bytes where no field lies carry a mark the copy must keep.
            raw[499] = 'k';
            ASSERT_TRUE(f.write(n++, raw));
        }
    }
    CopyResult copy(const std::string& target, BoatCut cut = BoatCut::Cut6) {
        RecordFile source;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(source.open(sourcePath, RecordLength));
        // Cleared so that a reason left by an earlier copy in the same test cannot pass for one
        // from this call.
        why.clear();
        return copyArchiveCompacting(source, target, cut, &why);
    }
    std::string sail(int n, BoatCut cut = BoatCut::Cut6) { return readBoatAt(targetPath, n, cut).sailNumber; }

    QTemporaryDir dir;
    std::string sourcePath, targetPath, why;
};

}  // namespace

TEST_F(CopyFixture, DropsDeletedBoatsAndRenumbers) {
    buildSource("HBDBES");
    const QByteArray before = fileBytes(sourcePath);
    ASSERT_EQ(copy(targetPath), CopyResult::Ok);
    // Of six records four remain: the deleted one at 3 is dropped, and the stale one at 6 lies
    // behind the marker, where the copy stops.
    EXPECT_EQ(recordCountOf(targetPath), 4);
    EXPECT_EQ(readRecord(targetPath, 1), readRecord(sourcePath, 1));
    EXPECT_EQ(readRecord(targetPath, 2), readRecord(sourcePath, 2));  // raw bytes, unused ones included
    // From the deleted record on, each record moves down by one: 4 becomes 3, and the marker goes
    // from 5 to 4.
    EXPECT_EQ(readRecord(targetPath, 3), readRecord(sourcePath, 4));
    EXPECT_EQ(readRecord(targetPath, 4), readRecord(sourcePath, 5));
    EXPECT_EQ(sail(4), "FINEFI");
    EXPECT_EQ(fileBytes(sourcePath), before);  // the open archive is left as it was
}

TEST_F(CopyFixture, ASourceWithoutBoatsGivesHeaderAndMarker) {
    buildSource("HE");
    ASSERT_EQ(copy(targetPath), CopyResult::Ok);
    EXPECT_EQ(recordCountOf(targetPath), 2);
    EXPECT_EQ(sail(2), "FINEFI");
}

TEST_F(CopyFixture, AnEmptySourceLeavesTheTargetCreatedButEmpty) {
    buildSource("");
    EXPECT_EQ(copy(targetPath), CopyResult::EmptySource);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(targetPath)));
    // An empty source is noticed only after the target has been opened, unlike the case of too
    // many boats, where no file appears.
    EXPECT_EQ(fileBytes(targetPath).size(), 0);
}

TEST_F(CopyFixture, ASourceWithoutMarkerGetsARealOne) {
    buildSource("HBDB");
    ASSERT_EQ(copy(targetPath), CopyResult::Ok);
    // Header, boats 2 and 4 and the added marker make four records, as many as the source had with
    // its deleted boat.
    EXPECT_EQ(recordCountOf(targetPath), 4);
    EXPECT_EQ(sail(3), padText("4", 6));
    BoatRec marker = readBoatAt(targetPath, 4);
    EXPECT_EQ(marker.sailNumber, "FINEFI");
    EXPECT_EQ(marker.rating, "999   ");
    EXPECT_EQ(marker.yachtName, padText("BOAT 4", 16));  // the last boat copied, so marked
    // The mark in byte 499 shows that the marker was made from the last boat's raw record, not
    // encoded afresh.
    EXPECT_EQ(readRecord(targetPath, 4)[499], 'k');
}

TEST_F(CopyFixture, OnlyDeletedBoatsAndNoMarkerGiveABlankMarker) {
    // With no live boat to copy, the marker starts from a blank record. Cut5 also shows in the
    // widths: 5 characters of rating and 17 of name, against 6 and 16 in the test above.
    buildSource("HDD", BoatCut::Cut5);
    ASSERT_EQ(copy(targetPath, BoatCut::Cut5), CopyResult::Ok);
    EXPECT_EQ(recordCountOf(targetPath), 2);
    BoatRec marker = readBoatAt(targetPath, 2, BoatCut::Cut5);
    EXPECT_EQ(marker.sailNumber, "FINEFI");
    EXPECT_EQ(marker.rating, "999  ");
    EXPECT_EQ(marker.yachtName, std::string(17, ' '));
}

TEST_F(CopyFixture, RefusesACopyWhoseMarkerWouldPassRecord200) {
    // 199 boats in records 2 to 200 and no marker: the copy's marker would
    // need record 201. Nothing is written, not even the target file.
    buildSource("H" + std::string(199, 'B'));
    EXPECT_EQ(copy(targetPath), CopyResult::TooManyBoats);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(targetPath)));
}

TEST_F(CopyFixture, OneBoatDeletedMendsA199BoatArchive) {
    // The same archive with one boat deleted copies into 198 boats and
    // its marker at record 200, the last one every scan reads.
    buildSource("HD" + std::string(198, 'B'));
    ASSERT_EQ(copy(targetPath), CopyResult::Ok);
    // The deleted record 2 moves everything down by one, so boat 3 lands in record 2 and boat 200
    // in record 199, which frees 200 for the marker.
    EXPECT_EQ(sail(2), padText("3", 6));
    EXPECT_EQ(sail(199), padText("200", 6));
    EXPECT_EQ(sail(200), "FINEFI");
    EXPECT_EQ(readBoatAt(targetPath, 200).yachtName, padText("BOAT 200", 16));
    EXPECT_EQ(recordCountOf(targetPath), 200);
}

TEST_F(CopyFixture, AnExistingLongerTargetKeepsItsOldRecordsBehindTheMarker) {
    {
        RecordFile old;
        ASSERT_TRUE(old.open(targetPath, RecordLength));
        // Six records of the letter o stand for an older, longer archive; the letter makes any
        // record that was overwritten easy to tell.
        for (int n = 1; n <= 6; ++n) ASSERT_TRUE(old.write(n, std::string(500, 'o')));
    }
    buildSource("HBE");
    ASSERT_EQ(copy(targetPath), CopyResult::Ok);
    // The copy writes three records and does not shorten the file, so 4 to 6 remain. They do no
    // harm to a scan that stops at the marker in record 3.
    EXPECT_EQ(recordCountOf(targetPath), 6);
    EXPECT_EQ(sail(3), "FINEFI");
    EXPECT_EQ(readRecord(targetPath, 4), std::string(500, 'o'));
}

TEST_F(CopyFixture, RefusesTheOpenArchiveHoweverNamed) {
    buildSource("HBE");
    const QByteArray before = fileBytes(sourcePath);
    const QString link = dir.path() + "/ALTRO.CHS";
    ASSERT_TRUE(QFile::link(QString::fromStdString(sourcePath), link));
    // Four spellings of one file: its own path, a symbolic link, a path through "." and one that
    // leaves the folder and comes back. Comparing strings would catch only the first.
    for (const std::string& same :
         {sourcePath, link.toStdString(), (dir.path() + "/./BARCHE2.CHS").toStdString(),
          (dir.path() + "/../" + QFileInfo(dir.path()).fileName() + "/BARCHE2.CHS").toStdString()}) {
        EXPECT_EQ(copy(same), CopyResult::SameFile) << same;
    }
    EXPECT_EQ(fileBytes(sourcePath), before);
}

TEST_F(CopyFixture, FileSystemFailuresAreReported) {
    buildSource("HBBE");
    // The Linux device /dev/full can be opened, but writing to it fails for lack of space, which
    // separates WriteFailed from OpenFailed.
    EXPECT_EQ(copy("/dev/full"), CopyResult::WriteFailed);
    EXPECT_FALSE(why.empty());
    // The folder "manca" is never created, so the target cannot be created in it.
    EXPECT_EQ(copy((dir.path() + "/manca/COPIA.CHS").toStdString()), CopyResult::OpenFailed);
    EXPECT_FALSE(why.empty());

    const std::string fifo = (dir.path() + "/fifo").toStdString();
    // A FIFO opens but has no positions to read a record from, so the failure comes at the first
    // read. copy always opens sourcePath, which is why the function is called directly here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RecordFile unreadable;
    ASSERT_TRUE(unreadable.open(fifo, RecordLength));
    why.clear();
    EXPECT_EQ(copyArchiveCompacting(unreadable, targetPath, BoatCut::Cut6, &why), CopyResult::ReadFailed);
    EXPECT_FALSE(why.empty());
}
