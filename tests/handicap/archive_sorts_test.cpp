// Sorts on disk and the race-data reset, on record files.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <random>

#include "archive/text.h"
#include "handicap/boats/archive_sorts.h"
#include "support/file_faults.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::handicap;
using namespace ondara::testing;

namespace {

// A boat whose bytes behind the fields and spare text carry a tag, so a
// record can be followed through a sort.
BoatRec tagged(const std::string& nation, const std::string& sail, const std::string& name,
               const std::string& rating, char tag, BoatCut cut = BoatCut::Cut6) {
    // The fields come from makeBoat; the tag then marks the parts that the other fields do not
    // cover.
    BoatRec b = makeBoat(nation, sail, name, rating, cut);
    b.spareText = std::string(static_cast<std::size_t>(boatLayout(cut).spareWidth), tag);
    // Byte 458 is the first one behind the last field in both cuts. No field reaches these bytes,
    // so they are set in the raw record.
    for (int k = 458; k < RecordLength; ++k) b.raw[k] = tag;
    // Brings raw in line with the changed spare text, so that the object equals what a read from
    // disk would give.
    b.raw = b.encode(cut);
    return b;
}

// Both ends are included. Record 1 is the event header, so boats are counted from 2.
std::vector<std::string> keysOf(const std::string& path, int from, int to, BoatCut cut = BoatCut::Cut6) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(readBoatAt(path, n, cut).key());
    return out;
}

std::vector<std::string> namesOf(const std::string& path, int from, int to, BoatCut cut = BoatCut::Cut6) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(trim(readBoatAt(path, n, cut).yachtName));
    return out;
}

ArchiveWork runSort(const std::string& path, bool byRating, BoatCut cut = BoatCut::Cut6) {
    RecordFile f;
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function has to
    // return one.
    EXPECT_TRUE(f.open(path, RecordLength));
    return byRating ? sortByRating(f, cut) : sortByKey(f, cut);
}

// The archive menu's procedure as it stands, straight on the file through
// two record buffers: record i is read again for every j.
void onDiskProcedure(const std::string& path, bool byRating, BoatCut cut) {
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    const BoatLayout& L = boatLayout(cut);
    std::string bi, bj;
    // After the pass for record i, records 2 to i are in order. The pass compares record i with
    // each earlier one and leaves whatever was exchanged last in place i.
    for (int i = 3; i <= MaxRecordNo; ++i) {
        for (int j = 2; j <= i - 1; ++j) {
            // The exchange at the previous j put another record in place i, so the old buffer no
            // longer matches the file. A failed read means the end of the file and finishes the
            // sort.
            if (!f.read(i, bi)) return;
            // Bytes 3 to 8 are the sail number in both cuts. The marker ends the list, and records
            // behind it are left alone.
            if (bi.substr(3, 6) == "FINEFI") return;
            ASSERT_TRUE(f.read(j, bj));
            bool exchange;
            if (byRating) {
                // Larger ratings come first, and only a strictly larger one is exchanged, so two
                // equal ratings do not change places when compared with each other. The text is
                // read as a number: "1.00" and "1.0" are equal.
                exchange = readNumber(bi.substr(L.rating, L.ratingWidth)) > readNumber(bj.substr(L.rating, L.ratingWidth));
            } else {
                // Plain char may be signed, which would put bytes above 127 before the letters.
                // The unsigned view compares them as 128 to 255.
                const auto* a = reinterpret_cast<const unsigned char*>(bi.data());
                const auto* b = reinterpret_cast<const unsigned char*>(bj.data());
                int c = 0;
                // The first nine bytes are nation and sail together, that is the stored key; the
                // loop ends at the first difference.
                for (int k = 0; k < 9 && c == 0; ++k) c = int(a[k]) - int(b[k]);
                // Zero counts too, so equal keys are exchanged. That decides how duplicates end
                // up, and a replacement must copy it.
                exchange = c <= 0;
            }
            if (exchange) {
                // Both records are still in memory, so the first write destroys nothing that the
                // second one needs.
                ASSERT_TRUE(f.write(i, bj));
                ASSERT_TRUE(f.write(j, bi));
            }
        }
    }
}

