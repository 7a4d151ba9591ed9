// The race classification by groups, both schemes: the computation, the
// report and what it stores.
#include <QFile>
#include <QTemporaryDir>

#include "handicap/ranking/group_ranking.h"
#include "ranking_fixture.h"

using namespace ranking_fixture;
using handicap::GroupScheme;

namespace {

// Group 0: BETA 1:00 ahead of ALFA 1:30:00 and a DNF; group 1 empty;
// group 2: DORA, as fast as ALFA, and EOLO; FARO of group 12, the fastest.
// Every boat carries general points from an earlier run.
std::vector<BoatRec> groupsBoats(BoatCut cut = BoatCut::Cut6) {
    // One rating for the whole fleet, chosen per build so that corrected time equals elapsed time
    // in both. The order then follows the finish times alone, and groupsRows can serve either
    // build.
    const std::string one = cut == BoatCut::Cut6 ? "1.000" : "426";
    BoatRec alfa = boat("ITA", "1", "ALFA", "ROSSI", 0, one, cut);
    finish(alfa, 3, 12, 0, 0);
    // ALFA and DORA hold the same general points although ALFA is second in its group and DORA
    // first in hers. Points computed inside the group would be 3.0 and 0.0, so the printed figure
    // tells which scheme was used.
    alfa.generalPoints[3] = 5.7;
    BoatRec beta = boat("ITA", "2", "BETA", "BIANCHI", 0, one, cut);
    finish(beta, 3, 11, 30, 0);
    beta.generalPoints[3] = 0;
    BoatRec circe = boat("FRA", "3", "CIRCE", "DUPONT", 0, one, cut);
    finish(circe, 3, 0, 0, 0, "DNF");
    circe.generalPoints[3] = 13;
    BoatRec dora = boat("ITA", "4", "DORA", "VERDI", 2, one, cut);
    finish(dora, 3, 12, 0, 0);
    dora.generalPoints[3] = 5.7;
    BoatRec eolo = boat("ITA", "5", "EOLO", "NERI", 2, one, cut);
    finish(eolo, 3, 12, 30, 0);
    eolo.generalPoints[3] = 10;
    BoatRec faro = boat("ITA", "6", "FARO", "GIALLI", 12, one, cut);
    finish(faro, 3, 11, 0, 0);
    faro.generalPoints[3] = 0;
    // FARO already has a place, so a run that cleared or renumbered it would change record 7.
    faro.place[3] = 1;
    return {alfa, beta, circe, dora, eolo, faro};
}

std::vector<std::string> fileHead(const std::string& title, int rule) {
    // The start at 10 30 0 is what the elapsed times in the rows are counted from: BETA, in at
    // 11:30:00, has 1-0-0. The two rules enclose the column captions and share the width passed
    // in; the last, empty string is the blank line before the first group.
    return {
        std::string(27, ' ') + title,
        "                           REGATA  N. 3          DEL  15/05/2026",
        "   COPPA DEL GOLFO                                         1^  MANCHE",
        std::string(115, ' ') + "MIGLIA:   12.5",
        "   Elaborazione del  17-05-26   alle ore  14:05" + std::string(68, ' ') + "PARTENZA: 10 30 0",
        std::string(static_cast<std::size_t>(rule), '='),
        "     N.Vel         Gr.  Nome Yacht                      Skipper                          T.Reale         "
        "T.Comp           Punti       Pen.Rip.",
        std::string(static_cast<std::size_t>(rule), '='),
        "",
    };
}

// The rows of the fixture with the points each scheme shows.
std::vector<std::string> groupsRows(const std::vector<BoatRec>& b, GroupScheme scheme) {
    const bool inside = scheme == GroupScheme::InsideGroup;
    // Numbering restarts at 1 in each group, and each group ends with a short rule and an empty
    // line. The empty group 1 leaves no block of its own, and FARO does not appear at all. A DNF
    // has no times, so CIRCE gets the short row but still takes a number.
    return {
        fullRow(1, b[1], "1-0-0", "1-0-0", "0.0", "   "),
        fullRow(2, b[0], "1-30-0", "1-30-0", inside ? "3.0" : "5.7", "   "),
        shortRow(3, b[2], "DNF", inside ? "10.0" : "13.0"),
        std::string(27, '-'),
        "",
        fullRow(1, b[3], "1-30-0", "1-30-0", inside ? "0.0" : "5.7", "   "),
        fullRow(2, b[4], "2-0-0", "2-0-0", inside ? "3.0" : "10.0", "   "),
        std::string(27, '-'),
        "",
    };
}

}  // namespace

