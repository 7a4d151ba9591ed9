// The order of the list of times.
#include "handicap/arrivals/list_of_times.h"

#include "archive/text.h"
#include "arrivals_fixture.h"
#include "handicap/arrivals/form10.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using namespace ondara::handicap;

namespace {

// Race 2 rather than 1, so that code ignoring its race argument would read fields that timed()
// does not set.
constexpr int R = 2;

// Fills the arrival of race R only. The day counts from 0 for the day of the start, and a note of
// three blanks means that the boat has no code.
BoatRec timed(const std::string& sail, int h, int m, int s, int day = 0, const std::string& note = "   ") {
    BoatRec b = makeBoat("ITA", sail, "Y " + sail);
    b.finishHour[R] = static_cast<std::int16_t>(h);
    b.finishMinute[R] = static_cast<std::int16_t>(m);
    b.finishSecond[R] = static_cast<std::int16_t>(s);
    b.finishDay[R] = static_cast<std::int16_t>(day);
    b.raceNote[R] = note;
    return b;
}

// Numbers the boats as the archive does: record 1 is the header, so the first boat is record 2.
// The end marker takes the number after the last boat; three boats are 2, 3 and 4, with the marker
// at 5.
BoatScan scanOf(const std::vector<BoatRec>& boats) {
    BoatScan scan;
    int n = 2;
    for (const BoatRec& b : boats) scan.records.push_back({n++, b});
    scan.endMarkerRecNo = n;
    return scan;
}

// Runs the two steps of the list, collecting and then sorting, and reduces each key to its sail
// number. A key is the three letters of the nation followed by the padded sail number, hence the
// cut at 3 and the trim.
std::vector<std::string> sortedSails(const std::vector<BoatRec>& boats) {
    std::vector<ArrivalLine> lines = collectArrivals(scanOf(boats), R);
    sortArrivals(lines);
    std::vector<std::string> out;
    for (const ArrivalLine& l : lines) out.push_back(trim(l.key.substr(3)));
    return out;
}

}  // namespace

TEST(ListOfTimesOrder, ExchangeSortIsNotStable) {
    // Equal values are never exchanged with each other, yet 5, 5, 3 read as
    // A, B, C ends as C, B, A.
    std::vector<ArrivalLine> lines = {{"A", 2, 5}, {"B", 3, 5}, {"C", 4, 3}};
    // One exchange of A (5) with C (3) explains the result: B stays in the middle and A lands
    // behind it. A stable sort would give C, A, B and fail here.
    sortArrivals(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].key, "C");
    EXPECT_EQ(lines[1].key, "B");
    EXPECT_EQ(lines[2].key, "A");
    EXPECT_EQ(lines[0].recNo, 4);  // key and record number move together
    EXPECT_EQ(lines[2].recNo, 2);
}

TEST(ListOfTimesOrder, TimesThenPenaltyArrivalsThenCodes) {
    const std::vector<BoatRec> boats = {
        timed("DSQ", 0, 0, 0, 0, "DSQ"),  timed("DNC", 0, 0, 0, 0, "DNC"), timed("PEN", 99, 10, 0, 9, "PEN"),
        timed("LATE", 10, 0, 0, 9),       timed("DNF", 0, 0, 0, 0, "DNF"), timed("EARLY", 12, 0, 0),
        timed("RIP", 99, 5, 0, 9, "RIP"), timed("NIGHT", 0, 30, 0, 1),     timed("EVE", 23, 0, 0),
    };
    // In seconds: EARLY 43200, EVE 82800, NIGHT 86400 + 1800 = 88200, LATE 9 * 86400 + 36000 =
    // 813600, RIP 1134300 and PEN 1134600. The codes follow with 7777777, 8888888 and 9999999,
    // which are larger than these times even on day 9.
    EXPECT_EQ(sortedSails(boats), (std::vector<std::string>{"EARLY", "EVE", "NIGHT", "LATE", "RIP", "PEN", "DNF",
                                                            "DNC", "DSQ"}));
}

