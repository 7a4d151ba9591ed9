// The race classification's report: on paper and as "webcl<r>.txt".
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "ranking_fixture.h"

using namespace ranking_fixture;

namespace {

// The race behind the golden rows: race 3, started at 10:30:00 over 12.5 miles, as the expected
// head of the file states.
EventHeader goldenHeader() { return raceThreeHeader(); }

// The order fixes the record numbers that the tests read back: ALBATROS is record 2, the deleted
// GONE holds record 4, DELFINO is 6 and EOLO 7. Inserting a boat here shifts them.
std::vector<BoatRec> goldenBoats() {
    BoatRec alb = boat("ITA", "101", "ALBATROS", "ROSSI", 1, "1.000");
    finish(alb, 3, 12, 0, 0);
    BoatRec bora = boat("ITA", "202", "BORA", "BIANCHI", 2, "0.950");
    finish(bora, 3, 12, 5, 0);
    BoatRec gone = boat("ITA", "9", "GONE", "X", 1, "1.000");
    finish(gone, 3, 11, 0, 0);
    // GONE's arrival at 11:00:00 would be the best of the race, so it would change the places if
    // the deleted record were counted.
    gone.sailNumber = DeletedMarkerSail;
    BoatRec circe = boat("FRA", "33", "CIRCE", "DUPONT", 1, "1.100");
    finish(circe, 3, 0, 0, 0, "DNF");
    BoatRec delfino = boat("ITA", "7", "DELFINO", "VERDI", 0, "0.900");
    // Penalised with the entered place 2. Its corrected time is the best of the race, yet it is
    // listed with that place.
    finish(delfino, 3, 11, 55, 0, "PEN", 2);
    BoatRec eolo = boat("ITA", "55", "EOLO", "", 0, "1.000");  // nothing entered for race 3
    return {alb, bora, gone, circe, delfino, eolo};
}

// Column block and rows as the file holds them (and the paper, column for column).
const std::vector<std::string> kColumnBlock = {
    std::string(142, '='),
    "     N.Vel         Gr.  Nome Yacht                      Skipper                          T.Reale         "
    "T.Comp           Punti       Pen.Rip.",
    std::string(142, '='),
    "",
};
// From the start at 10:30:00, DELFINO's 1-25-0 is 5100 s, times 0.900 gives 4590 s or 1-16-30;
// BORA's 5700 s times 0.950 gives 5415 s or 1-30-15. ALBATROS and DELFINO share place 2, so no row
// shows place 1. Blanks at the end count: rows with times keep twelve characters after the points,
// filled with blanks or the note, while the DNF and DNC rows stop at the points.
const std::vector<std::string> kGoldenRows = {
    " 2   ITA 101         1  ALBATROS                        ROSSI                            1-30-0          "
    "1-30-0           3.0            ",
    " 2   ITA 7           0  DELFINO                         VERDI                            1-25-0          "
    "1-16-30          3.0         PEN",
    " 3   ITA 202         2  BORA                            BIANCHI                          1-35-0          "
    "1-30-15          5.7            ",
    " 4   FRA 33          1  CIRCE                           DUPONT                                    DNF    "
    "                 12.0",
    " 4   ITA 55          0  EOLO                                                                      DNC    "
    "                 12.0",
};

// The head of the web file has texts of its own: its title has three blanks before TIME/TIME where
// the paper has two. The processing date and hour are fixed texts, so the run must see that same
// clock.
std::vector<std::string> goldenFile() {
    std::vector<std::string> lines = {
        "                           CLASSIFICA  I R C   TIME/TIME",
        "                           REGATA  N. 3          DEL  15/05/2026",
        "   COPPA DEL GOLFO                                         1^  MANCHE",
        std::string(115, ' ') + "MIGLIA:   12.5",
        "   Elaborazione del  17-05-26   alle ore  14:05" + std::string(68, ' ') + "PARTENZA: 10 30 0",
    };
    lines.insert(lines.end(), kColumnBlock.begin(), kColumnBlock.end());
    lines.insert(lines.end(), kGoldenRows.begin(), kGoldenRows.end());
    return lines;
}

}  // namespace