// The header field groupPointsSource selects the scheme: 2 computes points inside the group, 1
// takes over the general points. The whole web file is compared, then the stored records, because
// a run both reports and writes back to the archive.
TEST(GroupRanking, GoldenWebFileOfEachScheme) {
    struct Case {
        int source;
        GroupScheme scheme;
    } cases[] = {{2, GroupScheme::InsideGroup}, {1, GroupScheme::GeneralPoints}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        QTemporaryDir cwd;
        // The web file is created under a bare name in the current folder, so each case works in a
        // temporary one.
        CurrentFolder here(cwd.path());
        EventHeader h = raceThreeHeader();
        h.groupPointsSource = static_cast<std::int16_t>(c.source);
        const std::vector<BoatRec> boats = groupsBoats();
        RaceRun run(h, boats);
        // FARO is the sixth boat, and with the header in record 1 that makes record 7. The raw
        // bytes are kept because not even an unchanged rewrite in another form would be
        // acceptable.
        const QByteArray faroBefore = QByteArray::fromStdString(readRecord(run.path, 7));
        int chained = 0;
        // Stands in for the next step of a chain of web files. It has to be called exactly once
        // after a good run.
        run.prog.state().FileWebSeguente = [&] { ++chained; };
        // The first argument picks the output, 12 for the web file and 2 for paper; the second is
        // the race number, which also ends the file name webclc3.txt.
        run.classify(12, 3);
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(chained, 1);
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());

        std::vector<std::string> golden = fileHead("CLASSIFICA  I R C   TIME/TIME", 142);
        const auto rows = groupsRows(boats, c.scheme);
        golden.insert(golden.end(), rows.begin(), rows.end());
        EXPECT_EQ(fileBytes((cwd.path() + "/webclc3.txt").toStdString()), crlf(golden));

        // Places inside the group; the points shown are the group points.
        const bool inside = c.scheme == GroupScheme::InsideGroup;
        // Under GeneralPoints the stored general points are copied into the group points, so
        // record 2 gets 5.7 instead of 3. The general points themselves keep their value under
        // both schemes, and the DNF in record 4 is still given place 3.
        struct Stored {
            int rec;
            int place;
            double groupPoints;
            double generalPoints;
        } stored[] = {{2, 2, inside ? 3 : 5.7, 5.7}, {3, 1, 0, 0},  {4, 3, inside ? 10.0 : 13.0, 13},
                      {5, 1, inside ? 0 : 5.7, 5.7}, {6, 2, inside ? 3.0 : 10.0, 10}};
        for (const Stored& s : stored) {
            SCOPED_TRACE(s.rec);
            const BoatRec b = run.boatAt(s.rec);
            EXPECT_EQ(b.place[3], s.place);
            EXPECT_EQ(b.groupPoints[3], s.groupPoints);
            EXPECT_EQ(b.generalPoints[3], s.generalPoints);
        }
        // Group 12 is not listed and not written.
        EXPECT_EQ(QByteArray::fromStdString(readRecord(run.path, 7)), faroBefore);
    }
}

TEST(GroupRanking, PaperReportAndTheDistanceRule) {
    struct Case {
        const Profile* profile;
        int source;
        // Only time on distance with points inside the group uses the wider rule of 156
        // characters; the other three combinations use 142.
        int rule;
    } cases[] = {{&Profile::timeOnTime(), 2, 142},
                 {&Profile::timeOnTime(), 1, 142},
                 {&Profile::timeOnDistance(), 2, 156},
                 {&Profile::timeOnDistance(), 1, 142}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rule) + " " + std::to_string(c.source));
        EventHeader h = raceThreeHeader();
        h.groupPointsSource = static_cast<std::int16_t>(c.source);
        const std::vector<BoatRec> boats = groupsBoats(c.profile->cut);
        RaceRun run(h, boats, *c.profile);
        run.prog.state().PrintFont.size = 7;
        run.classify(2, 3);
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        auto& jobs = run.prog.platform.printerDevice.jobs;
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(jobs[0].ended);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const auto lines = paperLines(jobs[0].pages[0]);
        // The paper title has two blanks before TIME and is indented by 15, while the web file has
        // three blanks and an indent of 27, so the two texts cannot share one constant.
        const std::string title = c.profile->isTimeOnDistance() ? "CLASSIFICA  I R C  TIME/DISTANCE"
                                                                : "CLASSIFICA  I R C  TIME/TIME";
        EXPECT_EQ(lines[0].text, std::string(15, ' ') + title);
        // On paper the group rule has no empty line after it.
        std::vector<std::string> rows =
            groupsRows(boats, c.source == 2 ? GroupScheme::InsideGroup : GroupScheme::GeneralPoints);
        rows.erase(std::remove(rows.begin(), rows.end(), std::string()), rows.end());
        EXPECT_EQ(rowsAfterColumnBlock(jobs[0].pages[0], c.rule), rows);
        // The last line is printed at size 5 whatever the rows use; PrintFont was set to 7 above.
        EXPECT_EQ(lines.back().size, 5);
        EXPECT_EQ(run.prog.window("Form11"), nullptr);
        EXPECT_EQ(run.prog.window("Form12"), nullptr);

        // The file has the same rules.
        QTemporaryDir cwd;
        CurrentFolder here(cwd.path());
        // A second run in the same program, now to the web file, on records that already carry the
        // results of the paper run.
        run.classify(12, 3);
        HandicapProgram::runPending();
        const QList<QByteArray> file = fileBytes((cwd.path() + "/webclc3.txt").toStdString()).split('\n');
        // Splitting at the line feed leaves the carriage return on each line, so it belongs to the
        // text looked for. Two matches are the rules above and below the column captions.
        EXPECT_EQ(file.count(QByteArray(c.rule, '=') + "\r"), 2);
    }
}

