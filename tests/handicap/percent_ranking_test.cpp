// The race classifications of an event with penalties by percentage: the
// general one, by groups with points inside the group and by groups with
// the general points.
#include <QFile>
#include <QTemporaryDir>

#include "handicap/ranking/percent_ranking.h"
#include "ranking_fixture.h"

using namespace ranking_fixture;
using handicap::PercentScheme;

namespace {

// Penalty mode "1" is the percentage mode, and system chooses the points table. The tests here use
// systems 1, 2 and 3.
EventHeader percentHeader(int system = 1) {
    EventHeader h = raceThreeHeader(system);
    h.penaltyMode = "1";
    return h;
}

// Archive order A B C D E F; by time F B D A E C (the exchange sort puts D
// before A, their times equal). ALFA carries 10 %, DORA 5 %, BETA a "PEN"
// with place 7 that counts for nothing here. FARO is in group 12.
std::vector<BoatRec> percentBoats(BoatCut cut = BoatCut::Cut6) {
    const std::string one = cut == BoatCut::Cut6 ? "1.000" : "426";
    BoatRec alfa = boat("ITA", "1", "ALFA", "ROSSI", 0, one, cut);
    finish(alfa, 3, 12, 0, 0);
    // The percentage is only shown in the last column. The finish time already includes it, so the
    // classification must not add it again: ALFA stays level with DORA at 1-30-0 although their
    // percentages differ.
    alfa.penaltyPercent[3] = 10;
    alfa.generalPoints[3] = 5.7;
    BoatRec beta = boat("ITA", "2", "BETA", "BIANCHI", 0, one, cut);
    finish(beta, 3, 11, 30, 0, "PEN", 7);
    beta.generalPoints[3] = 3;
    BoatRec circe = boat("FRA", "3", "CIRCE", "DUPONT", 0, one, cut);
    finish(circe, 3, 0, 0, 0, "DNF");
    circe.generalPoints[3] = 13;
    BoatRec dora = boat("ITA", "4", "DORA", "VERDI", 2, one, cut);
    finish(dora, 3, 12, 0, 0);
    dora.penaltyPercent[3] = 5;
    dora.generalPoints[3] = 5.7;
    BoatRec eolo = boat("ITA", "5", "EOLO", "NERI", 2, one, cut);
    finish(eolo, 3, 12, 30, 0);
    eolo.generalPoints[3] = 10;
    BoatRec faro = boat("ITA", "6", "FARO", "GIALLI", 12, one, cut);
    finish(faro, 3, 11, 0, 0);
    faro.generalPoints[3] = 0;
    return {alfa, beta, circe, dora, eolo, faro};
}

// The column heading between two rules, followed by an empty line. Only the length of the rules
// varies, by variant and build.
std::vector<std::string> columnBlock(int rule) {
    return {std::string(static_cast<std::size_t>(rule), '='),
            "     N.Vel         Gr.  Nome Yacht                      Skipper                          T.Reale         "
            "T.Comp           Punti       Penal.",
            std::string(static_cast<std::size_t>(rule), '='), ""};
}

// Joins the parts of an expected page. The first operand is a copy, so the part passed in stays as
// it was. The callers name the vector type because a bare braced list cannot stand beside a plus
// sign.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kEvent = "   COPPA DEL GOLFO                                         1^  MANCHE";

// One list of the whole fleet, with FARO of group 12 in it. DORA and ALFA share place 3 and its
// 5.7 points, and the next boat is fifth, not fourth. CIRCE has no time and comes last with her
// code.
std::vector<std::string> goldenGeneral(const std::vector<BoatRec>& b) {
    return std::vector<std::string>{
               std::string(27, ' ') + "CLASSIFICA  I R C   TIME/TIME",
               placed({{28, "REGATA  N. 3"}, {50, "DEL  15/05/2026"}}),
               kEvent,
               placed({{116, "MIGLIA:   12.5"}}),
           } +
           columnBlock(137) +
           std::vector<std::string>{
               fullRow(1, b[5], "0-30-0", "0-30-0", "0.0", ""),
               fullRow(2, b[1], "1-0-0", "1-0-0", "3.0", ""),
               fullRow(3, b[3], "1-30-0", "1-30-0", "5.7", "5%"),
               fullRow(3, b[0], "1-30-0", "1-30-0", "5.7", "10%"),
               fullRow(5, b[4], "2-0-0", "2-0-0", "10.0", ""),
               shortRow(6, b[2], "DNF", "13.0"),
           };
}

// Groups 0 and 2 each start again from place 1 and 0 points, and FARO does not appear. ALFA gets
// 3.0 here against 5.7 in the general list, being second of her group.
std::vector<std::string> goldenInside(const std::vector<BoatRec>& b) {
    // The percent sign stands in a fixed column, so 10 gives two spaces before it and 5 gives
    // three.
    auto pct = [](const std::string& digits) { return placed({{1, digits}, {5, "%"}}); };
    return std::vector<std::string>{
               std::string(24, ' ') + "CLASSIFICA  I R C  TIME/TIME",
               placed({{25, "REGATA  N. 3"}, {40, "Del  15/05/2026"}}),
               kEvent,
               placed({{105, "MIGLIA:   12.5"}}),
           } +
           columnBlock(139) +
           std::vector<std::string>{
               fullRow(1, b[1], "1-0-0", "1-0-0", "0.0", ""),
               fullRow(2, b[0], "1-30-0", "1-30-0", "3.0", pct("10")),
               shortRow(3, b[2], "DNF", "10.0"),
               std::string(37, '-'),
               "",
               fullRow(1, b[3], "1-30-0", "1-30-0", "0.0", pct("5")),
               fullRow(2, b[4], "2-0-0", "2-0-0", "3.0", ""),
               std::string(37, '-'),
               "",
           };
}

// Places count inside the group while the points are those of the general classification. BETA is
// first of group 0 and still carries 3.0, because FARO was faster in the fleet.
std::vector<std::string> goldenGeneralPoints(const std::vector<BoatRec>& b) {
    return std::vector<std::string>{
               std::string(25, ' ') + "CLASSIFICA IRC TIME/TIME",
               std::string(25, ' ') + "REGATA  N. 3  Del 15/05/2026",
               "",
               kEvent,
               placed({{100, "MIGLIA:   12.5"}}),
           } +
           columnBlock(137) +
           std::vector<std::string>{
               fullRow(1, b[1], "1-0-0", "1-0-0", "3.0", ""),
               fullRow(2, b[0], "1-30-0", "1-30-0", "5.7", "10 %"),
               shortRow(3, b[2], "DNF", "13.0"),
               std::string(27, '-'),
               "",
               fullRow(1, b[3], "1-30-0", "1-30-0", "5.7", "5 %"),
               fullRow(2, b[4], "2-0-0", "2-0-0", "10.0", ""),
               std::string(27, '-'),
               "",
           };
}

// The three classifications. Modes 11 and 12 write a web file; ten less gives the printed form.
// Inside and general points share mode 12 and differ only by the source of the points in the
// header.
struct Variant {
    const char* name;
    int mode;         // web mode
    int groupSource;  // 2: inside the group, 1: general points (both builds)
    std::string file;
};
const Variant kGeneral{"general", 11, 2, "webcl3.txt"};
const Variant kInside{"inside", 12, 2, "webclc3.txt"};
// The file name is the same as for kInside, so runs of the two need separate folders, or one
// result could be taken for the other.
const Variant kGeneralPoints{"general points", 12, 1, "webclc3.txt"};

EventHeader headerFor(const Variant& v, int system = 1) {
    EventHeader h = percentHeader(system);
    h.groupPointsSource = static_cast<std::int16_t>(v.groupSource);
    return h;
}

// Flattens the lists into sail numbers in printed order. A row holds the index of its boat in the
// scanned fleet, not the boat itself.
std::vector<std::string> names(const handicap::PercentClassification& c, const std::vector<ScannedBoat>& boats) {
    std::vector<std::string> out;
    for (const auto& list : c.lists)
        for (const auto& row : list) out.push_back(trim(boats[row.boat].rec.sailNumber));
    return out;
}

}  // namespace