TEST(ClassificaRegataReport, GoldenWebFile) {
    QTemporaryDir cwd;
    // The web file is written to the current folder, so the test moves to a temporary one. Being
    // declared after cwd, this object is destroyed before the folder is removed.
    CurrentFolder here(cwd.path());
    RaceRun run(goldenHeader(), goldenBoats());
    bool chained = false;
    // The flag and the folder are captured by reference; they are declared before the callback is
    // set and outlive the pending calls run below.
    run.prog.state().FileWebSeguente = [&] {
        chained = true;
        // The file is complete and the chooser gone when the chain goes on.
        EXPECT_EQ(fileBytes((cwd.path() + "/webcl3.txt").toStdString()), crlf(goldenFile()));
        EXPECT_EQ(run.prog.window("Form11"), nullptr);
    };
    // Mode 11 writes the web file and mode 1 prints; the second argument is the race.
    run.classify(11, 3);
    EXPECT_FALSE(chained);  // not under the click
    HandicapProgram::runPending();
    EXPECT_TRUE(chained);
    EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
    EXPECT_EQ(fileBytes((cwd.path() + "/webcl3.txt").toStdString()), crlf(goldenFile()));
    // The web run must not print anything on the side.
    EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
    // The points and places are stored as on paper.
    EXPECT_EQ(readBoatAt(run.path, 2).place[3], 2);
    EXPECT_EQ(readBoatAt(run.path, 6).place[3], 2);  // PEN keeps its place
    // Three points for the entered place 2, the same as ALBATROS gets for its own second place.
    EXPECT_EQ(readBoatAt(run.path, 6).generalPoints[3], 3);
    EXPECT_EQ(readBoatAt(run.path, 7).place[3], 4);  // nothing entered: as DNC
    EXPECT_EQ(readBoatAt(run.path, 7).generalPoints[3], 12);
    // DNC appears in the report only; the stored note stays blank.
    EXPECT_EQ(readBoatAt(run.path, 7).raceNote[3], "   ");
}

TEST(ClassificaRegataReport, PaperReport) {
    RaceRun run(goldenHeader(), goldenBoats());
    // Small enough for 142 columns on the recording printer's paper.
    run.prog.state().PrintFont.size = 8;
    run.classify(1, 3);
    HandicapProgram::runPending();
    EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
    auto& jobs = run.prog.platform.printerDevice.jobs;
    ASSERT_EQ(jobs.size(), 1u);
    // An ended job shows that the report was finished and not left open on the printer.
    EXPECT_TRUE(jobs[0].ended);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto lines = paperLines(jobs[0].pages[0]);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, std::string(15, ' ') + "CLASSIFICA  I R C  TIME/TIME");
    // The title has its own large size, independent of the print font of 8 set above.
    EXPECT_EQ(lines[0].size, 18);
    EXPECT_EQ(lines[1].text, std::string(24, ' ') + "REGATA  N. 3");
    // Every row on a line of its own, the points before the note.
    EXPECT_EQ(rowsAfterColumnBlock(jobs[0].pages[0]), kGoldenRows);
    EXPECT_EQ(lines.back().size, 6);  // the table at the print font - 2
    EXPECT_EQ(lines.back().text, kGoldenRows.back());
    // A finished run leaves neither the chooser nor Form12 open.
    EXPECT_EQ(run.prog.window("Form11"), nullptr);
    EXPECT_EQ(run.prog.window("Form12"), nullptr);
}