void copyFile(const std::string& from, const std::string& to) {
    // QFile::copy does not overwrite an existing file, so an old target has to go first.
    QFile::remove(QString::fromStdString(to));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(from), QString::fromStdString(to)));
}

// Writes the records one after another from the given number on; no end marker is added.
void appendRecords(const std::string& path, int from, const std::vector<BoatRec>& recs, BoatCut cut = BoatCut::Cut6) {
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    for (std::size_t k = 0; k < recs.size(); ++k) ASSERT_TRUE(f.write(from + static_cast<int>(k), recs[k].encode(cut)));
}

}  // namespace

TEST(SortByKey, OrdersStoredKeysByByte) {
    TempInstall inst;
    // Sail 10 begins with a 1, so ITA 10 comes before ITA 9; a blank sorts
    // before digits and letters, a byte above 127 after them.
    const std::string path = inst.writeArchive(
        "K.CHS", makeHeader(),
        {makeBoat("ITA", "9", "NOVE"), makeBoat("FRA", "12", "DODICI"), makeBoat("ITA", "10", "DIECI"),
         makeBoat("\xC4ST", "1", "ALTO"), makeBoat("IT", "5", "CORTO"), makeBoat("ITA", "A1", "LETTERA")});
    // Kept to show that the sort leaves record 1 alone, though it is a record of the same length
    // in the same file.
    const QByteArray header = fileBytes(path).left(RecordLength);
    const ArchiveWork w = runSort(path, false);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(keysOf(path, 2, 7), (std::vector<std::string>{"FRA12    ", "IT 5     ", "ITA10    ", "ITA9     ",
                                                            "ITAA1    ", "\xC4ST1     "}));
    EXPECT_EQ(namesOf(path, 2, 7),
              (std::vector<std::string>{"DODICI", "CORTO", "DIECI", "NOVE", "LETTERA", "ALTO"}));
    // Six boats fill records 2 to 7, and the marker must still follow them directly. Had it been
    // sorted along, it would lie among the boats and cut the list short.
    EXPECT_TRUE(readBoatAt(path, 8).isEndMarker());
    EXPECT_EQ(recordCountOf(path), 8);
    EXPECT_EQ(fileBytes(path).left(RecordLength), header);
}

TEST(SortByKey, DeletedRecordsTakePartAndWholeRecordsTravel) {
    TempInstall inst;
    // Two deleted records share the key ITACANC: the procedure exchanges
    // equal keys, so they end in the reverse of their former order.
    const std::string path = inst.writeArchive(
        "K.CHS", makeHeader(),
        {tagged("ITA", "CANC", "PRIMA", "1.0", 'a'), tagged("GER", "7", "SETTE", "1.1", 'b'),
         tagged("ITA", "CANC", "SECONDA", "0.9", 'c'), tagged("AUT", "3", "TRE", "1.2", 'd')});
    // The keys order the others as AUT, GER, ITA. Of the two ITACANC records, SECONDA was stored
    // later and comes out first.
    ASSERT_TRUE(runSort(path, false).ok);
    EXPECT_EQ(namesOf(path, 2, 5), (std::vector<std::string>{"TRE", "SETTE", "SECONDA", "PRIMA"}));
    // Bytes no field covers, the spare text and the rating go with their record.
    const std::vector<char> tags{'d', 'b', 'c', 'a'};
    const std::vector<std::string> ratings{"1.2   ", "1.1   ", "0.9   ", "1.0   "};
    for (int n = 2; n <= 5; ++n) {
        const BoatRec b = readBoatAt(path, n);
        // Comparing the tags shows that whole records were moved. A sort that exchanged only known
        // fields would leave these bytes behind.
        EXPECT_EQ(b.raw.substr(458), std::string(RecordLength - 458, tags[n - 2])) << "record " << n;
        EXPECT_EQ(b.spareText, std::string(6, tags[n - 2]));
        EXPECT_EQ(b.rating, ratings[n - 2]);
    }
    EXPECT_TRUE(readBoatAt(path, 6).isEndMarker());
}