TEST(PercentRanking, GoldenWebFiles) {
    const std::vector<BoatRec> boats = percentBoats();
    struct Case {
        Variant v;
        std::vector<std::string> golden;
        // Points stored per record 2..7, into generalPoints (general) or groupPoints.
        std::vector<double> points;
    } cases[] = {
        {kGeneral, goldenGeneral(boats), {5.7, 3, 13, 5.7, 10, 0}},
        {kInside, goldenInside(boats), {3, 0, 10, 0, 3, 0}},
        {kGeneralPoints, goldenGeneralPoints(boats), {5.7, 3, 13, 5.7, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.name);
        QTemporaryDir cwd;
        // The web file is made under a bare name in the current folder, so the folder is changed
        // before the run.
        CurrentFolder here(cwd.path());
        std::vector<BoatRec> preset = boats;
        // The value 77 matches no expected result. Where it survives, the run did not write group
        // points; where it is gone, it did.
        for (BoatRec& b : preset) b.groupPoints[3] = 77;  // stale
        RaceRun run(headerFor(c.v), preset);
        const QByteArray faroBefore = QByteArray::fromStdString(readRecord(run.path, 7));
        int chained = 0;
        // Counts the calls to the next step of the web chain. A run that succeeds must make one
        // call.
        run.prog.state().FileWebSeguente = [&] { ++chained; };
        run.classify(c.v.mode, 3);
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(chained, 1);
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        EXPECT_EQ(fileBytes((cwd.path() + "/" + QString::fromStdString(c.v.file)).toStdString()), crlf(c.golden));
        EXPECT_EQ(run.prog.window("Form11"), nullptr);
        EXPECT_EQ(run.prog.window("Form12"), nullptr);

        const bool general = c.v.mode == 11;
        for (int rec = 2; rec <= 7; ++rec) {
            SCOPED_TRACE(rec);
            const BoatRec after = run.boatAt(rec);
            const BoatRec& before = preset[rec - 2];
            // place[r] is never written: BETA keeps the 7 of its "PEN".
            EXPECT_EQ(after.place[3], before.place[3]);
            if (rec == 7 && !general) continue;  // group 12, checked below
            // The general variant stores into generalPoints and both group variants into
            // groupPoints; the next check shows that the other field is left alone. With general
            // points, the value is copied across, so ALFA has 5.7 in both fields.
            EXPECT_EQ(general ? after.generalPoints[3] : after.groupPoints[3], c.points[rec - 2]);
            EXPECT_EQ(general ? after.groupPoints[3] : after.generalPoints[3],
                      general ? before.groupPoints[3] : before.generalPoints[3]);
        }
        if (!general) {
            // FARO is outside the printed groups, so the whole record must stay as it was, with
            // the 77 still in it. The 0 given for record 7 in those two cases is not compared.
            EXPECT_EQ(QByteArray::fromStdString(readRecord(run.path, 7)), faroBefore);
        }
    }
}

TEST(PercentRanking, TimeOnDistanceTitleBlock) {
    const Profile& p = Profile::timeOnDistance();
    // All three variants share one title block in this build, unlike the other build, where each
    // has its own.
    for (const Variant& v : {kGeneral, kInside, kGeneralPoints}) {
        SCOPED_TRACE(v.name);
        QTemporaryDir cwd;
        CurrentFolder here(cwd.path());
        RaceRun run(headerFor(v), percentBoats(p.cut), p);
        run.classify(v.mode, 3);
        HandicapProgram::runPending();
        // Splitting at the line feed leaves the carriage return at the end of each piece, so the
        // expected lines get one too.
        const QList<QByteArray> lines = fileBytes((cwd.path() + "/" + QString::fromStdString(v.file)).toStdString()).split('\n');
        const std::vector<std::string> head = {
            std::string(16, ' ') + "CLASSIFICA IRC TIME/DISTANCE",
            std::string(16, ' ') + std::string(28, '='),
            std::string(23, ' ') + "REGATA  N. 3",
            std::string(25, ' ') + "15/05/2026",
            placed({{4, "COPPA DEL GOLFO"}, {40, "1^  MANCHE"}}),
            std::string(59, ' ') + "MIGLIA:   12.5",
            placed({{4, "Elaborazione del  17-05-26   alle ore  14:05"}, {60, "PARTENZA: 10 30 0"}}),
            std::string(141, '='),
        };
        // Stops here if the file is too short, since the loop below indexes it directly.
        ASSERT_GT(lines.size(), static_cast<int>(head.size()));
        for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[static_cast<int>(i)], QByteArray::fromStdString(head[i]) + "\r") << i;
    }
}