TEST(ListOfTimesOrder, SortValues) {
    struct Case {
        BoatRec boat;
        double value;
    };
    // The boats with DNF, DNS, DNC, DSQ and DNE carry a time of 10:00:00 on purpose: the code must
    // win over it. PEN and RIP are no such codes, so their boats are sorted by the stored time.
    const Case cases[] = {
        {timed("A", 10, 20, 30), 10 * 3600 + 20 * 60 + 30},
        {timed("A", 0, 30, 0, 1), 86400 + 1800},  // the finish day counts
        {timed("A", 99, 1, 2, 9, "PEN"), 9 * 86400 + 99 * 3600 + 62},
        {timed("A", 10, 0, 0, 0, "DNF"), 7777777},
        {timed("A", 10, 0, 0, 0, "DNS"), 7777777},
        {timed("A", 10, 0, 0, 0, "DNC"), 8888888},
        {timed("A", 10, 0, 0, 0, "DSQ"), 9999999},
        {timed("A", 10, 0, 0, 0, "DNE"), 9999999},
        {timed("A", 10, 0, 0, 0, "RIP"), 36000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(arrivalSortValue(c.boat, R), c.value) << c.boat.raceNote[R];
}

TEST(ListOfTimesOrder, DeletedBoatsAreLeftOutAndTheEndKeyIsJustABoat) {
    BoatRec gone = timed("X", 1, 0, 0);
    // Deletion is marked in the sail number; the record stays in the file and keeps its number,
    // which is why the boat after it is still record 4 below.
    gone.sailNumber = DeletedMarkerSail;
    BoatRec fin = timed("EFI", 9, 0, 0);
    // Nation FIN and sail EFI join into the very text of EndKey. The end of a list therefore has
    // to come from the count or the record numbers and not from meeting that key.
    fin.nation = "FIN";
    const std::vector<ArrivalLine> lines = collectArrivals(scanOf({timed("A", 10, 0, 0), gone, fin}), R);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].recNo, 2);
    EXPECT_EQ(lines[1].key, EndKey);
    EXPECT_EQ(lines[1].recNo, 4);
}

TEST(ListOfTimesOrder, TimeTextIsThreePlainNumbers) {
    // Numbers are written without leading zeros, so 9:05:00 reads "9 5 0". The finish day is left
    // out: the day 9 of the last case leaves no trace in its text.
    EXPECT_EQ(arrivalTimeText(timed("A", 9, 5, 0), R), "9 5 0");
    EXPECT_EQ(arrivalTimeText(timed("A", 0, 0, 0, 0, "DNC"), R), "0 0 0");
    EXPECT_EQ(arrivalTimeText(timed("A", 99, 12, 7, 9, "PEN"), R), "99 12 7");
}

// ---- Form10 ----------------------------------------------------------------

namespace {

// Boats "S1".."Sn" of nation ITA; boat i finishes race 1 at 10:00:00 + i
// seconds unless a test changes it.
std::vector<BoatRec> numbered(int n) {
    // Boat i lies in record i + 1. The largest list used here has 49 boats, so the seconds stay
    // below 60 and sail order is also time order.
    std::vector<BoatRec> out;
    for (int i = 1; i <= n; ++i) {
        BoatRec b = makeBoat("ITA", "S" + std::to_string(i), "Y");
        b.finishHour[1] = 10;
        b.finishSecond[1] = static_cast<std::int16_t>(i);
        b.raceNote[1] = "   ";
        out.push_back(b);
    }
    return out;
}

// Gives an empty list when Form10 is not open, which looks the same as a blank surface. Tests that
// expect no rows must check the window separately.
QStringList surfaceLines(ArrivalsRun& run) {
    auto* f = run.prog->app().windows().find<Form10>("Form10");
    return f ? f->surface()->lines() : QStringList();
}

// The rows of a page: the lines after the empty ones.
QStringList rowsOf(const QStringList& lines) {
    QStringList rows;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty()) rows << l;
    return rows;
}

