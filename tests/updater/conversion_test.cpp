/*
 * Converts archives into files with longer records and compares the result with images built from
 * the same source bytes. planConversion() reads a source into a Plan, which carries a status and
 * the target records; writeTarget() then puts these on disk at a fixed record length. Damage or a
 * lack of room is therefore known before a target is touched. Handicap records grow from 450 to
 * 500 bytes, real-time records from 200 to 300. Record 1 is the header, the boats follow, and a
 * record with FINE in its sail field closes the file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/file_faults.h"
#include "updater/conversion.h"
#include "updater/level52_fixtures.h"

using namespace ondara;
using namespace ondara::testing;
using namespace ondara::updater;

namespace {

// A directory of its own for each test, removed with the object. Names are joined as plain text,
// so "sub/../A.CHS" or "missing/T.CHS" reach the tested code as written.
struct Folder {
    QTemporaryDir dir;
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
};

// A, deleted, B, end marker.
std::string timeOnTimeSource() {
    // With records of 450 bytes, A starts at 450, the deleted boat at 900, B at 1350 and the
    // marker at 1800. The tests cut A and B out of the source at these offsets.
    return joinRecords({handicapHeader52(), handicapBoat52("ITA", "A1    ", "ABCDEFGHIJKLMNOPQ", 1),
                        withSail(handicapBoat52("FRA", "X9    ", "CANCELLATA       ", 2), "CANC  "),
                        handicapBoat52("GER", "B2    ", "SECONDA BARCA    ", 3),
                        withSail(handicapBoat52("ZZZ", "??????", "MARCATORE        ", 4), "FINEFI")});
}

// Uses EXPECT because a gtest ASSERT needs a function that returns void. After a failure the
// caller goes on with whatever plan it got.
Plan converted(const std::string& source, Kind kind) {
    Plan plan = planConversion(source, kind);
    EXPECT_EQ(plan.status, Plan::Status::Ok);
    return plan;
}

}  // namespace

TEST(UpdaterKind, LastThreeCharactersInAnyCase) {
    struct Case {
        const char* path;
        std::optional<Kind> kind;
    };
    // The ending is simply the last three characters: CHSX is read as HSX and has no kind, and
    // "ch" is too short to have one.
    for (const Case& c : {Case{"/a/b.CHS", Kind::TimeOnTime}, {"b.chs", Kind::TimeOnTime}, {"a.Chs", Kind::TimeOnTime},
                          {"x.CHD", Kind::TimeOnDistance}, {"x.cHd", Kind::TimeOnDistance}, {"d.rac", Kind::RealTime},
                          {"d.RAC", Kind::RealTime}, {"archivio.txt", std::nullopt}, {"ch", std::nullopt},
                          {"CHSX", std::nullopt}}) {
        EXPECT_EQ(kindOf(c.path), c.kind) << c.path;
    }
    // A target is held to more than a source: NUOVOCHS lacks the dot, a bare .CHS lacks a name,
    // and the ending has to belong to the kind being converted.
    EXPECT_TRUE(hasTargetExtension("/t/NUOVO.chs", Kind::TimeOnTime));
    EXPECT_TRUE(hasTargetExtension("/t/NUOVO.CHD", Kind::TimeOnDistance));
    EXPECT_FALSE(hasTargetExtension("/t/NUOVO.CHD", Kind::TimeOnTime));
    EXPECT_FALSE(hasTargetExtension("/t/NUOVOCHS", Kind::TimeOnTime));
    EXPECT_FALSE(hasTargetExtension(".CHS", Kind::TimeOnTime));
}

// A at 2, B at 3 and B again as the marker at 4; names cut to 16, the
// rating padded, races 11 and 12 empty, dates followed by two blanks.
TEST(UpdaterConversion, TimeOnTimeDropsDeletedBoatsAndEndsWithTheLastBoat) {
    Folder f;
    const std::string src = timeOnTimeSource();
    writeBytes(f.path("VECCHIO.CHS"), src);
    Plan plan = converted(f.path("VECCHIO.CHS"), Kind::TimeOnTime);
    EXPECT_FALSE(plan.suspicious);
    EXPECT_FALSE(plan.markerAdded);
    ASSERT_TRUE(writeTarget(f.path("NUOVO.CHS"), plan.records, 500));

    // The expected marker is B's image with another sail. The source's own marker record, with its
    // MARCATORE text, must not turn up in the target.
    const std::string a = src.substr(450, 450), b = src.substr(1350, 450);
    const std::string want = joinRecords({handicapHeaderImage(src.substr(0, 450)), handicapBoatImage(a, Cut::Six),
                                          handicapBoatImage(b, Cut::Six),
                                          withSail(handicapBoatImage(b, Cut::Six), "FINEFI")});
    const std::string got = readBytes(f.path("NUOVO.CHS"));
    ASSERT_EQ(got.size(), want.size());
    // The sizes are equal by now, so both strings can be indexed. A difference is reported by
    // place: index 1058 is record 3, byte 58.
    for (std::size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "record " << i / 500 + 1 << " byte " << i % 500;
    // Spot checks in words.
    EXPECT_EQ(got.substr(500 + 9, 16), "ABCDEFGHIJKLMNOP");
    // Record 2 starts at 500 and its rating at 58 within it. The five characters 1.045 get one
    // blank to fill the six; the name before it has lost its 17th character, the Q.
    EXPECT_EQ(got.substr(500 + 58, 6), "1.045 ");
    EXPECT_EQ(got.substr(277, 10), "00/05/99  ");
    // B was record 4 in the source and is record 3 here, as the deleted boat leaves no gap. Its
    // sail follows the three letters at the start of the record.
    EXPECT_EQ(got.substr(1000 + 3, 6), "B2    ");
}

TEST(UpdaterConversion, TimeOnDistanceKeepsEveryWidth) {
    Folder f;
    const std::string src = timeOnTimeSource();
    writeBytes(f.path("VECCHIO.CHD"), src);
    // The bytes are the same as in the time-on-time test; the kind passed in decides the cut.
    Plan plan = converted(f.path("VECCHIO.CHD"), Kind::TimeOnDistance);
    ASSERT_TRUE(writeTarget(f.path("NUOVO.CHD"), plan.records, 500));
    const std::string a = src.substr(450, 450), b = src.substr(1350, 450);
    const std::string want = joinRecords({handicapHeaderImage(src.substr(0, 450)), handicapBoatImage(a, Cut::Five),
                                          handicapBoatImage(b, Cut::Five),
                                          withSail(handicapBoatImage(b, Cut::Five), "FINEFI")});
    const std::string got = readBytes(f.path("NUOVO.CHD"));
    EXPECT_EQ(got, want);
    EXPECT_EQ(got.substr(500 + 9, 17), "ABCDEFGHIJKLMNOPQ");
    // Here the name keeps its 17 characters and the rating its five, and the rating sits at 60
    // where time on time has it at 58.
    EXPECT_EQ(got.substr(500 + 60, 5), "1.045");
}

// Points and totals keep their bits, NaN payloads and signalling NaN included.
TEST(UpdaterConversion, FloatsKeepTheirBitPatterns) {
    Folder f;
    std::string header = handicapHeader52();
    // A signalling NaN that passes through floating-point code may come back quiet, here as
    // 0x7FF8000000000001. NaN also compares unequal to itself, so the test writes and reads whole
    // bit patterns.
    putBits(header, 121, 0x7FF0000000000001ull);  // raceMiles[1], signalling NaN
    std::string boat = handicapBoat52("ITA", "N1    ", "NAN              ");
    putBits(boat, 180, 0xFFF0000000000ABCull);
    putBits(boat, 260, 0x8000000000000000ull);  // -0
    writeBytes(f.path("N.CHS"), joinRecords({header, boat, withSail(boat, "FINEFI")}));
    Plan plan = converted(f.path("N.CHS"), Kind::TimeOnTime);
    ASSERT_EQ(plan.records.size(), 3u);
    auto bitsAt = [](const std::string& rec, std::size_t off) {
        std::uint64_t u = 0;
        // Goes from the highest byte down, since the file holds its numbers low byte first. The
        // cast to unsigned char keeps a byte such as 0xF0 from being widened with ones that would
        // spoil the bytes above it.
        for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(rec[off + static_cast<std::size_t>(i)]);
        return u;
    };
    // Fields move with the wider layout: 121 in the source header becomes 133, and in the boat 180
    // becomes 202 and 260 becomes 298. The values expected at 218 and 402 are not set in this
    // test; they come with the boat from handicapBoat52().
    EXPECT_EQ(bitsAt(plan.records[0], 133), 0x7FF0000000000001ull);
    EXPECT_EQ(bitsAt(plan.records[1], 202), 0xFFF0000000000ABCull);
    EXPECT_EQ(bitsAt(plan.records[1], 202 + 16), 0x7FF4000000000001ull);
    EXPECT_EQ(bitsAt(plan.records[1], 298), 0x8000000000000000ull);
    EXPECT_EQ(bitsAt(plan.records[1], 402), 0xFFF8000000000123ull);
}

// Header and marker only: the marker is a blank record of the target cut.
TEST(UpdaterConversion, NoLiveBoatGivesABlankMarker) {
    Folder f;
    const std::string header = handicapHeader52(0);
    for (Kind kind : {Kind::TimeOnTime, Kind::TimeOnDistance}) {
        SCOPED_TRACE(extensionOf(kind));
        // The name stays S.CHS for both kinds, because planConversion() goes by the kind it is
        // given and not by the ending.
        writeBytes(f.path("S.CHS"),
                   joinRecords({header, withSail(handicapBoat52("ITA", "D1    ", "GONE             "), "CANC  "),
                                withSail(handicapBoat52("ZZZ", "      ", "OLD MARKER       "), "FINEFI")}));
        Plan plan = converted(f.path("S.CHS"), kind);
        ASSERT_EQ(plan.records.size(), 2u);
        EXPECT_EQ(plan.records[0], handicapHeaderImage(header));
        // Starts as zero bytes, so what is not filled below stays zero. The text areas get blanks,
        // the sail FINEFI and the rating 999, which stands at 58 with six characters for time on
        // time and at 60 with five for time on distance.
        std::string marker(500, '\0');
        putBytes(marker, 0, std::string(70, ' '));
        putBytes(marker, 3, "FINEFI");
        if (kind == Kind::TimeOnTime) {
            putBytes(marker, 51, std::string(2, '\0'));
            putBytes(marker, 58, "999   ");
        } else {
            putBytes(marker, 53, std::string(2, '\0'));
            putBytes(marker, 60, "999  ");
        }
        putBytes(marker, 166, std::string(36, ' '));
        EXPECT_EQ(plan.records[1], marker);
    }
}

TEST(UpdaterConversion, EndOfFileBeforeTheMarkerIsDamage) {
    Folder f;
    // The file stops after record 2, far short of the 200 records at which a missing marker is
    // accepted. The plan then holds no records, so a caller has nothing incomplete to write.
    writeBytes(f.path("R.CHS"), joinRecords({handicapHeader52(), handicapBoat52("ITA", "A1    ", "A")}));
    Plan plan = planConversion(f.path("R.CHS"), Kind::TimeOnTime);
    EXPECT_EQ(plan.status, Plan::Status::Damaged);
    EXPECT_TRUE(plan.records.empty());
}

// Records 2 to 200 without a marker: 198 live boats get one after them,
// 199 leave no room.
TEST(UpdaterConversion, MissingMarkerWithRoomOrWithout) {
    Folder f;
    // The header, 198 boats and the added marker make exactly 200 records. With 199 boats the
    // marker would be record 201, and the plan is refused.
    for (int live : {198, 199}) {
        SCOPED_TRACE(live);
        writeBytes(f.path("M.CHS"), sourceWithoutMarker(live));
        Plan plan = planConversion(f.path("M.CHS"), Kind::TimeOnTime);
        if (live == 199) {
            EXPECT_EQ(plan.status, Plan::Status::TooManyBoats);
            EXPECT_TRUE(plan.records.empty());
            continue;
        }
        ASSERT_EQ(plan.status, Plan::Status::Ok);
        EXPECT_TRUE(plan.markerAdded);
        ASSERT_EQ(plan.records.size(), 200u);
        // Index 0 is the header, so index 198 is the last boat; the added marker is a copy of it
        // with the sail changed.
        EXPECT_EQ(plan.records[199], withSail(plan.records[198], "FINEFI"));
    }
}

TEST(UpdaterConversion, OddLengthOrRacesRunOutsideTenIsSuspicious) {
    Folder f;
    const std::string good = joinRecords({handicapHeader52(), withSail(handicapBoat52("Z", "      ", "M"), "FINEFI")});
    struct Case {
        std::string bytes;
        bool suspicious;
    };
    // Three extra bytes make 903, which is no multiple of 450. The other cases put a new header
    // before the same marker: 11 and -1 races are out of range, 10 is still inside. The status
    // stays Ok in all of them, since suspicion is a warning and not a refusal.
    for (const Case& c : {Case{good, false}, {good + "xyz", true},
                          {joinRecords({handicapHeader52(11), good.substr(450)}), true},
                          {joinRecords({handicapHeader52(-1), good.substr(450)}), true},
                          {joinRecords({handicapHeader52(10), good.substr(450)}), false}}) {
        writeBytes(f.path("Q.CHS"), c.bytes);
        Plan plan = planConversion(f.path("Q.CHS"), Kind::TimeOnTime);
        EXPECT_EQ(plan.status, Plan::Status::Ok);
        EXPECT_EQ(plan.suspicious, c.suspicious) << c.bytes.size();
    }
}

TEST(UpdaterConversion, SourceChecksNeverCreateAFile) {
    Folder f;
    EXPECT_EQ(checkSource(f.path("NONE.CHS"), Kind::TimeOnTime), SourceStatus::OpenFailed);
    EXPECT_EQ(planConversion(f.path("NONE.CHS"), Kind::TimeOnTime).status, Plan::Status::OpenFailed);
    // An open mode that creates files would have left an empty NONE.CHS behind.
    EXPECT_TRUE(folderEntries(f.dir.path().toStdString()).isEmpty());
    writeBytes(f.path("SHORT.CHS"), std::string(449, ' '));
    EXPECT_EQ(checkSource(f.path("SHORT.CHS"), Kind::TimeOnTime), SourceStatus::Empty);
    // 400 bytes are less than one handicap record but hold two real-time records, so the shortest
    // length accepted depends on the kind.
    writeBytes(f.path("TWO.RAC"), std::string(400, ' '));
    EXPECT_EQ(checkSource(f.path("TWO.RAC"), Kind::RealTime), SourceStatus::Ok);
    writeBytes(f.path("SHORT.RAC"), std::string(199, ' '));
    EXPECT_EQ(checkSource(f.path("SHORT.RAC"), Kind::RealTime), SourceStatus::Empty);
}

TEST(UpdaterConversion, SameFileByPathLinkOrDotDot) {
    Folder f;
    writeBytes(f.path("A.CHS"), "x");
    // The folder has to exist, or the file system could not resolve sub/../A.CHS.
    QDir(f.dir.path()).mkdir("sub");
    ASSERT_TRUE(QFile::link(QString::fromStdString(f.path("A.CHS")), QString::fromStdString(f.path("L.CHS"))));
    EXPECT_TRUE(sameFile(f.path("A.CHS"), f.path("A.CHS")));
    EXPECT_TRUE(sameFile(f.path("A.CHS"), f.path("L.CHS")));
    EXPECT_TRUE(sameFile(f.path("A.CHS"), f.path("sub/../A.CHS")));
    // B.CHS does not exist. That counts as a different file, as it must for a target that is yet
    // to be written.
    EXPECT_FALSE(sameFile(f.path("A.CHS"), f.path("B.CHS")));
}

// An existing target is replaced whole: nothing stale behind the marker.
TEST(UpdaterTarget, ReplacesAnExistingTargetWhole) {
    Folder f;
    // Longer than the 1000 bytes to come: writing over it in place would leave 4000 old bytes at
    // the end.
    writeBytes(f.path("T.CHS"), std::string(5000, 'S'));
    ASSERT_TRUE(writeTarget(f.path("T.CHS"), {"one", "two"}, 500));
    const std::string got = readBytes(f.path("T.CHS"));
    ASSERT_EQ(got.size(), 1000u);
    EXPECT_EQ(got.substr(0, 3), "one");
    // A record shorter than the given length is filled up with zero bytes, here 3 + 497.
    EXPECT_EQ(got.substr(3, 497), std::string(497, '\0'));
    // The listing also shows that no working file stays in the folder.
    EXPECT_EQ(folderEntries(f.dir.path().toStdString()), QStringList{"T.CHS"});
}

TEST(UpdaterTarget, AWriteFailingHalfWayLeavesNothingBehind) {
    Folder f;
    // Four records need 2000 bytes, so a limit of 1200 stops the write inside the third.
    const std::vector<std::string> recs(4, std::string(500, 'N'));
    {
        FileSizeLimit limit(1200);
        ASSERT_TRUE(limit.ok);
        std::string why;
        EXPECT_FALSE(writeTarget(f.path("NEW.CHS"), recs, 500, &why));
        EXPECT_FALSE(why.empty());
    }
    EXPECT_TRUE(folderEntries(f.dir.path().toStdString()).isEmpty());

    writeBytes(f.path("OLD.CHS"), std::string(700, 'O'));
    {
        FileSizeLimit limit(1200);
        EXPECT_FALSE(writeTarget(f.path("OLD.CHS"), recs, 500));
    }
    // The old file keeps all its 700 bytes, so a failed write cannot have gone into it directly.
    EXPECT_EQ(readBytes(f.path("OLD.CHS")), std::string(700, 'O'));
    EXPECT_EQ(folderEntries(f.dir.path().toStdString()), QStringList{"OLD.CHS"});
}

TEST(UpdaterTarget, AFolderThatCannotTakeTheFile) {
    Folder f;
    writeBytes(f.path("plain"), "file");
    std::string why;
    // In one case the folder does not exist, in the other its name belongs to an ordinary file.
    // Neither may be created or replaced.
    EXPECT_FALSE(writeTarget(f.path("missing/T.CHS"), {"x"}, 500, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(writeTarget(f.path("plain/T.CHS"), {"x"}, 500, &why));
    EXPECT_EQ(folderEntries(f.dir.path().toStdString()), QStringList{"plain"});
}

// Boats at 2 and 3, the end marker at 4: converted as they are, the marker
// with its own fields, nothing at 5.
TEST(UpdaterConversion, RealTimeKeepsTheConvertedMarker) {
    Folder f;
    const std::string header = realHeader52();
    const std::string a = realBoat52("ITA", "101   ", "PRIMO SCAFO       ", 1);
    const std::string gone = withSail(realBoat52("ITA", "999   ", "CANCELLATO        ", 2), "CANC  ");
    const std::string b = realBoat52("FRA", "202   ", "SECONDO SCAFO     ", 3);
    // The real-time mark is FINE with two blanks, where handicap files have FINEFI.
    const std::string marker = withSail(realBoat52("ZZZ", "      ", "ULTIMO INSERITO   ", 4), "FINE  ");
    writeBytes(f.path("D.RAC"), joinRecords({header, a, gone, b, marker}));
    Plan plan = converted(f.path("D.RAC"), Kind::RealTime);
    EXPECT_FALSE(plan.markerAdded);
    ASSERT_TRUE(writeTarget(f.path("N.RAC"), plan.records, 300));
    const std::string want =
        joinRecords({realHeaderImage(header), realBoatImage(a), realBoatImage(b), realBoatImage(marker)});
    const std::string got = readBytes(f.path("N.RAC"));
    ASSERT_EQ(got.size(), 4u * 300);
    for (std::size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "record " << i / 300 + 1 << " byte " << i % 300;
    // Record 4 starts at 900. It keeps the ZZZ and the text of the source's marker, while a
    // handicap file ends with a copy of its last boat.
    EXPECT_EQ(got.substr(900, 3), "ZZZ");
    EXPECT_EQ(got.substr(903, 6), "FINE  ");
    EXPECT_EQ(got.substr(71, 8), "10/06/98");  // no blanks added
}

TEST(UpdaterConversion, RealTimeWithoutAMarker) {
    Folder f;
    // No boat at all: a blank record marked.
    std::vector<std::string> recs{realHeader52()};
    // The header and 199 deleted boats fill all 200 records, so the missing marker is no damage.
    for (int i = 0; i < 199; ++i) recs.push_back(withSail(realBoat52("ITA", "      ", "X", i), "CANC  "));
    writeBytes(f.path("E.RAC"), joinRecords(recs));
    Plan plan = converted(f.path("E.RAC"), Kind::RealTime);
    ASSERT_EQ(plan.records.size(), 2u);
    EXPECT_TRUE(plan.markerAdded);
    std::string blank(300, '\0');
    // Nine characters of mark and 43 blanks fill 0 to 51, the next 80 blanks reach 131, and 16
    // more stand at 268 to 283. The rest of the record stays zero.
    putBytes(blank, 0, "ZZZFINE  " + std::string(43, ' '));
    putBytes(blank, 52, std::string(80, ' '));
    putBytes(blank, 268, std::string(16, ' '));
    EXPECT_EQ(plan.records[1], blank);

    // 198 live boats: the last one marked.
    recs.resize(1);
    // The header is kept. Boats 0 to 197 are live and the last is deleted, so the file is full
    // with 198 live boats.
    for (int i = 0; i < 199; ++i) {
        std::string boat = realBoat52("ITA", std::to_string(1000 + i) + "  ", "SCAFO", i);
        recs.push_back(i < 198 ? boat : withSail(boat, "CANC  "));
    }
    writeBytes(f.path("F.RAC"), joinRecords(recs));
    plan = converted(f.path("F.RAC"), Kind::RealTime);
    ASSERT_EQ(plan.records.size(), 200u);
    // Index 198 is the last boat. Its copy gets nine new bytes, the ZZZ as well as the sail, where
    // a handicap marker changes the sail alone.
    std::string last = plan.records[198];
    putBytes(last, 0, "ZZZFINE  ");
    EXPECT_EQ(plan.records[199], last);

    // 199 live boats: no room.
    recs.back() = realBoat52("ITA", "1198  ", "SCAFO", 198);
    // The deleted boat at the end is now a live one, so a marker would again be record 201.
    writeBytes(f.path("G.RAC"), joinRecords(recs));
    EXPECT_EQ(planConversion(f.path("G.RAC"), Kind::RealTime).status, Plan::Status::TooManyBoats);

    // Header and marker only.
    const std::string header = realHeader52(0);
    const std::string marker = withSail(realBoat52("ZZZ", "", "ULTIMO"), "FINE  ");
    writeBytes(f.path("M.RAC"), joinRecords({header, marker}));
    plan = converted(f.path("M.RAC"), Kind::RealTime);
    // A marker in the source is converted even when there are no boats; no blank record takes its
    // place.
    EXPECT_FALSE(plan.markerAdded);
    EXPECT_EQ(plan.records, (std::vector<std::string>{realHeaderImage(header), realBoatImage(marker)}));

    // A file that ends first is damaged.
    writeBytes(f.path("H.RAC"), joinRecords({realHeader52(), realBoat52("ITA", "1     ", "S")}));
    EXPECT_EQ(planConversion(f.path("H.RAC"), Kind::RealTime).status, Plan::Status::Damaged);
}