TEST(ClassificaRegataReport, PagesOf49Or59Rows) {
    std::vector<BoatRec> boats;
    // With equal ratings and arrivals one second apart, from 11:00:00 to 11:03:18, the boats are
    // ranked in the order written: boat n gets place n.
    for (int i = 0; i < 199; ++i) {
        BoatRec b = boat("ITA", std::to_string(i + 1), "Y", "S", 0, "1.000");
        finish(b, 1, 11, i / 60, i % 60);
        boats.push_back(b);
    }
    EventHeader h = makeHeader("COPPA", 1);
    h.startHour[1] = 10;
    h.raceCoefficient[1] = "1   ";
    struct Case {
        double size;
        std::vector<std::size_t> rows;
    } cases[] = {{11, {49, 49, 49, 49, 3}}, {10, {59, 59, 59, 22}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        RaceRun run(h, boats);
        run.prog.state().PrintFont.size = c.size;
        run.classify(1, 1);
        HandicapProgram::runPending();
        auto& jobs = run.prog.platform.printerDevice.jobs;
        ASSERT_EQ(jobs.size(), 1u);
        std::vector<std::size_t> rows;
        // Counts boat rows only, so the title lines on the first page do not disturb the figures.
        for (const auto& page : jobs[0].pages) rows.push_back(rowsAfterColumnBlock(page).size());
        EXPECT_EQ(rows, c.rows);
        // Page 2 starts with the column block and goes on with boat 50 (or 60).
        ASSERT_GE(jobs[0].pages.size(), 2u);
        const auto second = paperLines(jobs[0].pages[1]);
        EXPECT_EQ(second[0].text, std::string(142, '='));
        const std::string firstRow = rowsAfterColumnBlock(jobs[0].pages[1]).front();
        // The blanks around the number are part of the check: place 50 must stand in its column
        // and not be the start of a longer number.
        const std::string place = c.size >= 11 ? " 50 " : " 60 ";
        EXPECT_EQ(firstRow.substr(0, place.size()), place);
    }
}

TEST(ClassificaRegataReport, NoBoatsGivesHeadersOnly) {
    // An archive without boats still gives one complete page; the run does not treat it as an
    // error.
    RaceRun run(goldenHeader(), std::vector<BoatRec>{});
    run.prog.state().PrintFont.size = 8;
    run.classify(1, 3);
    HandicapProgram::runPending();
    auto& jobs = run.prog.platform.printerDevice.jobs;
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto lines = paperLines(jobs[0].pages[0]);
    ASSERT_GE(lines.size(), 2u);
    // With no rows to follow, the page ends with the column titles and the closing line of equals
    // signs.
    EXPECT_EQ(lines[lines.size() - 2].text, kColumnBlock[1]);
    EXPECT_EQ(lines.back().text, kColumnBlock[0]);
    EXPECT_TRUE(rowsAfterColumnBlock(jobs[0].pages[0]).empty());
}

TEST(ClassificaRegataReport, NoPrintFontRefusesTheRun) {
    // The print font is required in both modes, although mode 11 prints nothing.
    for (int mode : {1, 11}) {
        SCOPED_TRACE(mode);
        QTemporaryDir cwd;
        CurrentFolder here(cwd.path());
        RaceRun run(goldenHeader(), goldenBoats());
        // Taken before the run, to show that the refusal comes before any points or places are
        // stored.
        const QByteArray before = fileBytes(run.path);
        bool chained = false;
        run.prog.state().FileWebSeguente = [&] { chained = true; };
        run.prog.state().PrintFont.name.clear();
        run.classify(mode, 3);
        HandicapProgram::runPending();
        EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{QStringLiteral("NON E' IMPOSTATO NESSUN TIPO CARATTERE")});
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        EXPECT_EQ(fileBytes(run.path), before);
        // A refused run must not start the next web file of the chain.
        EXPECT_FALSE(chained);
        // The chooser stays open with both buttons enabled, so the user can try again after
        // choosing a font.
        ASSERT_NE(run.prog.window("Form11"), nullptr);
        EXPECT_TRUE(run.prog.control<QPushButton>("Form11", "OK111")->isEnabled());
        EXPECT_TRUE(run.prog.control<QPushButton>("Form11", "OK113")->isEnabled());
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        const QString web = cwd.path() + "/webcl3.txt";
        if (mode == 11) {
            // The web file was made before the check: empty, and closed at once.
            EXPECT_TRUE(QFile::exists(web));
            EXPECT_EQ(QFileInfo(web).size(), 0);
            // A file left open here would still be held while the program goes on after the
            // refusal.
            EXPECT_FALSE(fileHeldOpen(web));
        } else {
            EXPECT_FALSE(QFile::exists(web));
        }
    }
}