// Counts truly empty lines only; a line of blanks would end the count, although rowsOf() drops it.
int leadingEmpty(const QStringList& lines) {
    int n = 0;
    while (n < lines.size() && lines[n].isEmpty()) ++n;
    return n;
}

// Takes the user's way through the arrivals window, whose OK83 button makes the list for the race
// typed there.
void openList(ArrivalsRun& run, const QString& race = "1") {
    run.openLaterEntry(race);
    run.prog->click("Form8", "OK83");
}

// Call it only while Form10 is open, because the button is looked up in that window.
bool avantiEnabled(ArrivalsRun& run) { return run.prog->control<QAbstractButton>("Form10", "OK101")->isEnabled(); }

}  // namespace

TEST(Form10List, RowsInOrderAtTheirColumns) {
    std::vector<BoatRec> boats = numbered(9);
    // The index counts from 0, so set(i, ...) changes boat S(i + 1) in record i + 2.
    auto set = [&](int i, int h, int m, int s, int day, const char* note) {
        BoatRec& b = boats[i];
        b.finishHour[1] = static_cast<std::int16_t>(h);
        b.finishMinute[1] = static_cast<std::int16_t>(m);
        b.finishSecond[1] = static_cast<std::int16_t>(s);
        b.finishDay[1] = static_cast<std::int16_t>(day);
        b.raceNote[1] = note;
    };
    set(0, 11, 0, 5, 0, "   ");  // S1 A: equal to S2
    set(1, 11, 0, 5, 0, "   ");  // S2 B
    set(2, 10, 59, 0, 0, "   ");  // S3 C: first
    set(3, 0, 0, 0, 0, "DNC");
    set(4, 99, 0, 0, 9, "PEN");  // penalty arrival
    set(5, 0, 30, 0, 1, "   ");  // after midnight, day 1
    set(6, 0, 0, 0, 0, "DSQ");
    set(7, 0, 0, 0, 0, "DNF");
    set(8, 23, 0, 0, 0, "   ");
    ArrivalsRun run(boats, 1);
    ASSERT_TRUE(run.started);
    // An arbitrary position to recognise again at the end of the test: making the list must not
    // move the shared cursor.
    run.prog->state().RecPos = 7;
    openList(run);
    EXPECT_EQ(run.form8(), nullptr);  // the list closes the arrivals window
    ASSERT_NE(run.prog->window("Form10"), nullptr);
    EXPECT_EQ(run.prog->window("Form10")->windowTitle(), "LISTA  ARRIVI");
    EXPECT_EQ(run.prog->text("Form10", "Label1"), " N. VELICO");
    const QStringList lines = surfaceLines(run);
    EXPECT_EQ(leadingEmpty(lines), 5);
    const QStringList rows = rowsOf(lines);
    QStringList sails;
    for (const QString& r : rows) sails << r.mid(8, 6).trimmed();
    // S3 first; S1 and S2 (equal) come out exchanged; day 1 after day 0;
    // the penalty arrival after every real time; codes last.
    EXPECT_EQ(sails, (QStringList{"S3", "S2", "S1", "S9", "S6", "S5", "S8", "S4", "S7"}));
    ASSERT_FALSE(rows.isEmpty());
    // Fixed places, counted from 0: nation at 4, sail number at 8, time at 22 and note at 39. The
    // time takes 7 characters here, 22 + 7 + 10 = 39.
    EXPECT_EQ(rows[0], "    ITA S3    " + QString(8, ' ') + "10 59 0" + QString(10, ' ') + "   ");
    // The shorter time "99 0 0" is followed by blanks, and the note still starts at 39: the column
    // does not depend on the length of the time.
    EXPECT_EQ(rows[5].mid(22, 7), "99 0 0 ");
    EXPECT_EQ(rows[5].mid(39, 3), "PEN");
    EXPECT_EQ(rows[6].mid(22, 6), "0 0 0 ");
    EXPECT_EQ(rows[6].mid(39, 3), "DNF");
    EXPECT_FALSE(avantiEnabled(run));
    // The program-wide tables of the list; the record cursor is left alone.
    const auto& s = run.prog->state();
    // The tables count from 1. S3 is the third boat and thus record 4, and the end key sits in
    // element 10, just after the nine boats.
    EXPECT_EQ(s.ArrivalCount, 9);
    EXPECT_EQ(s.ArrivalKeys[1], "ITAS3    ");
    EXPECT_EQ(s.ArrivalRecNos[1], 4);
    EXPECT_DOUBLE_EQ(s.ArrivalTimes[1], 10 * 3600 + 59 * 60);
    EXPECT_EQ(s.ArrivalKeys[10], EndKey);
    EXPECT_EQ(s.RecPos, 7);
}

