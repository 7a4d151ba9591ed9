/*
 * Checks reading and writing of fixed-length records by their number, counted from 1, on real
 * files. The tests compare the bytes on disk with what was written and tell three outcomes of a
 * read apart: a complete record, a short one at the end of the file, and an error. They also cover
 * opening, with and without the right to create and write, and recognising one file under several
 * names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "archive/record_file.h"
#include "support/harness.h"

using namespace ondara;
using ondara::testing::fileBytes;

namespace {
std::string pathIn(const QTemporaryDir& d, const char* name) { return (d.path() + "/" + name).toStdString(); }

// Writes without RecordFile, so a test can make files whose size is not a whole number of records.
// The file is closed on return, which brings the bytes to disk before the test opens it.
void writeBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}
}  // namespace

TEST(RecordFile, OpeningAMissingPathCreatesAnEmptyFile) {
    QTemporaryDir d;
    const std::string p = pathIn(d, "NUOVO.CHS");
    RecordFile f;
    ASSERT_TRUE(f.open(p, 500));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(p)));
    EXPECT_EQ(f.recordCount(), 0);
    // The preset text shows that a short read leaves the caller's string alone.
    std::string out = "untouched";
    EXPECT_EQ(f.readRecord(1, out), ReadStatus::Short);
    EXPECT_EQ(out, "untouched");
}

TEST(RecordFile, WritesEachRecordAtItsPlaceAndFullLength) {
    QTemporaryDir d;
    const std::string p = pathIn(d, "A.CHS");
    RecordFile f;
    ASSERT_TRUE(f.open(p, 500));
    // Record 3 starts at byte (3 - 1) * 500 = 1000. Writing it first leaves a gap for records 1
    // and 2, and record 2 is never filled.
    ASSERT_TRUE(f.write(3, std::string(10, 'C')));  // shorter data: zero-padded
    ASSERT_TRUE(f.write(1, std::string(600, 'A')));  // longer data: cut
    QByteArray all = fileBytes(p);  // written through at once, no flush needed
    ASSERT_EQ(all.size(), 1500);
    EXPECT_EQ(all.mid(0, 500), QByteArray(500, 'A'));
    EXPECT_EQ(all.mid(500, 500), QByteArray(500, '\0'));  // the gap reads as zeros
    EXPECT_EQ(all.mid(1000, 10), QByteArray(10, 'C'));
    EXPECT_EQ(all.mid(1010, 490), QByteArray(490, '\0'));
    EXPECT_EQ(f.recordCount(), 3);
    std::string r;
    ASSERT_EQ(f.readRecord(3, r), ReadStatus::Ok);
    EXPECT_EQ(r.substr(0, 10), std::string(10, 'C'));
}

TEST(RecordFile, ARecordTheFileDoesNotHoldCompletelyIsAShortRead) {
    QTemporaryDir d;
    const std::string p = pathIn(d, "CORTO.CHS");
    writeBytes(p, std::string(500, 'H') + std::string(499, 'B'));  // record 2 is one byte short
    RecordFile f;
    ASSERT_TRUE(f.open(p, 500));
    std::string out;
    EXPECT_EQ(f.readRecord(1, out), ReadStatus::Ok);
    EXPECT_EQ(out, std::string(500, 'H'));
    EXPECT_EQ(f.readRecord(2, out), ReadStatus::Short);
    EXPECT_EQ(out, std::string(500, 'H'));  // left as the last complete read
    EXPECT_FALSE(f.read(3, out));
    // The 999 bytes hold one complete record; the incomplete one is not counted.
    EXPECT_EQ(f.recordCount(), 1);
}

TEST(RecordFile, FailuresAreReportedWithTheSystemsReason) {
    QTemporaryDir d;
    RecordFile f;
    // Opening creates a missing file but not a missing directory.
    EXPECT_FALSE(f.open(pathIn(d, "manca/A.CHS"), 500));
    EXPECT_FALSE(f.lastError().empty());
    EXPECT_FALSE(f.isOpen());

    // A full disk: every write fails.
    RecordFile full;
    // On Linux this device accepts the open and fails each write for lack of space, so the error
    // shows up in write and not in open.
    ASSERT_TRUE(full.open("/dev/full", 500));
    EXPECT_FALSE(full.write(1, std::string(500, 'X')));
    EXPECT_FALSE(full.lastError().empty());

    // A device that cannot be read by position: a read error, not the end of file.
    const std::string fifo = pathIn(d, "fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RecordFile pipe;
    ASSERT_TRUE(pipe.open(fifo, 500));
    std::string out = "untouched";
    // The distinction matters to scans, which take a short read as the end of the archive but an
    // error as a failure.
    EXPECT_EQ(pipe.readRecord(1, out), ReadStatus::Error);
    EXPECT_EQ(out, "untouched");
    EXPECT_FALSE(pipe.lastError().empty());
}

TEST(RecordFile, SameFileHoweverNamed) {
    QTemporaryDir d;
    const std::string p = pathIn(d, "A.CHS");
    RecordFile f;
    ASSERT_TRUE(f.open(p, 500));
    // The comparison is about the file and not the text of its path, so a symbolic link and a
    // detour through "." both match.
    ASSERT_TRUE(QFile::link(QString::fromStdString(p), d.path() + "/link.CHS"));
    EXPECT_TRUE(f.isSameFileAs(p));
    EXPECT_TRUE(f.isSameFileAs(pathIn(d, "link.CHS")));
    EXPECT_TRUE(f.isSameFileAs((d.path() + "/./A.CHS").toStdString()));
    EXPECT_FALSE(f.isSameFileAs(pathIn(d, "a.chs")));  // names are case-sensitive here
    // A path where nothing exists is simply not the same file.
    EXPECT_FALSE(f.isSameFileAs(pathIn(d, "B.CHS")));
}

TEST(RecordFile, ReadOnlyOpenNeverCreatesAndNeverWrites) {
    QTemporaryDir d;
    const std::string missing = pathIn(d, "NONCE.CHS");
    RecordFile f;
    EXPECT_FALSE(f.openReadOnly(missing, 500));
    EXPECT_FALSE(f.lastError().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));

    const std::string p = pathIn(d, "A.CHS");
    writeBytes(p, std::string(500, 'A') + std::string(500, 'B'));
    ASSERT_TRUE(f.openReadOnly(p, 500));
    std::string out;
    ASSERT_EQ(f.readRecord(2, out), ReadStatus::Ok);
    EXPECT_EQ(out, std::string(500, 'B'));
    EXPECT_FALSE(f.write(1, std::string(500, 'X')));
    EXPECT_FALSE(f.lastError().empty());
    // Building the expected bytes from c_str() works because the records hold letters only; a zero
    // byte would end the text early.
    EXPECT_EQ(fileBytes(p), QByteArray((std::string(500, 'A') + std::string(500, 'B')).c_str()));
}
