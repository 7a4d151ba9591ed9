// A race office's way through a race: arrivals typed, the jury's decision
// entered, the race classified on paper and as its web file.
#include <QTemporaryDir>

#include "arrivals_fixture.h"
#include "ranking_fixture.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// Reads record 1, changes one field and encodes the whole header back, so the other header fields
// keep their values. A failed ASSERT here leaves only this helper; the calling test runs on.
void setPenaltyMode(const std::string& path, const char* mode) {
    EventHeader h = readHeaderAt(path);
    h.penaltyMode = mode;
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    ASSERT_TRUE(f.write(1, h.encode()));
}

// Race 1 from 10:00:00: ITA 1 at 11:00:00, ITA 2 at 11:10:00, ITA 3 at
// 11:20:00, all in group 0 with rating 1.
void enterRace(ArrivalsRun& run) {
    run.openNewRace("1");
    run.enter("ITA", "1", "11", "0", "0");
    run.enter("ITA", "2", "11", "10", "0");
    run.enter("ITA", "3", "11", "20", "0");
    // An empty message list shows that the three arrivals were taken without complaint; if one was
    // not, the last message is printed with the failure.
    ASSERT_TRUE(run.prog->platform.messages.empty()) << run.prog->platform.lastMessage().toStdString();
    run.prog->app().windows().find("Form8")->close();
    HandicapProgram::settle();
}

// The mode must be set before Form11 confirms the race. The result is read from the current
// folder, so the caller needs a CurrentFolder in place first.
QByteArray classifyWeb(ArrivalsRun& run, int mode, const char* file) {
    run.prog->state().RankingMode = mode;
    run.prog->app().showWindow("Form11");
    run.prog->setText("Form11", "TXTNUM", "1");
    run.prog->click("Form11", "OK111");
    HandicapProgram::runPending();
    return fileBytes((QDir::currentPath() + "/" + file).toStdString());
}

}  // namespace

TEST(JuryToClassification, PercentagePenaltyMovesTheBoatDown) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    ArrivalsRun run(boatsOf({{"ITA", "1"}, {"ITA", "2"}, {"ITA", "3"}}));
    ASSERT_TRUE(run.started);
    // With this mode Label8 opens Form24; the other test leaves the header as created and gets
    // Form14 from the same label.
    setPenaltyMode(run.path, "1");
    enterRace(run);

    // 20 % of ITA 1's hour: 1:12:00, now behind ITA 2.
    run.prog->click("Form1", "Label8");
    ASSERT_NE(run.prog->window("Form24"), nullptr);
    run.prog->setText("Form24", "TXTNUMCOR", "1");
    run.prog->setText("Form24", "TXTPERCENT", "20");
    run.prog->setText("Form24", "TXTNRC", "1");
    run.prog->click("Form24", "OK141");
    EXPECT_TRUE(run.prog->platform.messages.empty()) << run.prog->platform.lastMessage().toStdString();
    // The header is record 1, so ITA 1 is record 2. The twelve minutes are added to the stored
    // arrival itself: 11:00:00 becomes 11:12:00.
    EXPECT_EQ(run.boat(2).finishMinute[1], 12);

    run.prog->click("Form1", "Label4");
    run.prog->setText("Form11", "TXTNUM", "1");
    run.prog->click("Form11", "OK111");
    HandicapProgram::runPending();
    ASSERT_EQ(run.prog->platform.printerDevice.jobs.size(), 1u);
    // Elapsed times are now 1:10:00, 1:12:00 and 1:20:00, so ITA 2 in record 3 scores 0 and ITA 1
    // in record 2 scores 3.
    EXPECT_EQ(run.boat(3).generalPoints[1], 0);  // ITA 2 first (Olympic)
    EXPECT_EQ(run.boat(2).generalPoints[1], 3);
    EXPECT_EQ(run.boat(2).place[1], 0);  // places are not written in this mode

    const QList<QByteArray> lines = classifyWeb(run, 11, "webcl1.txt").split('\n');
    const auto row = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith(" 2 "); });
    ASSERT_NE(row, lines.end());
    EXPECT_TRUE(row->startsWith(" 2   ITA 1 "));
    // Splitting at the line feed leaves the carriage return on the row, so the penalty must be the
    // last text before the line end.
    EXPECT_EQ(row->mid(134), "20%\r");
    // By groups, points inside the group.
    EXPECT_TRUE(classifyWeb(run, 12, "webclc1.txt").contains("20  %"));
    EXPECT_EQ(run.boat(2).groupPoints[1], 3);
}

TEST(JuryToClassification, RedressByPlaceLeadsTheGroup) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    ArrivalsRun run(boatsOf({{"ITA", "1"}, {"ITA", "2"}, {"ITA", "3"}}));
    ASSERT_TRUE(run.started);
    enterRace(run);

    run.prog->click("Form1", "Label8");
    ASSERT_NE(run.prog->window("Form14"), nullptr);
    run.prog->click("Form14", "Option2");
    run.prog->setText("Form14", "TXTNUMCOR", "3");
    run.prog->setText("Form14", "TXTPOSG", "1");
    run.prog->setText("Form14", "TXTNRC", "1");
    run.prog->click("Form14", "OK141");
    EXPECT_TRUE(run.prog->platform.messages.empty()) << run.prog->platform.lastMessage().toStdString();

    // The general classification, then by groups with the general points.
    classifyWeb(run, 11, "webcl1.txt");
    // ITA 3 is last on time, 1:20:00 against 1:00:00 for ITA 1; place 1 and 0 points come from the
    // jury's entry alone.
    EXPECT_EQ(run.boat(4).place[1], 1);
    EXPECT_EQ(run.boat(4).generalPoints[1], 0);
    // Read again after the classification, so that writing record 1 back keeps whatever the
    // program has stored there since.
    EventHeader h = readHeaderAt(run.path);
    h.groupPointsSource = 1;
    {
        RecordFile f;
        ASSERT_TRUE(f.open(run.path, RecordLength));
        ASSERT_TRUE(f.write(1, h.encode()));
    }
    run.prog->click("Form1", "Label5");
    run.prog->setText("Form11", "TXTNUM", "1");
    run.prog->click("Form11", "OK111");
    HandicapProgram::runPending();
    ASSERT_EQ(run.prog->platform.printerDevice.jobs.size(), 1u);
    // With source 1 the group points equal the general ones, checked for each of the three boats.
    for (int rec : {2, 3, 4}) EXPECT_EQ(run.boat(rec).groupPoints[1], run.boat(rec).generalPoints[1]) << rec;
    EXPECT_EQ(run.boat(4).raceNote[1], "RIP");
    EXPECT_EQ(run.boat(4).place[1], 1);
}