TEST(Form10List, PagesOf24RowsAndBackToTheFirst) {
    struct Case {
        int boats;
        int secondPageRows;  // -1: one page only
    };
    // Page limits are tried on both sides: 24 boats fill one page exactly and 25 need a second,
    // while 48 end with page two and 49 leave one row for a third.
    for (const Case& c : {Case{24, -1}, Case{25, 1}, Case{48, 24}, Case{49, 24}}) {
        ArrivalsRun run(numbered(c.boats), 1);
        ASSERT_TRUE(run.started);
        openList(run);
        QStringList rows = rowsOf(surfaceLines(run));
        ASSERT_EQ(rows.size(), 24) << c.boats;
        EXPECT_EQ(rows[0].mid(8, 6).trimmed(), "S1");
        EXPECT_EQ(rows[0].mid(39, 3), "   ");
        if (c.secondPageRows < 0) {
            // A page that is full with the last boat already switches the button off, so the user
            // is not led to an empty page.
            EXPECT_FALSE(avantiEnabled(run)) << c.boats;
            continue;
        }
        ASSERT_TRUE(avantiEnabled(run)) << c.boats;
        run.prog->click("Form10", "OK101");
        QStringList lines = surfaceLines(run);
        EXPECT_EQ(leadingEmpty(lines), 4) << c.boats;
        rows = rowsOf(lines);
        ASSERT_EQ(rows.size(), c.secondPageRows) << c.boats;
        EXPECT_EQ(rows[0].mid(8, 6).trimmed(), "S25") << c.boats;
        // Column 42 counted from 1 is index 41, and 41 + 3 characters of note make 44. On the
        // first page drawn by a new list the note starts two columns earlier.
        EXPECT_EQ(rows[0].size(), 44) << c.boats;  // the note at column 42 on later pages
        EXPECT_EQ(avantiEnabled(run), c.boats > 48) << c.boats;

        run.prog->click("Form10", "OK102");
        lines = surfaceLines(run);
        // The way back draws the first page with the four empty lines of a later page, not with
        // the five of a new list.
        EXPECT_EQ(leadingEmpty(lines), 4) << c.boats;
        rows = rowsOf(lines);
        ASSERT_EQ(rows.size(), 24) << c.boats;
        EXPECT_EQ(rows[0].mid(8, 6).trimmed(), "S1") << c.boats;
        EXPECT_TRUE(avantiEnabled(run)) << c.boats;
    }
}

TEST(Form10List, IndietroOnAOnePageListKeepsAvantiOff) {
    ArrivalsRun run(numbered(3), 1);
    ASSERT_TRUE(run.started);
    openList(run);
    // Going back redraws the rows, and the button must be worked out again from the count: three
    // boats leave nothing to page to.
    run.prog->click("Form10", "OK102");
    EXPECT_EQ(rowsOf(surfaceLines(run)).size(), 3);
    EXPECT_FALSE(avantiEnabled(run));
    run.prog->click("Form10", "OK103");
    EXPECT_EQ(run.prog->window("Form10"), nullptr);
}