TEST(SortByRating, Table) {
    struct Case {
        const char* what;
        BoatCut cut;
        std::vector<std::pair<std::string, std::string>> boats;  // name, rating
        std::vector<std::string> expected;                       // names after the sort
    };
    // For the second case, with ratings 1.0, 1.0 and 2.0 in A, B, C: record 4 is compared with
    // record 2 first and C changes places with A, giving C, B, A. Now A stands in record 4 and is
    // compared with B; they are equal, so nothing moves and A stays behind B.
    const std::vector<Case> cases = {
        {"equal ratings keep their order here", BoatCut::Cut6,
         {{"A", "0.98"}, {"B", "1.05"}, {"C", "1.05"}, {"D", "0.9"}},
         {"B", "C", "A", "D"}},
        // A larger rating passing over two equal ones swaps them.
        {"the procedure is not stable", BoatCut::Cut6,
         {{"A", "1.0"}, {"B", "1.0"}, {"C", "2.0"}},
         {"C", "B", "A"}},
        // Blank and text both count 0; the procedure puts them in this order.
        {"numeric value, not text; blank and text count 0", BoatCut::Cut6,
         {{"BLANK", ""}, {"TEXT", "abc"}, {"NINE", "0.9"}, {"TEN", "1.10"}, {"LEAD", " 1.2x"}},
         {"LEAD", "TEN", "NINE", "TEXT", "BLANK"}},
        {"time on distance reads the rating at byte 60", BoatCut::Cut5,
         {{"LENTA", "620"}, {"VELOCE", "540"}, {"MEDIA", "580.5"}, {"LENTISSIMA", "980"}},
         {"LENTISSIMA", "LENTA", "MEDIA", "VELOCE"}},
    };
    for (const Case& c : cases) {
        TempInstall inst;
        std::vector<BoatRec> boats;
        // The sail numbers only keep the keys apart; the sort by rating does not look at them.
        int k = 1;
        for (const auto& [name, rating] : c.boats)
            boats.push_back(makeBoat("ITA", std::to_string(k++), name, rating, c.cut));
        const std::string path = inst.writeArchive(c.cut == BoatCut::Cut6 ? "R.CHS" : "R.CHD", makeHeader(), boats, c.cut);
        ASSERT_TRUE(runSort(path, true, c.cut).ok) << c.what;
        // Record 1 is the header, so n boats end at record n + 1 and the marker follows.
        const int last = 1 + static_cast<int>(boats.size());
        EXPECT_EQ(namesOf(path, 2, last, c.cut), c.expected) << c.what;
        EXPECT_TRUE(readBoatAt(path, last + 1, c.cut).isEndMarker()) << c.what;
    }
}

TEST(SortExchangeProcedure, EndsLikeTheProcedureOnDisk) {
    // Random archives with many equal keys and ratings: the in-memory sort
    // must leave the file exactly as the record-by-record procedure does.
    std::mt19937 rng(20260517);
    // The small pools make ties frequent: "CANC" appears twice among the sails, "1.0" and "1.00"
    // are one value, and "" and "x" both count 0. Ties are where two sorting methods differ, so
    // they carry most of this test.
    const std::vector<std::string> nations{"ITA", "FRA", "IT", "ita"};
    const std::vector<std::string> sails{"1", "10", "9", "CANC", "CANC", "2"};
    const std::vector<std::string> ratings{"0.9", "1.0", "1.05", "1.0", "", "x", "1.00"};
    for (int round = 0; round < 40; ++round) {
        // The cut changes with every round and the kind of sort with every second one, so each of
        // the four combinations comes up ten times in 40 rounds.
        const BoatCut cut = round % 2 ? BoatCut::Cut5 : BoatCut::Cut6;
        const bool byRating = round % 4 >= 2;
        TempInstall inst;
        std::vector<BoatRec> boats;
        // From 0 to 24 boats, so the empty archive and the single boat can occur as well. The tags
        // then run from 'A' to 'X' at most.
        const int n = static_cast<int>(rng() % 25);
        for (int k = 0; k < n; ++k)
            boats.push_back(tagged(nations[rng() % nations.size()], sails[rng() % sails.size()],
                                   "B" + std::to_string(k), ratings[rng() % ratings.size()],
                                   static_cast<char>('A' + k), cut));
        const std::string path = inst.writeArchive("S.CHS", makeHeader(), boats, cut);
        const std::string expected = inst.root() + "/expected.CHS";
        // The copy is made before either sort runs, so both start from the same bytes.
        copyFile(path, expected);
        onDiskProcedure(expected, byRating, cut);
        RecordFile f;
        ASSERT_TRUE(f.open(path, RecordLength));
        ASSERT_TRUE((byRating ? sortByRating(f, cut) : sortByKey(f, cut)).ok);
        f.close();
        // Compares whole files. Boats with equal keys still differ in name and tag, so a different
        // order among ties fails too.
        EXPECT_EQ(fileBytes(path), fileBytes(expected)) << "round " << round << ", " << n << " records";
    }
}