// The spacing of the percent sign differs by variant and build, so each pair has its own text. A
// percentage of 0 must leave the column empty, not print a zero.
TEST(PercentRanking, PenaltyColumnOfEachVariantAndBuild) {
    // ALFA alone, with 10 % or none; what stands from column 135 on.
    struct Case {
        const Profile* profile;
        Variant v;
        std::string ten;
    } cases[] = {
        {&Profile::timeOnTime(), kGeneral, "10%"},      {&Profile::timeOnTime(), kInside, "10  %"},
        {&Profile::timeOnTime(), kGeneralPoints, "10 %"}, {&Profile::timeOnDistance(), kGeneral, "10 %"},
        {&Profile::timeOnDistance(), kInside, "10 %"},    {&Profile::timeOnDistance(), kGeneralPoints, "10 %"},
    };
    for (const Case& c : cases) {
        for (int pct : {10, 0}) {
            SCOPED_TRACE(std::string(c.v.name) + (c.profile->isTimeOnDistance() ? " ondadist " : " ondatempo ") +
                         std::to_string(pct));
            QTemporaryDir cwd;
            CurrentFolder here(cwd.path());
            BoatRec a = percentBoats(c.profile->cut)[0];
            a.penaltyPercent[3] = static_cast<std::int16_t>(pct);
            RaceRun run(headerFor(c.v), {a}, *c.profile);
            run.classify(c.v.mode, 3);
            HandicapProgram::runPending();
            const QList<QByteArray> lines =
                fileBytes((cwd.path() + "/" + QString::fromStdString(c.v.file)).toStdString()).split('\n');
            // The row of place 1 is the only boat row, ALFA being alone. The search is checked
            // before the iterator is used.
            const auto row = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith(" 1 "); });
            ASSERT_NE(row, lines.end());
            // The index counts from 0, so 134 is column 135. The carriage return is what remains
            // when nothing is printed there.
            EXPECT_EQ(row->mid(134).toStdString(), (pct ? c.ten : std::string()) + "\r");
        }
    }
}