TEST(Form10List, ArchiveWithoutBoatsShowsOnlyTheHeadings) {
    ArrivalsRun run({}, 1);
    ASSERT_TRUE(run.started);
    openList(run);
    ASSERT_NE(run.prog->window("Form10"), nullptr);
    EXPECT_TRUE(rowsOf(surfaceLines(run)).isEmpty());
    EXPECT_FALSE(avantiEnabled(run));
    // A count of 0 is a valid list: the window stays open, and going back on it neither fails nor
    // enables the button.
    EXPECT_EQ(run.prog->state().ArrivalCount, 0);
    run.prog->click("Form10", "OK102");
    EXPECT_TRUE(rowsOf(surfaceLines(run)).isEmpty());
    EXPECT_FALSE(avantiEnabled(run));
}

// A boat whose key reads like the end key is an ordinary row.
TEST(Form10List, BoatKeyedLikeTheEndKeyIsListed) {
    std::vector<BoatRec> boats = numbered(3);
    // S1 becomes FIN EFI and keeps the earliest time, so its key comes first; a loop ending at the
    // end key would show no rows at all.
    boats[0].nation = "FIN";
    boats[0].sailNumber = padText("EFI", 6);
    ArrivalsRun run(boats, 1);
    ASSERT_TRUE(run.started);
    openList(run);
    const QStringList rows = rowsOf(surfaceLines(run));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(4, 10), "FIN EFI   ");
    EXPECT_EQ(rows[2].mid(8, 6).trimmed(), "S3");
    EXPECT_FALSE(avantiEnabled(run));
}

// The order is the one at the press of LISTA TEMPI; each page reads the
// records again. A new list replaces the old one from the top.
TEST(Form10List, SnapshotOrderFreshRowsAndAClearedNewList) {
    ArrivalsRun run(numbered(26), 1);
    ASSERT_TRUE(run.started);
    openList(run);
    BoatRec b = run.boat(2);  // S1, first row
    // Only the file is changed, behind the program's back. By the new time, 23:00:01, S1 would be
    // last of the 26 boats.
    b.finishHour[1] = 23;
    RecordFile f;
    ASSERT_TRUE(f.open(run.path, RecordLength));
    ASSERT_TRUE(f.write(2, b.encode(BoatCut::Cut6)));
    run.prog->click("Form10", "OK102");
    QStringList rows = rowsOf(surfaceLines(run));
    // Still in the first row, as the stored order says, yet with the new time read from the
    // record.
    EXPECT_EQ(rows[0].mid(8, 6).trimmed(), "S1");
    EXPECT_EQ(rows[0].mid(22, 7), "23 0 1 ");

    // Another list while this one is open: ordered afresh, drawn alone.
    run.prog->click("Form10", "OK101");
    openList(run);
    const QStringList lines = surfaceLines(run);
    EXPECT_EQ(leadingEmpty(lines), 5);
    rows = rowsOf(lines);
    // A surface that was not cleared would still hold the two rows of page two. S1 now sorts last,
    // so S2 leads.
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows[0].mid(8, 6).trimmed(), "S2");
    EXPECT_TRUE(avantiEnabled(run));
}

TEST(Form10List, TimeOnDistanceLeavesFourEmptyLines) {
    ArrivalsRun run(boatsOf({{"ITA", "A1"}}, BoatCut::Cut5), 1, BoatCut::Cut5);
    ASSERT_TRUE(run.started);
    openList(run);
    const QStringList lines = surfaceLines(run);
    // A new list leaves five empty lines in the other profile; here the first page already starts
    // after four.
    EXPECT_EQ(leadingEmpty(lines), 4);
    EXPECT_EQ(rowsOf(lines).size(), 1);
}

TEST(Form10List, RaceOutOfRangeDrawsNothing) {
    ArrivalsRun run(numbered(2), 1);
    ASSERT_TRUE(run.started);
    auto* f = qobject_cast<Form10*>(run.prog->app().showWindow("Form10"));
    ASSERT_NE(f, nullptr);
    // Called directly, past the arrivals window, to reach the list's own range check. Race 13 is
    // refused with a message and the window closes, whereas an archive without boats leaves it
    // open.
    f->makeList(13);
    EXPECT_EQ(run.prog->platform.lastMessage(), "ERRORE NUMERO REGATA");
    EXPECT_EQ(run.prog->window("Form10"), nullptr);
}