TEST(SortGuards, MarkerAtRecord2LeavesStaleRecordsAlone) {
    TempInstall inst;
    // A marker right after the header, unsorted stale records behind it.
    const std::string path = inst.writeArchive("G.CHS", makeHeader(), {}, BoatCut::Cut6);
    // Record 2 holds the marker, so the stale records start at 3. Their keys and ratings are both
    // out of order, and either sort would move them if it looked past the marker.
    appendRecords(path, 3, {makeBoat("ZZZ", "9", "VECCHIA", "0.5"), makeBoat("AAA", "1", "ALTRA", "1.9")});
    const QByteArray before = fileBytes(path);
    for (bool byRating : {false, true}) {
        const ArchiveWork w = runSort(path, byRating);
        EXPECT_TRUE(w.ok);
        // Success with nothing to do: an empty list is not an error.
        EXPECT_EQ(w.records, 0);
        EXPECT_EQ(fileBytes(path), before);
    }
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    EventHeader h = readHeaderAt(path);
    ASSERT_TRUE(resetRaceData(f, BoatCut::Cut6, h).ok);
    f.close();
    // Only the header changed.
    const QByteArray after = fileBytes(path);
    // Record 1 is left out of the comparison, because the reset rewrites it even when there are no
    // boats.
    EXPECT_EQ(after.mid(RecordLength), before.mid(RecordLength));
    EXPECT_EQ(trim(readHeaderAt(path).eventName), "");
}

TEST(SortGuards, WithoutMarkerNothingPastTheEndNorPastRecord200) {
    TempInstall inst;
    // Three boats and no marker: they are sorted, the file does not grow.
    const std::string path = inst.writeArchive(
        "N.CHS", makeHeader(), {makeBoat("ITA", "3", "C"), makeBoat("ITA", "1", "A"), makeBoat("ITA", "2", "B")},
        BoatCut::Cut6, false);
    ASSERT_TRUE(runSort(path, false).ok);
    EXPECT_EQ(namesOf(path, 2, 4), (std::vector<std::string>{"A", "B", "C"}));
    // A header and three boats. A marker added by the sort would make it five.
    EXPECT_EQ(recordCountOf(path), 4);
    {
        RecordFile f;
        ASSERT_TRUE(f.open(path, RecordLength));
        EventHeader h = readHeaderAt(path);
        ASSERT_TRUE(resetRaceData(f, BoatCut::Cut6, h).ok);
    }
    EXPECT_EQ(recordCountOf(path), 4);

    // 203 boat records and no marker: records 201 on are neither moved nor cleared.
    std::vector<BoatRec> many;
    for (int k = 0; k < 203; ++k) {
        BoatRec b = makeBoat("ITA", std::to_string(1000 - k), "B" + std::to_string(k), "1.0");
        // A value that a reset would clear, so that it shows which records the reset reached.
        b.place[1] = 7;
        many.push_back(b);
    }
    const std::string big = inst.writeArchive("M.CHS", makeHeader(), many, BoatCut::Cut6, false);
    // Record n starts at byte (n - 1) * RecordLength, so this tail begins with record 201.
    const QByteArray tail = fileBytes(big).mid(200 * RecordLength);
    const ArchiveWork w = runSort(big, false);
    ASSERT_TRUE(w.ok);
    // Records 2 to 200 are 199 boats. The limit is the highest record number, and the header takes
    // one of the 200.
    EXPECT_EQ(w.records, 199);
    // Sails 1000 down to 802 are in records 2 to 200; "1000" sorts first by byte.
    EXPECT_EQ(readBoatAt(big, 2).key(), makeBoatKey("ITA", "1000"));
    EXPECT_EQ(readBoatAt(big, 3).key(), makeBoatKey("ITA", "802"));
    // Compared as text, "999" is the largest of 802 to 1000, so it ends in the last record that
    // takes part.
    EXPECT_EQ(readBoatAt(big, 200).key(), makeBoatKey("ITA", "999"));
    EXPECT_EQ(fileBytes(big).mid(200 * RecordLength), tail);
    {
        RecordFile f;
        ASSERT_TRUE(f.open(big, RecordLength));
        EventHeader h = readHeaderAt(big);
        ASSERT_TRUE(resetRaceData(f, BoatCut::Cut6, h).ok);
    }
    // The same boundary holds for the reset: record 200 is still cleared, and the tail from 201 on
    // keeps its bytes.
    EXPECT_EQ(readBoatAt(big, 200).place[1], 0);
    EXPECT_EQ(fileBytes(big).mid(200 * RecordLength), tail);
    EXPECT_EQ(recordCountOf(big), 204);
}

