// The race classification run from the race chooser: what it writes back
// into the archive, and where it stops.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "archive/text.h"
#include "handicap/ranking/classifica_regata.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Fills the data of the given race only, at the index equal to its number: start at 10:00:00, 10
// miles and the coefficient padded to its four characters.
EventHeader header(int race, int system, const std::string& coefficient = "1") {
    EventHeader h = makeHeader("COPPA DEL GOLFO", race);
    h.scoringSystem = static_cast<std::int16_t>(system);
    h.startHour[race] = 10;
    h.raceCoefficient[race] = padText(coefficient, 4);
    h.raceMiles[race] = 10;
    return h;
}

// The note is padded to three characters, so the blank default and a short note fill the field
// alike. A place is passed when the boat should enter the run with one already set, as with PEN.
BoatRec finished(const std::string& sail, int race, int h, int m, int s, const std::string& note = "   ",
                 int place = 0) {
    BoatRec b = makeBoat("ITA", sail, "YACHT " + sail);
    b.finishHour[race] = static_cast<std::int16_t>(h);
    b.finishMinute[race] = static_cast<std::int16_t>(m);
    b.finishSecond[race] = static_cast<std::int16_t>(s);
    b.raceNote[race] = padText(note, 3);
    b.place[race] = static_cast<std::int16_t>(place);
    return b;
}

// Runs the general classification of race from the main window.
void classify(HandicapProgram& prog, int race) {
    // Goes through the windows as a user would. The run continues after the click, so its results
    // may be read only once the pending calls are done.
    prog.click("Form1", "Label4");
    prog.setText("Form11", "TXTNUM", QString::number(race));
    prog.click("Form11", "OK111");
    HandicapProgram::runPending();
}

}  // namespace

TEST(ClassificaRegata, WritesOnlyTheRacePointsAndPlace) {
    const int r = 2;
    BoatRec a = finished("A", r, 11, 0, 0);
    BoatRec pen = finished("P", r, 11, 30, 0, "PEN", 1);
    BoatRec dnf = finished("N", r, 0, 0, 0, "DNF");
    // Its arrival at 10:30:00 would win the race; being deleted, it must neither take a place nor
    // be written to.
    BoatRec deleted = finished("X", r, 10, 30, 0);
    deleted.sailNumber = DeletedMarkerSail;
    // Fill every byte that no field holds, and odd values in the other fields.
    for (BoatRec* b : {&a, &pen, &dnf, &deleted}) {
        // The pattern varies from byte to byte, so bytes that are moved show up as well as bytes
        // that are cleared.
        for (int i = 458; i < RecordLength; ++i) b->raw[i] = static_cast<char>(0xA0 + i % 7);
        // The explicit length is needed because the text holds a zero byte, at which a plain
        // literal would end.
        b->spareText = std::string("\x01z\0q\xFF\x02", 6);
        b->boatType = std::string("T\0PO\xE8", 5) + "     ";
        b->generalTotal = 17.125;
        b->groupPoints[r] = 4.5;
        b->generalPoints[1] = 9.75;
        b->place[1] = 7;
        b->penaltyPercent[r] = 20;
        // Puts the odd field values into the raw record too, so that raw and fields agree before
        // the archive is written.
        b->raw = b->encode(BoatCut::Cut6);
    }
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", header(r, 2), {a, deleted, pen, dnf});
    const QByteArray before = fileBytes(path);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    classify(prog, r);
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();

    const QByteArray after = fileBytes(path);
    ASSERT_EQ(after.size(), before.size());
    // Per boat record: the 8 bytes of generalPoints[r] and 2 of place[r] may change.
    auto changeable = [r](int offset) {
        // Records count from 0 here: 0 is the header and 2 the deleted boat, neither of which may
        // change. readBoatAt below counts from 1, so boat A is rec 1 here and record 2 there.
        const int rec = offset / RecordLength, at = offset % RecordLength;
        if (rec != 1 && rec != 3 && rec != 4) return false;  // boats A, P, N
        // For race 2 these are bytes 210 to 217 and 412 to 413 of the record.
        return (at >= 202 + (r - 1) * 8 && at < 210 + (r - 1) * 8) || (at >= 410 + (r - 1) * 2 && at < 412 + (r - 1) * 2);
    };
    for (int i = 0; i < before.size(); ++i) {
        if (changeable(i)) continue;
        ASSERT_EQ(before[i], after[i]) << "byte " << i % RecordLength << " of record " << i / RecordLength + 1;
    }

    // LowPoint: A 1; P scores its place 1 and keeps it; N 3 + 1 = 4 at place 3.
    EXPECT_EQ(readBoatAt(path, 2).generalPoints[r], 1);
    EXPECT_EQ(readBoatAt(path, 2).place[r], 1);
    EXPECT_EQ(readBoatAt(path, 4).generalPoints[r], 1);
    EXPECT_EQ(readBoatAt(path, 4).place[r], 1);
    EXPECT_EQ(readBoatAt(path, 5).generalPoints[r], 4);
    EXPECT_EQ(readBoatAt(path, 5).place[r], 3);
}