TEST(PercentRanking, EqualTimesInAGroupFollowTheSortOfTheirList) {
    // A and B of group 0 share a time, C of group 1 is the fastest: the
    // fleet sorted once gives C B A, group 0 sorted alone A B.
    BoatRec a = boat("ITA", "A", "A", "S", 0, "1.000");
    finish(a, 3, 11, 0, 0);
    a.generalPoints[3] = 3;
    BoatRec b = boat("ITA", "B", "B", "S", 0, "1.000");
    finish(b, 3, 11, 0, 0);
    b.generalPoints[3] = 5.7;
    BoatRec c = boat("ITA", "C", "C", "S", 1, "1.000");
    finish(c, 3, 10, 40, 0);
    // The sort compares the first boat with each later one and swaps only for a strictly smaller
    // time. A against B: no swap. A against C: swapped, giving C B A. B against A: equal, so they
    // stay. Sorting group 0 alone never meets C and leaves A B.
    const auto boats = fleet({a, b, c});
    const auto inside = handicap::classifyPercent(boats, raceThreeSetup(1), PercentScheme::InsideGroup);
    EXPECT_EQ(names(inside, boats), (std::vector<std::string>{"A", "B", "C"}));
    const auto gp = handicap::classifyPercent(boats, raceThreeSetup(1), PercentScheme::GeneralPoints);
    // This scheme takes each group out of the fleet sorted once, hence B before A.
    EXPECT_EQ(names(gp, boats), (std::vector<std::string>{"B", "A", "C"}));
    // The tied boat takes the place and the points of the boat before it.
    EXPECT_EQ(gp.lists[0][1].place, 1);
    EXPECT_EQ(gp.lists[0][1].points, 5.7);
    // The points are in archive order, not printed order. A had 3 stored but is tied behind B and
    // takes 5.7. C has no general points set and gets 0.
    EXPECT_EQ(gp.points, (std::vector<double>{5.7, 5.7, 0}));
}