TEST(ResetRaceData, ClearsRacesAndEventKeepsBoats) {
    TempInstall inst;
    EventHeader h = makeHeader("CAMPIONATO", 3);
    h.organizingClub = padText("CIRCOLO VELA", 25);
    h.heatNumber = 2;
    h.scoringSystem = 3;
    // This field and the penalty mode are settings that the reset keeps. The club, heat number and
    // scoring system set above belong to the event and are cleared.
    h.groupPointsSource = 1;
    h.penaltyMode = "1";
    for (int r = 1; r <= MaxRaces; ++r) {
        h.startHour[r] = 10;
        h.startMinute[r] = 30;
        h.startSecond[r] = 15;
        h.raceMiles[r] = 12.5;
        h.raceCoefficient[r] = "1.5 ";
        h.raceDate[r] = "17/05/2026";
    }
    h.raw = h.encode();
    // Set after encoding, in a raw record that is already complete. The reset has to carry this
    // byte over although no field knows it.
    h.raw[450] = 'h';  // no field lies there
    // The first four values describe the boat and must survive; the race values and the two totals
    // must be cleared. The boat is passed by value, so the caller's copy stays as it was.
    auto withResults = [](BoatRec b, int group, const std::string& club) {
        b.group = static_cast<std::int16_t>(group);
        b.club = padText(club, 5);
        b.boatType = padText("FIRST 31", 10);
        b.skipperName = padText("ROSSI", 16);
        for (int r = 1; r <= MaxRaces; ++r) {
            b.finishHour[r] = 12;
            b.finishMinute[r] = 1;
            b.finishSecond[r] = 2;
            b.finishDay[r] = 1;
            b.raceNote[r] = "DNF";
            b.generalPoints[r] = 4.5;
            b.groupPoints[r] = 2;
            b.place[r] = 3;
            b.penaltyPercent[r] = 20;
        }
        b.generalTotal = 30;
        b.groupTotal = 12;
        return b;
    };
    // A deleted record among the others: the reset treats it like a boat, clears its results and
    // counts it in w.records.
    BoatRec deleted = withResults(tagged("ITA", "CANC", "TOLTA", "1.0", 'z'), 1, "LNI");
    const std::string path = inst.writeArchive(
        "Z.CHS", h,
        {withResults(tagged("ITA", "101", "ALFA", "0.985", 'x'), 2, "CVR"), deleted,
         withResults(tagged("FRA", "7", "BETA", "1.102", 'y'), 9, "YCF")});
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    // The header is passed in and changed by the reset, so the caller can go on with it without
    // reading the file again.
    EventHeader buffer = readHeaderAt(path);
    const ArchiveWork w = resetRaceData(f, BoatCut::Cut6, buffer);
    f.close();
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.records, 3);

    const EventHeader a = readHeaderAt(path);
    EXPECT_EQ(a.eventName, std::string(30, ' '));
    EXPECT_EQ(a.organizingClub, std::string(25, ' '));
    EXPECT_EQ(a.heatNumber, 0);
    EXPECT_EQ(a.scoringSystem, 0);
    EXPECT_EQ(a.racesRun, 0);
    for (int r = 1; r <= MaxRaces; ++r) {
        EXPECT_EQ(a.startHour[r] + a.startMinute[r] + a.startSecond[r], 0);
        EXPECT_EQ(a.raceMiles[r], 0.0);
        EXPECT_EQ(a.raceCoefficient[r], "    ");
        EXPECT_EQ(a.raceDate[r], std::string(10, ' '));
    }
    EXPECT_EQ(a.groupPointsSource, 1);
    EXPECT_EQ(a.penaltyMode, "1");
    EXPECT_EQ(a.raw[450], 'h');
    EXPECT_EQ(buffer.encode(), a.raw) << "the working header holds what was written";

    const std::vector<std::string> names{"ALFA", "TOLTA", "BETA"};
    const std::vector<std::string> keys{makeBoatKey("ITA", "101"), makeBoatKey("ITA", "CANC"), makeBoatKey("FRA", "7")};
    const std::vector<std::string> ratings{"0.985 ", "1.0   ", "1.102 "};
    const std::vector<int> groups{2, 1, 9};
    const std::vector<char> tags{'x', 'z', 'y'};
    // Records 2 to 4 match entries 0 to 2 of the lists above. The reset keeps the order of the
    // records.
    for (int n = 2; n <= 4; ++n) {
        const BoatRec b = readBoatAt(path, n);
        const std::size_t k = static_cast<std::size_t>(n - 2);
        EXPECT_EQ(b.key(), keys[k]);
        EXPECT_EQ(trim(b.yachtName), names[k]);
        EXPECT_EQ(b.rating, ratings[k]);
        EXPECT_EQ(b.group, groups[k]);
        EXPECT_EQ(trim(b.skipperName), "ROSSI");
        EXPECT_EQ(trim(b.boatType), "FIRST 31");
        // Clearing must go through decode and encode of the same record. Building a fresh boat
        // from its fields would lose these bytes.
        EXPECT_EQ(b.raw.substr(458), std::string(RecordLength - 458, tags[k]));
        for (int r = 1; r <= MaxRaces; ++r) {
            EXPECT_EQ(b.finishHour[r] + b.finishMinute[r] + b.finishSecond[r] + b.finishDay[r], 0);
            EXPECT_EQ(b.raceNote[r], "   ");
            EXPECT_EQ(b.generalPoints[r], 0.0);
            EXPECT_EQ(b.groupPoints[r], 0.0);
            EXPECT_EQ(b.place[r], 0);
            EXPECT_EQ(b.penaltyPercent[r], 0);
        }
        EXPECT_EQ(b.generalTotal, 0.0);
        EXPECT_EQ(b.groupTotal, 0.0);
    }
    EXPECT_TRUE(readBoatAt(path, 5).isEndMarker());
    EXPECT_EQ(recordCountOf(path), 5);
}