TEST(ClassificaRegata, RaceWithNoBoatsWritesNothing) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", header(1, 1), {});
    // Header and end marker only: the run has to finish normally, close the chooser and leave the
    // bytes as they are.
    const QByteArray before = fileBytes(path);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    classify(prog, 1);
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(prog.window("Form11"), nullptr);
}

TEST(ClassificaRegata, ReadsRecordsUpTo200) {
    // Records 2 to 201 hold boats and no end marker: record 201 is never read.
    std::vector<BoatRec> boats;
    // Arrivals one second apart give boat n place n, so a wrong limit shows at once in the last
    // places.
    for (int i = 0; i < 200; ++i) boats.push_back(finished(std::to_string(i + 1), 1, 11, i / 60, i % 60));
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", header(1, 2), boats, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    classify(prog, 1);
    EXPECT_EQ(readBoatAt(path, 2).place[1], 1);
    // Record 200 holds the 199th boat, since record 1 is the header. The 200th boat, in record
    // 201, keeps the zeros it was written with.
    EXPECT_EQ(readBoatAt(path, 200).place[1], 199);
    EXPECT_EQ(readBoatAt(path, 200).generalPoints[1], 199);
    EXPECT_EQ(readBoatAt(path, 201).place[1], 0);
    EXPECT_EQ(readBoatAt(path, 201).generalPoints[1], 0);
}

TEST(ClassificaRegata, WriteFailureIsReportedOnceAndStopsTheRun) {
    // Every read of /dev/full gives zeros (199 boats), every write fails.
    TempInstall inst;
    // A normal archive is needed for the start; the device is opened in its place afterwards.
    inst.writeArchive("BARCHE2.CHS", header(1, 1), {});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    ASSERT_TRUE(prog.app().openArchive("/dev/full", QStringLiteral("FULL")));
    auto& s = prog.state();
    // The device holds no header, so the race data is put into the state by hand, as are the mode
    // and race otherwise set through the windows.
    s.HeaderBuffer = header(1, 1);
    s.RankingMode = 1;
    s.RankingRace = 1;
    // Shown here so that the check at the end can tell that a failed run leaves the chooser open.
    prog.app().showWindow(QStringLiteral("Form11"));
    EXPECT_FALSE(handicap::classificaRegata(prog.app()));
    HandicapProgram::runPending();
    // One message although 199 boats were waiting to be written: the run gives up at the first
    // failed write.
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n/dev/full")))
        << prog.platform.lastMessage().toStdString();
    EXPECT_TRUE(prog.platform.printerDevice.jobs.empty());
    EXPECT_NE(prog.window("Form11"), nullptr);
    EXPECT_EQ(prog.window("Form12"), nullptr);
}

TEST(ClassificaRegata, APrinterThatFailsLeavesTheArchiveUnchanged) {
    TempInstall inst;
    const std::string path = inst.writeArchive(
        "BARCHE2.CHS", header(1, 1), {makeBoat("ITA", "1", "UNO"), makeBoat("ITA", "2", "DUE")});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    const QByteArray before = fileBytes(path);
    auto& s = prog.state();
    s.HeaderBuffer = header(1, 1);
    s.RankingMode = 1;
    s.RankingRace = 1;
    // The print job fails as it begins. The archive must then be unchanged, so no points may be
    // stored before the job has started.
    prog.platform.printerDevice.failNextBegin = true;
    EXPECT_FALSE(handicap::classificaRegata(prog.app()));
    HandicapProgram::runPending();
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Errore sulla stampante")));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(prog.platform.printerDevice.jobs.empty());
    EXPECT_EQ(prog.window("Form12"), nullptr);
}

TEST(ClassificaRegata, ReadErrorStopsBeforeAnyWrite) {
    // A fifo cannot be read by position: the scan fails at record 2.
    TempInstall inst;
    inst.writeArchive("BARCHE2.CHS", header(1, 1), {});
    const std::string fifo = inst.root() + "/fifo";
    // The result is checked because the rest of the test has no meaning without the fifo.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    ASSERT_TRUE(prog.app().openArchive(fifo, QStringLiteral("FIFO")));
    auto& s = prog.state();
    s.HeaderBuffer = header(1, 1);
    s.RankingMode = 1;
    s.RankingRace = 1;
    // Called directly and not through the chooser, so that the returned false can be checked.
    EXPECT_FALSE(handicap::classificaRegata(prog.app()));
    HandicapProgram::runPending();
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n") + QString::fromStdString(fifo)));
    // A failed read stops the run with its single message, before any print job exists.
    EXPECT_TRUE(prog.platform.printerDevice.jobs.empty());
    EXPECT_EQ(prog.window("Form12"), nullptr);
}