TEST(ClassificaRegataReport, ChainShowingTheChooserAgainKeepsIt) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    RaceRun run(goldenHeader(), goldenBoats());
    // The callback opens the chooser again from within the end of the first run. The window it
    // shows must survive the closing of the one that started that run.
    run.prog.state().FileWebSeguente = [&] {
        run.prog.state().RankingMode = 12;
        run.prog.app().showWindow(QStringLiteral("Form11"));
    };
    run.classify(11, 3);
    HandicapProgram::runPending();
    ASSERT_NE(run.prog.window("Form11"), nullptr);
    // The title belongs to mode 12, so this is the newly shown chooser and not the one left from
    // mode 11.
    EXPECT_EQ(run.prog.window("Form11")->windowTitle(), QStringLiteral("CLASSIFICA PER GRUPPI"));
    EXPECT_TRUE(run.prog.control<QPushButton>("Form11", "OK111")->isEnabled());
}

TEST(ClassificaRegataReport, TimeOnDistanceBuild) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    const Profile& p = Profile::timeOnDistance();
    // One race from 10:00:00 over 2.5 miles with scoring 2, where the points equal the place.
    EventHeader h = makeHeader("COPPA", 1);
    h.scoringSystem = 2;
    h.startHour[1] = 10;
    h.raceMiles[1] = 2.5;
    h.raceCoefficient[1] = "1   ";
    // 17-character names, printed whole. 1000 + 426 x 2.5 - 601 x 2.5 = 562.5: 562.
    BoatRec a = boat("ITA", "1", "ABCDEFGHIJKLMNOPQ", "SKIPPER SEDICI 17", 3, "601", BoatCut::Cut5);
    finish(a, 1, 10, 16, 40);
    BoatRec b = boat("ITA", "2", "B", "S", 3, "426", BoatCut::Cut5);
    finish(b, 1, 10, 9, 0);  // 540 s, no allowance
    RaceRun run(h, std::vector<BoatRec>{a, b}, p);
    run.classify(11, 1);
    HandicapProgram::runPending();
    // The file's lines end in CR LF; splitting at LF leaves the CR on each line, hence the \r in
    // the expected texts.
    const QList<QByteArray> lines = fileBytes((cwd.path() + "/webcl1.txt").toStdString()).split('\n');
    // Five head lines and the four lines of the column block come first, so the boats are at index
    // 9 and 10.
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[0], QByteArray(27, ' ') + "CLASSIFICA  I R C   TIME/DISTANCE\r");
    EXPECT_EQ(lines[9], " 1   ITA 2           3  B                               S                                0-9-0           "
                        "0-9-0            1.0            \r");
    // 562 s is shown as 0-9-22, 22 s behind the other boat's 540 s.
    EXPECT_EQ(lines[10], " 2   ITA 1           3  ABCDEFGHIJKLMNOPQ               SKIPPER SEDICI 17                0-16-40         "
                         "0-9-22           2.0            \r");
    // The boat written first was placed second; it must be read with the Cut5 layout used to write
    // it.
    EXPECT_EQ(readBoatAt(run.path, 2, BoatCut::Cut5).place[1], 2);

    // On paper the distance title.
    run.classify(1, 1);
    HandicapProgram::runPending();
    ASSERT_EQ(run.prog.platform.printerDevice.jobs.size(), 1u);
    EXPECT_EQ(paperLines(run.prog.platform.printerDevice.jobs[0].pages[0])[0].text,
              std::string(15, ' ') + "CLASSIFICA  I R C  TIME/DISTANCE");
}