TEST(PercentRanking, HighPointGroupWithADnc) {
    std::vector<BoatRec> group;
    for (int i = 0; i < 3; ++i) {
        BoatRec b = boat("ITA", std::to_string(i + 1), "Y", "S", 4, "1.000");
        finish(b, 3, 11, 10 * i, 0);
        group.push_back(b);
    }
    BoatRec dnc = boat("ITA", "9", "Y", "S", 4, "1.000");
    finish(dnc, 3, 0, 0, 0, "DNC");
    // The coded boat goes first in the archive, so its points must be found at index 0 although it
    // ranks last.
    group.insert(group.begin(), dnc);
    BoatRec other = boat("ITA", "8", "Y", "S", 5, "1.000");  // another group: not counted
    finish(other, 3, 0, 0, 0, "DSQ");
    group.push_back(other);
    const auto out = handicap::classifyPercent(fleet(group), raceThreeSetup(3), PercentScheme::InsideGroup);
    // The DNC counts among the four boats of the group: the winner has 4.25, the next two 3 and 2,
    // and the DNC itself 1. The last 0 is the DSQ of group 5.
    EXPECT_EQ(out.points, (std::vector<double>{1, 4.25, 3, 2, 0}));
}

// The place 4 stored with the "PEN" must not matter when penalties go by percentage. The boat
// finished ten minutes before the other, so she is first with 1 point and the other second with 2.
TEST(PercentRanking, FastestPenBoatIsPlacedFirst) {
    BoatRec a = boat("ITA", "1", "A", "S", 0, "1.000");
    finish(a, 3, 11, 0, 0);
    BoatRec pen = boat("ITA", "2", "P", "S", 0, "1.000");
    finish(pen, 3, 10, 50, 0, "PEN", 4);
    const auto out = handicap::classifyPercent(fleet({a, pen}), raceThreeSetup(2), PercentScheme::General);
    ASSERT_EQ(out.lists.size(), 1u);
    EXPECT_EQ(out.lists[0][0].boat, 1);
    EXPECT_EQ(out.lists[0][0].place, 1);
    EXPECT_EQ(out.points, (std::vector<double>{2, 1}));
}

// The number of rows that fit a page depends on the title block and footer of the variant, so each
// pair has its own count.
TEST(PercentRanking, RowsPerPageAtSize10) {
    struct Case {
        const Profile* profile;
        Variant v;
        std::size_t rows;
    } cases[] = {
        {&Profile::timeOnTime(), kGeneral, 55},     {&Profile::timeOnTime(), kInside, 59},
        {&Profile::timeOnTime(), kGeneralPoints, 54}, {&Profile::timeOnDistance(), kGeneral, 59},
        {&Profile::timeOnDistance(), kInside, 57},    {&Profile::timeOnDistance(), kGeneralPoints, 57},
    };
    std::vector<BoatRec> boats;
    for (int i = 0; i < 80; ++i) {
        BoatRec b = boat("ITA", std::to_string(i + 1), "Y", "S", 0, "1.000");
        // The finishes are one second apart, so no two boats tie and the places run from 1 to 80
        // without gaps. All are in group 0, which keeps the group variants to a single list.
        finish(b, 3, 11, i / 60, i % 60);
        boats.push_back(b);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.v.name) + (c.profile->isTimeOnDistance() ? " ondadist" : " ondatempo"));
        std::vector<BoatRec> fleetOf = boats;
        for (BoatRec& b : fleetOf) b = BoatRec::decode(b.encode(BoatCut::Cut6), BoatCut::Cut6);
        // The other build has another record cut and rating form, so each boat is made anew with
        // rating 426 and the same finish.
        if (c.profile->isTimeOnDistance())
            for (BoatRec& b : fleetOf) {
                BoatRec d = boat("ITA", trim(b.sailNumber), "Y", "S", 0, "426", BoatCut::Cut5);
                finish(d, 3, b.finishHour[3], b.finishMinute[3], b.finishSecond[3]);
                b = d;
            }
        RaceRun run(headerFor(c.v), fleetOf, *c.profile);
        run.prog.state().PrintFont.size = 10;
        // Ten less than the web mode sends the same classification to the printer.
        run.classify(c.v.mode - 10, 3);
        HandicapProgram::runPending();
        auto& jobs = run.prog.platform.printerDevice.jobs;
        ASSERT_EQ(jobs.size(), 1u);
        // The length of the rule is what marks a column block in the job, so it must match the
        // variant. The name is compared as a string because two char pointers would compare by
        // address.
        const int rule = c.profile->isTimeOnDistance() ? 141 : c.v.name == std::string("inside") ? 139 : 137;
        const auto blocks = rowsByColumnBlock(jobs[0], rule);
        ASSERT_GE(blocks.size(), 2u);
        EXPECT_EQ(blocks[0].size(), c.rows);
        // The next page starts with the column block and the next boat.
        ASSERT_FALSE(blocks[1].empty());
        // After 55 rows the second page must begin with " 56 ": no boat is lost or printed twice
        // at the break.
        EXPECT_EQ(blocks[1][0].substr(0, 4), " " + std::to_string(c.rows + 1) + " ");
    }
}