TEST(ResetRaceData, MarkerAtRecord200ClearsRecords2To199) {
    TempInstall inst;
    std::vector<BoatRec> boats;
    // 198 boats fill records 2 to 199, which puts the marker exactly on the last record the
    // archive procedures look at.
    for (int k = 0; k < 198; ++k) {
        BoatRec b = makeBoat("ITA", std::to_string(k + 1), "B" + std::to_string(k));
        b.place[5] = 4;
        boats.push_back(b);
    }
    const std::string path = inst.writeArchive("F.CHS", makeHeader(), boats);
    ASSERT_TRUE(readBoatAt(path, 200).isEndMarker());
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    EventHeader h = readHeaderAt(path);
    const ArchiveWork w = resetRaceData(f, BoatCut::Cut6, h);
    ASSERT_TRUE(w.ok);
    // The marker is not counted, although record 200 itself lies within the limit.
    EXPECT_EQ(w.records, 198);
    EXPECT_EQ(readBoatAt(path, 2).place[5], 0);
    EXPECT_EQ(readBoatAt(path, 199).place[5], 0);
    // The marker is a copy of the last boat: it is not a boat and stays as written.
    EXPECT_EQ(readBoatAt(path, 200).place[5], 4);
}

namespace {
// A file whose contents can be read but no longer written.
struct SealedFile {
    int fd = -1;
    // Stays empty unless every step of the constructor succeeded, so an empty path is the sign of
    // a failed setup.
    std::string path;
    explicit SealedFile(const QByteArray& bytes) {
        // Without the flag that allows sealing, the seals below would be refused. Seals also hold
        // for a process running as root, which file permissions would not.
        fd = memfd_create("sealed", MFD_ALLOW_SEALING);
        if (fd < 0) return;
        if (::write(fd, bytes.data(), static_cast<std::size_t>(bytes.size())) != bytes.size()) return;
        // Added after the contents are in place, since from here on writing, growing and shrinking
        // all fail.
        if (fcntl(fd, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK) != 0) return;
        // The memory file has no name on disk. This path lets RecordFile open it like any other
        // file, as long as fd stays open.
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    ~SealedFile() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

TEST(SortWrites, AFailedWriteIsReported) {
    TempInstall inst;
    // Both boats are out of order by key (2 before 1) and by rating (0.9 before 1.1), so each sort
    // has something to write and meets the seal.
    const std::string src = inst.writeArchive(
        "W.CHS", makeHeader(), {makeBoat("ITA", "2", "B", "0.9"), makeBoat("ITA", "1", "A", "1.1")});
    SealedFile sealed(fileBytes(src));
    ASSERT_FALSE(sealed.path.empty());
    for (int what = 0; what < 3; ++what) {
        RecordFile f;
        ASSERT_TRUE(f.open(sealed.path, RecordLength));
        // Taken from the ordinary file with the same contents; it is needed for the reset only.
        EventHeader h = readHeaderAt(src);
        const ArchiveWork w = what == 0   ? sortByKey(f, BoatCut::Cut6)
                              : what == 1 ? sortByRating(f, BoatCut::Cut6)
                                          : resetRaceData(f, BoatCut::Cut6, h);
        EXPECT_FALSE(w.ok) << what;
        // The reset writes the header first and fails at record 1. The sorts do not write the
        // header, so record 2 is the first that fails.
        EXPECT_EQ(w.failedRecord, what == 2 ? 1 : 2) << what;
        EXPECT_FALSE(w.error.empty()) << what;
        EXPECT_EQ(w.written, 0) << what;
    }
}

TEST(SortWrites, AWriteFailingHalfWayPutsBackWhatWasMoved) {
    // C, B, A sort to A, B, C: records 2 and 4 change; record 4 cannot be written.
    TempInstall inst;
    const std::string path = inst.writeArchive(
        "H.CHS", makeHeader(),
        {makeBoat("ITA", "3", "C", "0.9"), makeBoat("ITA", "2", "B", "1.0"), makeBoat("ITA", "1", "A", "1.1")});
    const QByteArray before = fileBytes(path);
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    // Declared outside the block so that the result outlives the size limit, which must be lifted
    // before the checks.
    ArchiveWork w;
    {
        // Three records fit below the limit. Record 2 can be written, record 4 would end beyond
        // it, and B in record 3 does not move.
        FileSizeLimit limit(3 * RecordLength);
        ASSERT_TRUE(limit.ok);
        w = sortByKey(f, BoatCut::Cut6);
    }
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.failedRecord, 4);
    EXPECT_FALSE(w.error.empty());
    // Record 2 was written and then put back, so it does not count: written tells what remains
    // changed in the file.
    EXPECT_EQ(w.written, 0);
    EXPECT_EQ(fileBytes(path), before);
}

TEST(SortWrites, AnUnreadableBoatListIsNotTouched) {
    // A pipe cannot be read at a position: every record read fails.
    int fds[2];
    // ASSERT_EQ stops the test here on failure, because the descriptors would have no valid value
    // to build a path from.
    ASSERT_EQ(::pipe(fds), 0);
    const std::string path = "/proc/self/fd/" + std::to_string(fds[1]);
    for (int what = 0; what < 3; ++what) {
        RecordFile f;
        ASSERT_TRUE(f.open(path, RecordLength));
        // Built in memory, as the pipe holds no header to read.
        EventHeader h = makeHeader();
        const ArchiveWork w = what == 0   ? sortByKey(f, BoatCut::Cut6)
                              : what == 1 ? sortByRating(f, BoatCut::Cut6)
                                          : resetRaceData(f, BoatCut::Cut6, h);
        EXPECT_FALSE(w.ok) << what;
        // Even the reset reports record 2 and not the header's record 1. The boats are read before
        // anything is written, so an unreadable list leaves the header as it was too.
        EXPECT_EQ(w.failedRecord, 2) << what;
        EXPECT_FALSE(w.error.empty()) << what;
        EXPECT_EQ(w.written, 0) << what;
    }
    ::close(fds[0]);
    ::close(fds[1]);
}