TEST(GroupRanking, ThirtyBoatsInThreeGroupsFitOnePage) {
    std::vector<BoatRec> boats;
    for (int i = 0; i < 30; ++i) {
        // i % 3 deals the boats out in turn, ten to each group, and the minute i gives every boat
        // its own time, so no tie disturbs the count.
        BoatRec b = boat("ITA", std::to_string(i + 1), "Y", "S", i % 3, "1.000");
        finish(b, 3, 11, i, 0);
        boats.push_back(b);
    }
    RaceRun run(raceThreeHeader(), boats);
    run.prog.state().PrintFont.size = 7;
    run.classify(2, 3);
    HandicapProgram::runPending();
    auto& jobs = run.prog.platform.printerDevice.jobs;
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto rows = rowsAfterColumnBlock(jobs[0].pages[0]);
    EXPECT_EQ(rows.size(), 33u);  // 30 rows and 3 rules
    EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string(27, '-')), 3);
}

TEST(GroupRanking, HighPointCountsBelongToTheGroup) {
    // Group 0: a finisher, a DNF, a DSQ. Group 1: a finisher, a DNF, a boat
    // noted DNC and one with nothing entered (a DNC too).
    BoatRec a = boat("ITA", "1", "A", "S", 0, "1.000");
    finish(a, 3, 11, 0, 0);
    BoatRec b = boat("ITA", "2", "B", "S", 0, "1.000");
    finish(b, 3, 0, 0, 0, "DNF");
    BoatRec c = boat("ITA", "3", "C", "S", 0, "1.000");
    finish(c, 3, 0, 0, 0, "DSQ");
    BoatRec d = boat("ITA", "4", "D", "S", 1, "1.000");
    finish(d, 3, 11, 0, 0);
    BoatRec e = boat("ITA", "5", "E", "S", 1, "1.000");
    finish(e, 3, 0, 0, 0, "DNF");
    BoatRec f = boat("ITA", "6", "F", "S", 1, "1.000");
    finish(f, 3, 0, 0, 0, "DNC");
    BoatRec g = boat("ITA", "7", "G", "S", 1, "1.000");
    const auto boats = fleet({a, b, c, d, e, f, g});
    // The results come back in the order of the fleet passed in, not in finishing order, so index
    // 3 is boat D in the checks below.
    const auto out = handicap::classifyRaceByGroups(boats, raceThreeSetup(3), GroupScheme::InsideGroup);
    // The winner of group 0 gets 3 - 1 + 1 = 3 and a quarter more, 3.25; the winner of group 1,
    // with four boats, gets 4.25. The two DNC boats count towards that four. A count over all
    // seven boats would raise both figures.
    EXPECT_EQ(out.groupPoints, (std::vector<double>{3.25, 2, 0, 4.25, 3, 1, 1}));
    // The two DNC boats of group 1 share place 3 as well as their single point.
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{1, 2, 3, 1, 2, 3, 3}));
    ASSERT_EQ(out.groups.size(), 2u);
    EXPECT_EQ(out.groups[1].back().note, "DNC");
}