// Seventy rows are more than one page holds at size 10, and coded boats are printed by a row form
// of their own. The web run must not start a printer page at that point, and no boat may be
// missing from the file.
TEST(PercentRanking, WebRunOfManyCodedBoatsNeverPrints) {
    std::vector<BoatRec> boats;
    for (int i = 0; i < 70; ++i) {
        BoatRec b = boat("ITA", std::to_string(i + 1), "Y", "S", 0, "1.000");
        finish(b, 3, 0, 0, 0, "DNF");
        boats.push_back(b);
    }
    for (const Variant& v : {kGeneral, kInside, kGeneralPoints}) {
        SCOPED_TRACE(v.name);
        QTemporaryDir cwd;
        CurrentFolder here(cwd.path());
        RaceRun run(headerFor(v), boats);
        run.prog.state().PrintFont.size = 10;
        run.classify(v.mode, 3);
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        const QByteArray bytes = fileBytes((cwd.path() + "/" + QString::fromStdString(v.file)).toStdString());
        EXPECT_EQ(bytes.count("DNF"), 70);
    }
}

TEST(PercentRanking, RefusedRunLeavesNoOpenFileAndNoChain) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        for (const Variant& v : {kGeneral, kInside, kGeneralPoints}) {
            SCOPED_TRACE(std::string(v.name) + (p->isTimeOnDistance() ? " ondadist" : " ondatempo"));
            QTemporaryDir cwd;
            CurrentFolder here(cwd.path());
            RaceRun run(headerFor(v), percentBoats(p->cut), *p);
            const QByteArray before = fileBytes(run.path);
            int chained = 0;
            run.prog.state().FileWebSeguente = [&] { ++chained; };
            // With no font name the run is refused before it stores points or calls the next step.
            // The window stays open, and the second half of the test uses it.
            run.prog.state().PrintFont.name.clear();
            run.classify(v.mode, 3);
            HandicapProgram::runPending();
            EXPECT_EQ(run.prog.platform.messageTexts(),
                      QStringList{QStringLiteral("NON E' IMPOSTATO NESSUN TIPO CARATTERE")});
            EXPECT_EQ(chained, 0);
            EXPECT_EQ(fileBytes(run.path), before);
            EXPECT_NE(run.prog.window("Form11"), nullptr);
            // ondatempo made the file before the check, ondadist makes none.
            const QString web = cwd.path() + "/" + QString::fromStdString(v.file);
            EXPECT_EQ(QFile::exists(web), !p->isTimeOnDistance());
            if (QFile::exists(web)) {
                EXPECT_EQ(QFileInfo(web).size(), 0);
                // The empty file must also be closed, or the next attempt would find it still in
                // use.
                EXPECT_FALSE(fileHeldOpen(web));
            }

            // A web file that cannot be made fails the run: no chain.
            run.prog.platform.clearMessages();
            run.prog.state().PrintFont.name = QStringLiteral("TIMES NEW ROMAN");
            // A leftover file would make the mkdir below fail, so it goes first. Where none was
            // made, the call does nothing.
            QFile::remove(web);
            // A folder under the name of the web file makes it impossible to create that file,
            // whatever the rights of the user running the test.
            ASSERT_TRUE(QDir(cwd.path()).mkdir(QString::fromStdString(v.file)));
            run.prog.click("Form11", "OK111");
            HandicapProgram::runPending();
            EXPECT_TRUE(run.prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file")));
            EXPECT_EQ(chained, 0);
            // The points must not reach the archive when the web file fails, so the records are
            // compared byte for byte again.
            EXPECT_EQ(fileBytes(run.path), before);
        }
    }
}