TEST(GroupRanking, TiesAndJuryPlacesStayInsideTheGroup) {
    // The last of group 0 and the first of group 1 share a time.
    BoatRec a = boat("ITA", "1", "A", "S", 0, "1.000");
    finish(a, 3, 11, 0, 0);
    BoatRec b = boat("ITA", "2", "B", "S", 0, "1.000");
    finish(b, 3, 11, 30, 0);
    BoatRec c = boat("ITA", "3", "C", "S", 1, "1.000");
    finish(c, 3, 11, 30, 0);
    BoatRec d = boat("ITA", "4", "D", "S", 1, "1.000");
    finish(d, 3, 12, 0, 0);
    // B and C both need one hour and stand next to each other when the groups are listed in turn.
    // Treated as a tie they would share place and points; instead B stays second with 3 and C
    // starts its own group with 0.
    auto out = handicap::classifyRaceByGroups(fleet({a, b, c, d}), raceThreeSetup(1), GroupScheme::InsideGroup);
    EXPECT_EQ(out.places, (std::vector<std::int16_t>{1, 2, 1, 2}));
    EXPECT_EQ(out.groupPoints, (std::vector<double>{0, 3, 0, 3}));

    // "PEN" at place 5 in a group of 3 under HighPoint: 3 - 5 + 1 = -1, times
    // the coefficient; the general points scheme shows the stored ones.
    BoatRec p = boat("ITA", "5", "P", "S", 4, "1.000");
    // P has the best time of the three, so only the place entered by the jury can put it at 5.
    // That place is kept although the group has just three boats.
    finish(p, 3, 11, 0, 0, "PEN", 5);
    p.generalPoints[3] = 6.5;
    BoatRec q = boat("ITA", "6", "Q", "S", 4, "1.000");
    finish(q, 3, 11, 10, 0);
    BoatRec r = boat("ITA", "7", "R", "S", 4, "1.000");
    finish(r, 3, 11, 20, 0);
    out = handicap::classifyRaceByGroups(fleet({p, q, r}), raceThreeSetup(3, 1.5), GroupScheme::InsideGroup);
    EXPECT_EQ(out.groupPoints[0], -1.5);
    EXPECT_EQ(out.places[0], 5);
    // The stored 6.5 comes through as it is: the coefficient of 1.5 is not applied to it a second
    // time, which would give 9.75.
    out = handicap::classifyRaceByGroups(fleet({p, q, r}), raceThreeSetup(3, 1.5), GroupScheme::GeneralPoints);
    EXPECT_EQ(out.groupPoints[0], 6.5);
    EXPECT_EQ(out.places[0], 5);
}

TEST(GroupRanking, RefusedAndFailedRunsStopTheChain) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->isTimeOnDistance() ? "ondadist" : "ondatempo");
        QTemporaryDir cwd;
        CurrentFolder here(cwd.path());
        RaceRun run(raceThreeHeader(), groupsBoats(p->cut), *p);
        const QByteArray before = fileBytes(run.path);
        // Not reset between the two attempts, so the zero checked at the end covers both.
        int chained = 0;
        run.prog.state().FileWebSeguente = [&] { ++chained; };
        // An empty font name is what makes the run refuse, even though the output is a file and
        // not paper.
        run.prog.state().PrintFont.name.clear();
        run.classify(12, 3);
        HandicapProgram::runPending();
        EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{QStringLiteral("NON E' IMPOSTATO NESSUN TIPO CARATTERE")});
        EXPECT_EQ(chained, 0);
        EXPECT_EQ(fileBytes(run.path), before);
        // Both builds make this file before the check: empty and closed.
        const QString web = cwd.path() + "/webclc3.txt";
        EXPECT_TRUE(QFile::exists(web));
        EXPECT_EQ(QFileInfo(web).size(), 0);
        EXPECT_FALSE(fileHeldOpen(web));
        // The window stays open after the refusal, and the second attempt depends on it: it clicks
        // OK111 there instead of calling classify again.
        EXPECT_NE(run.prog.window("Form11"), nullptr);

        // A web file that cannot be made: its error, nothing written.
        run.prog.platform.clearMessages();
        run.prog.state().PrintFont.name = QStringLiteral("TIMES NEW ROMAN");
        QFile::remove(web);
        // A folder of the same name makes it impossible to create the file. The empty file left by
        // the first attempt has to be removed before, or mkdir would fail.
        ASSERT_TRUE(QDir(cwd.path()).mkdir(QStringLiteral("webclc3.txt")));
        run.prog.click("Form11", "OK111");
        HandicapProgram::runPending();
        ASSERT_EQ(run.prog.platform.messages.size(), 1u);
        // Only the start of the message is compared, and the count of one above makes sure no
        // second message follows it.
        EXPECT_TRUE(run.prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file")));
        EXPECT_EQ(chained, 0);
        EXPECT_EQ(fileBytes(run.path), before);
    }
}
