// The series standings with discards: Form13, the totals stored, the
// printed report and the web files "webpt.txt" and "webpct.txt".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>
#include <sys/stat.h>

#include "handicap/series/classifica_punti.h"
#include "handicap/series/form13.h"
#include "handicap/series/series_fixtures.h"
#include "support/report_checks.h"
#include "ui_common/report_format.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;
using handicap::SeriesKind;

namespace {

// The message is compared whole, so the blank at its end is part of the text the form shows and
// must stay.
const QString kTooMany = QStringLiteral("Il numero di scarti deve essere al massimo il numero di regate -1 ");
// The byte C0 is the accented A of the Windows code page. It takes one column, so the name is 22
// characters long and the columns after it stay in place.
const std::string kEvent = "TROFEO CITT\xC0 DI LERICI";

// Three races, LowPoint, heat 1.
EventHeader header(int scoring = 2) {
    // The 3 races given here bound the discards: 2 are accepted, 3 are refused. It is also the
    // race count the golden run expects to find in RankingRace.
    EventHeader h = makeHeader(kEvent, 3);
    h.heatNumber = 1;
    h.scoringSystem = static_cast<std::int16_t>(scoring);
    // The fields were changed after makeHeader built the header, so the raw bytes are encoded
    // again to agree with them.
    h.raw = h.encode();
    return h;
}

// General totals with one discard: A 3, B 3, C 9 (its "DNE" 6 counts), D 4,
// E 18. Group totals: A 2, B 2, C 5, D 2, E 0 (group 12, not listed).
std::vector<BoatRec> boats(BoatCut cut = BoatCut::Cut6) {
    // Group 12 is not among the groups listed, so the total set here by hand, 99.5, must still be
    // in the archive after a run by groups. seriesBoat encoded the record before that total was
    // set, hence the second encode.
    BoatRec e = seriesBoat("GER", "5", "EOLO", "", 12, {9, 9, 9}, {0, 0, 0}, {}, cut);
    e.groupTotal = 99.5;
    e.raw = e.encode(cut);
    // The order fixes the record numbers the tests use: ALBATROS is record 2, BORA 3, the deleted
    // boat 4, CIRCE 5, DELFINO 6 and EOLO 7. CIRCE shows that a coded race is not discarded: of 3,
    // 4 and 6 the 6 stays for its "DNE", the 4 is dropped as the worst of the rest, and 6 + 3
    // gives 9.
    return {seriesBoat("ITA", "101", "ALBATROS DEL MARE", "FIRST 31.7", 1, {1, 2, 3}, {1, 1, 2}, {}, cut),
            seriesBoat("ITA", "202", "BORA", "X-332", 2, {2, 1, 5}, {1, 1, 1}, {}, cut),
            deletedBoat(cut),
            seriesBoat("FRA", "33", "CIRCE", "J24", 1, {3, 4, 6}, {2, 2, 3}, {"", "", "DNE"}, cut),
            seriesBoat("ITA", "7", "DELFINO", "", 0, {4, 3, 1}, {1, 1, 1}, {}, cut),
            e};
}

// Record numbers start at 2 because record 1 is the event header. The rows of computeStandings
// point into this vector by index from 0, not by these numbers.
std::vector<ScannedBoat> scanned(const std::vector<BoatRec>& recs) {
    std::vector<ScannedBoat> out;
    int n = 2;
    for (const BoatRec& b : recs) out.push_back({n++, b});
    return out;
}

// An installed program over an archive of its own. The archive is written before the program
// starts, and inst must stay declared above prog, which is constructed from it. profile is a
// reference, so the Profile passed in has to outlive the run.
struct SeriesRun {
    explicit SeriesRun(const Profile& p = Profile::timeOnTime(), const EventHeader& h = header(),
                       std::vector<BoatRec> recs = {})
        : profile(p), prog(inst, p) {
        // An empty list stands for the common fleet, which can only be built here because its
        // records depend on the profile's cut.
        if (recs.empty()) recs = boats(p.cut);
        path = inst.writeArchive(p.defaultArchive, h, recs, p.cut);
        // EXPECT and not ASSERT, since the ASSERT macros return from the function and do not
        // compile in a constructor.
        EXPECT_TRUE(prog.start());
    }
    // Form13 as the main window opens it (1, 2) or as the export chain does (11, 12).
    void open(int mode) {
        if (mode == 1 || mode == 2) {
            prog.click("Form1", mode == 1 ? "Label6" : "Label7");
        } else {
            // The mode has to be set before the window is shown, because Form13 chooses its
            // caption from SeriesMode at the show.
            prog.state().SeriesMode = mode;
            prog.app().showWindow(QStringLiteral("Form13"));
        }
    }
    // Returns right after the click on OK. Closing the window and calling the export chain are
    // deferred, so a test calls runPending() before it checks their outcome.
    void run(int mode, const QString& discards) {
        open(mode);
        prog.setText("Form13", "TXTSCARTI", discards);
        prog.click("Form13", "OK131");
    }
    const Profile& profile;
    TempInstall inst;
    HandicapProgram prog;
    std::string path;
};

// The stamp is compared as part of whole lines, so it holds only while the program under test
// reads this same date and time from its clock.
std::string stamp() { return "Elaborazione del  17-05-26   alle ore  14:05"; }

// A row: place, key, group, the 15-character name, type, points, total.
std::string row(const std::string& place, const std::string& key, const std::string& group, const std::string& name,
                const std::string& type, const std::vector<std::string>& points, const std::string& total) {
    // Points stand 7 columns apart from column 73: race 1 at 73, race 2 at 80, race 3 at 87.
    // padText also cuts, so "ALBATROS DEL MARE" becomes "ALBATROS DEL MA", and the type begins at
    // 56 whatever the length of the name.
    ColumnLine l;
    l.at(1, place).at(6, key).at(21, group).at(25, padText(name, 15)).at(56, padText(type, 10));
    for (std::size_t r = 0; r < points.size(); ++r) l.at(73 + 7 * static_cast<int>(r), points[r]);
    return l.at(163, total);
}

// One discard, low totals first. ALBATROS and BORA tie at 3.0 and share place 1, so DELFINO is
// third. All three races are printed, the discarded one included: CIRCE shows its 4.0 although
// only 6 and 3 make up the 9.0. EOLO is ranked here in spite of its group 12, and the deleted boat
// is absent.
const std::vector<std::string> kGeneralRows = {
    row(" 1 ", "ITA 101   ", " 1 ", "ALBATROS DEL MA", "FIRST 31.7", {"1.0", "2.0", "3.0"}, "3.0"),
    row(" 1 ", "ITA 202   ", " 2 ", "BORA", "X-332", {"2.0", "1.0", "5.0"}, "3.0"),
    row(" 3 ", "ITA 7     ", " 0 ", "DELFINO", "", {"4.0", "3.0", "1.0"}, "4.0"),
    row(" 4 ", "FRA 33    ", " 1 ", "CIRCE", "J24", {"3.0", "4.0", "6.0"}, "9.0"),
    row(" 5 ", "GER 5     ", " 12 ", "EOLO", "", {"9.0", "9.0", "9.0"}, "18.0"),
};

// Groups 0, 1, 2, each closed by its rule and an empty line.
std::vector<std::string> groupRows(int rule) {
    // The length of the closing rule is a parameter because it differs between the two profiles'
    // web files and comes from the layout on paper. Places start again at 1 in each group.
    const std::string dash(rule, '-');
    return {row(" 1 ", "ITA 7     ", " 0 ", "DELFINO", "", {"1.0", "1.0", "1.0"}, "2.0"),
            dash,
            "",
            row(" 1 ", "ITA 101   ", " 1 ", "ALBATROS DEL MA", "FIRST 31.7", {"1.0", "1.0", "2.0"}, "2.0"),
            row(" 2 ", "FRA 33    ", " 1 ", "CIRCE", "J24", {"2.0", "2.0", "3.0"}, "5.0"),
            dash,
            "",
            row(" 1 ", "ITA 202   ", " 2 ", "BORA", "X-332", {"1.0", "1.0", "1.0"}, "2.0"),
            dash,
            ""};
}

// The first list is taken by value, so it can be extended without touching the caller's.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built from kEvent while the program initialises, so it must stay below it: constants of one
// source file are initialised in the order they are written.
const std::string kEvent30 = padText(kEvent, 30);
const std::string kTitle = "CLASSIFICA IRC DI PIU' REGATE PER PUNTI";
const std::string kGroupsTitle = "CLASSIFICA IRC DI PIU' REGATE PER PUNTI PER GRUPPI";
const std::string kDiscards1 = "NUMERO SCARTI CONSIDERATI:  1";

// The two profiles differ in the heading and not in the rows. Time on distance underlines the 39
// characters of its title and puts event and heat on a line of their own below; the other writes
// event and title first and the heat beside the title. The column rule is 165 wide against 175.
std::vector<std::string> goldenWebpt(const Profile& p) {
    if (p.isTimeOnDistance())
        return join(join({ColumnLine().at(10, kTitle), ColumnLine().at(10, std::string(39, '=')), "",
                          ColumnLine().at(4, kEvent30).at(50, "1^  MANCHE"), "",
                          ColumnLine().at(4, stamp()).at(60, kDiscards1)},
                         standingsColumnBlock(165)),
                    kGeneralRows);
    return join(join({ColumnLine().at(8, kEvent30), ColumnLine().at(8, kTitle).at(60, "1^  MANCHE"), "",
                      ColumnLine().at(4, stamp()).at(60, kDiscards1)},
                     standingsColumnBlock(175)),
                kGeneralRows);
}

// The same contrast for the groups: an underline as long as the 50 characters of the title for
// time on distance, none for the other. The rules that close a group are 27 and 33 long.
std::vector<std::string> goldenWebpct(const Profile& p) {
    if (p.isTimeOnDistance())
        return join(join({ColumnLine().at(4, kGroupsTitle), ColumnLine().at(4, std::string(50, '=')), "",
                          ColumnLine().at(4, kEvent30).at(50, "1^  MANCHE"), "",
                          ColumnLine().at(4, stamp()).at(60, kDiscards1)},
                         standingsColumnBlock(162)),
                    groupRows(27));
    return join(join({ColumnLine().at(20, kGroupsTitle), "", ColumnLine().at(4, kEvent30).at(40, "1^  MANCHE"), "",
                      ColumnLine().at(4, stamp()).at(60, kDiscards1)},
                     standingsColumnBlock(165)),
                groupRows(33));
}

// Every byte of the archive but the totals' bytes of the boats listed.
void expectOnlyTotalsChanged(const QByteArray& before, const QByteArray& after, std::size_t totalOffset,
                             const std::vector<int>& recNos) {
    // The loop indexes both arrays by the size of the first, so unequal sizes must stop here. An
    // ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        // Records count from 1 and offsets from 0. Byte RecordLength + 298, for example, is record
        // 2, offset 298.
        const int rec = static_cast<int>(i / RecordLength) + 1;
        const auto off = static_cast<std::size_t>(i % RecordLength);
        // The 8 bytes of a listed total are skipped, not required to change; storedAt() is what
        // checks their values.
        const bool total = off >= totalOffset && off < totalOffset + 8 &&
                           std::find(recNos.begin(), recNos.end(), rec) != recNos.end();
        if (!total) {
            ASSERT_EQ(before[i], after[i]) << "record " << rec << " byte " << off;
        }
    }
}

// Reads the double straight from the file's bytes, without the record decoder, so a wrong offset
// cannot cancel out between writing and reading. memcpy is used because the offset need not be
// aligned for a double.
double storedAt(const QByteArray& bytes, int rec, std::size_t off) {
    double v;
    std::memcpy(&v, bytes.constData() + (rec - 1) * RecordLength + off, 8);
    return v;
}

}  // namespace

// ---- the computation -----------------------------------------------------

TEST(SeriesStandings, RanksGroupsAndLeftOutGroups) {
    // Group totals A 12 and B 12 in group 0, C 10 in group 1 (no discards, one race).
    const auto fleet = scanned({seriesBoat("ITA", "1", "A", "", 0, {}, {12}), seriesBoat("ITA", "2", "B", "", 0, {}, {12}),
                                seriesBoat("ITA", "3", "C", "", 1, {}, {10}), seriesBoat("ITA", "4", "X", "", 12, {}, {20}),
                                seriesBoat("ITA", "5", "D", "", 3, {}, {12})});
    // One race, no discards, LowPoint. Each total is therefore the single group score given above.
    const auto rows = handicap::computeStandings(fleet, 1, 0, 2, SeriesKind::Groups);
    std::string order;
    std::vector<int> places;
    for (const auto& r : rows) {
        // r.boat is the index in the fleet; the yacht name is stored padded and is trimmed to its
        // letter.
        order += trim(fleet[r.boat].rec.yachtName);
        places.push_back(r.place);
    }
    // One sort of the fleet (C, B, A, ...), then group by group; group 12
    // is not listed, empty groups leave nothing; D opens group 3 with place
    // 1 though it ties the last total of group 1's list.
    EXPECT_EQ(order, "BACD");
    // B and A tie at 12 and share place 1 in group 0; C and D each open a group and so begin at 1
    // again.
    EXPECT_EQ(places, (std::vector<int>{1, 1, 1, 1}));
    std::vector<bool> ends;
    for (const auto& r : rows) ends.push_back(r.groupEnd);
    // B does not end its group because A follows it. A, C and D are each the last of theirs, which
    // is where the report puts its closing rule.
    EXPECT_EQ(ends, (std::vector<bool>{false, true, true, true}));

    // General, both directions: 10, 12, 12, 15 rank 1, 2, 2, 4.
    const auto four = scanned({seriesBoat("ITA", "1", "A", "", 0, {12}), seriesBoat("ITA", "2", "B", "", 0, {15}),
                               seriesBoat("ITA", "3", "C", "", 0, {10}), seriesBoat("ITA", "4", "D", "", 0, {12})});
    // Four boats with two equal totals, run through each scoring value, show that the direction of
    // the sort changes while the numbering does not.
    for (int scoring : {1, 2, 3, 0}) {
        SCOPED_TRACE(scoring);
        const auto general = handicap::computeStandings(four, 1, 0, static_cast<std::int16_t>(scoring),
                                                        SeriesKind::General);
        std::vector<double> totals;
        places.clear();
        for (const auto& r : general) {
            totals.push_back(r.total);
            places.push_back(r.place);
        }
        // Olympic and LowPoint low first; HighPoint and 0 (after a data reset) high first.
        EXPECT_EQ(totals, scoring == 1 || scoring == 2 ? (std::vector<double>{10, 12, 12, 15})
                                                       : (std::vector<double>{15, 12, 12, 10}));
        // A place counts the boats ahead: the two totals of 12 share 2, and the next boat has
        // three ahead of it and gets 4. The list is the same from either end because the tie sits
        // in the middle.
        EXPECT_EQ(places, (std::vector<int>{1, 2, 2, 4}));
    }
}

// Tenths have no exact binary form, so sums that should be equal can differ in their last bits.
// The test needs both effects at once: the totals remain different doubles, yet order and places
// treat them as equal.
TEST(SeriesStandings, TotalsThatPrintAlikeShareARank) {
    // Olympic: 0 + 11.7 x 3 and 5.7 x 3 + 18, both 35.1 on paper.
    const auto fleet = scanned({seriesBoat("ITA", "1", "A", "", 0, {0, 11.7, 11.7, 11.7}),
                                seriesBoat("ITA", "2", "B", "", 0, {5.7, 5.7, 5.7, 18}),
                                seriesBoat("ITA", "3", "C", "", 0, {8, 8, 8, 16})});
    const auto rows = handicap::computeStandings(fleet, 4, 0, 1, SeriesKind::General);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[0].total, rows[1].total);  // stored unrounded
    EXPECT_EQ(rows[0].boat, 0);               // not exchanged: the same result
    EXPECT_EQ(rows[0].place, 1);
    EXPECT_EQ(rows[1].place, 1);
    // The third boat totals 40, and with two boats sharing place 1 it gets 3.
    EXPECT_EQ(rows[2].place, 3);
}

// ---- Form13 --------------------------------------------------------------

TEST(Form13, DiscardsCheckedAgainstTheRacesRun) {
    // The limit is tested on the number as typed, and only then is it rounded, halves going to the
    // even number. So "1.4" of 2 races is refused, being above 1, although it would round to 1;
    // "1.5" of 3 and "2.5" of 4 pass and both give 2. An empty or unreadable box counts as 0,
    // which is still refused when no race was run, the limit then being -1.
    struct Case {
        const char* typed;
        int races;
        // Empty when the number is refused.
        std::optional<int> discards;
    } cases[] = {
        {"2", 3, 2}, {"3", 3, std::nullopt}, {"", 3, 0},  {"x", 3, 0},   {"0", 0, std::nullopt},
        {"", 0, std::nullopt}, {"-1", 3, std::nullopt}, {"1.5", 3, 2}, {"2.5", 4, 2}, {"1.4", 2, std::nullopt},
        // racesRun beyond 12 counts as 12.
        {"11", 40, 11}, {"12", 40, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " of " + std::to_string(c.races));
        EXPECT_EQ(handicap::acceptedDiscards(c.typed, c.races), c.discards);
    }
}

TEST(Form13, ControlsCaptionsAndARefusedNumber) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        SeriesRun run(*p);
        run.open(1);
        EXPECT_EQ(run.prog.window("Form13")->windowTitle(), "N. SCARTI CLASSIFICA IN GENERALE");
        EXPECT_EQ(run.prog.control<QLabel>("Form13", "Label2")->text(), p->series.label2);
        EXPECT_EQ(run.prog.control<QLineEdit>("Form13", "TXTSCARTI")->maxLength(), p->series.discardsBoxLength);
        EXPECT_EQ(run.prog.control<QPushButton>("Form13", "OK131")->text(), "OK");
        EXPECT_EQ(run.prog.control<QPushButton>("Form13", "OK132")->text(), "ESCI");
        for (const char* name : {"nullo", "aiut13"}) EXPECT_NE(run.prog.control("Form13", name), nullptr) << name;

        // The caption follows SeriesMode at every show.
        for (auto [mode, caption] : {std::pair{2, "N. SCARTI CLASSIFICA A GRUPPI"},
                                     std::pair{11, "N. SCARTI CLASSIFICA IN GENERALE"},
                                     std::pair{12, "N. SCARTI CLASSIFICA A GRUPPI"}, std::pair{5, "NUMERO SCARTI"}}) {
            // The window is already open and is shown again without being closed, so this checks
            // that the caption is renewed on a repeated show. Mode 5 is none of the four known
            // modes and gets the neutral caption.
            run.prog.state().SeriesMode = mode;
            run.prog.app().showWindow(QStringLiteral("Form13"));
            EXPECT_EQ(run.prog.window("Form13")->windowTitle(), caption) << mode;
        }

        // The loop above left the mode at 5; opening from the menu sets the general standings
        // again before OK is tried.
        run.open(1);
        const QByteArray before = fileBytes(run.path);
        // Three discards of three races are one too many. The form keeps the typed number and
        // returns the focus to the box, so the user can correct it.
        run.prog.setText("Form13", "TXTSCARTI", "3");
        run.prog.click("Form13", "OK131");
        EXPECT_EQ(run.prog.platform.lastMessage(), kTooMany);
        EXPECT_EQ(run.prog.window("Form13")->focusWidget(), run.prog.control<QWidget>("Form13", "TXTSCARTI"));
        EXPECT_EQ(run.prog.text("Form13", "TXTSCARTI"), "3");
        // A run that had wrongly been accepted would close the window only in deferred work, so
        // that work is run before the window is checked.
        HandicapProgram::runPending();
        EXPECT_NE(run.prog.window("Form13"), nullptr);
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        EXPECT_EQ(fileBytes(run.path), before);

        // ESCI closes the window alone.
        run.prog.click("Form13", "OK132");
        HandicapProgram::settle();
        EXPECT_EQ(run.prog.window("Form13"), nullptr);

        run.prog.app().mostraGuida(p->series.help13);
        run.open(1);
        run.prog.click("Form13", "aiut13");
        EXPECT_EQ(run.prog.state().HelpFile.substr(0, p->series.help13.size()), p->series.help13);
    }
}

TEST(Form13, OkReadsTheArchiveAgain) {
    SeriesRun run;
    run.open(1);
    // The archive is emptied while the window is open.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(run.path), 0));
    run.prog.setText("Form13", "TXTSCARTI", "1");
    run.prog.click("Form13", "OK131");
    // The message and the missing print job show that the records come from the file at the click
    // on OK, not from what was there when the form opened.
    EXPECT_EQ(run.prog.platform.lastMessage(), "L' archivio barche e' vuoto");
    EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
}

// ---- the web files and the totals stored ---------------------------------

TEST(SeriesStandings, GoldenWebFilesAndStoredTotals) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        for (int mode : {11, 12}) {
            SCOPED_TRACE(p->programName.toStdString() + " mode " + std::to_string(mode));
            // The web files are written by bare name into the current folder, so each run gets its
            // own. The order of declaration matters: at the end of the pass the program goes
            // first, then the current folder is restored, and only then is the temporary one
            // removed.
            QTemporaryDir cwd;
            CurrentFolder here(cwd.path());
            SeriesRun run(*p);
            const QByteArray before = fileBytes(run.path);
            const std::string name = mode == 11 ? "webpt.txt" : "webpct.txt";
            int chained = 0;
            // Stands in for the next step of the export chain and checks, at the moment it is
            // called, that Form13 is already gone.
            run.prog.state().FileWebSeguente = [&] {
                ++chained;
                EXPECT_EQ(run.prog.window("Form13"), nullptr);
            };
            // A value no run here would produce, so the 3 found below must have been written by
            // the run itself.
            run.prog.state().RankingRace = 9;
            run.run(mode, "1");
            EXPECT_EQ(chained, 0);  // not under the click
            // OK and ESCI stay disabled until the window is gone.
            EXPECT_FALSE(run.prog.control<QPushButton>("Form13", "OK131")->isEnabled());
            EXPECT_FALSE(run.prog.control<QPushButton>("Form13", "OK132")->isEnabled());
            HandicapProgram::runPending();
            EXPECT_EQ(chained, 1);
            EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
            EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
            EXPECT_EQ(run.prog.state().RankingRace, 3);
            EXPECT_EQ(run.prog.state().Discards, 1);
            const QByteArray file = fileBytes((cwd.path() + "/").toStdString() + name);
            EXPECT_EQ(file, crlf(mode == 11 ? goldenWebpt(*p) : goldenWebpct(*p)));
            // The next step of the chain may want the file, so it must be closed by now.
            EXPECT_FALSE(fileHeldOpen(cwd.path() + "/" + QString::fromStdString(name)));
            // ondadist leaves the banner to the chain.
            EXPECT_EQ(run.prog.window("Form12") != nullptr, p->isTimeOnDistance());

            // Only the totals' bytes of the listed boats change, each the sum
            // in counting order (best first, "DNE" before).
            const QByteArray after = fileBytes(run.path);
            // Offsets within a record of the general total and of the group total. A run writes
            // one of the two and leaves the other as it was.
            const std::size_t off = mode == 11 ? 298 : 402;
            // Record 4, the deleted boat, is missing from both lists; record 7 is missing from the
            // groups because its group 12 is not listed.
            const std::vector<int> listed = mode == 11 ? std::vector<int>{2, 3, 5, 6, 7} : std::vector<int>{2, 3, 5, 6};
            expectOnlyTotalsChanged(before, after, off, listed);
            if (mode == 11) {
                // ALBATROS scored 1, 2 and 3, and the 3 is discarded.
                EXPECT_EQ(storedAt(after, 2, off), 1.0 + 2.0);
                EXPECT_EQ(storedAt(after, 5, off), 6.0 + 3.0);
                EXPECT_EQ(storedAt(after, 7, off), 9.0 + 9.0);
                EXPECT_EQ(storedAt(after, 4, off), 7.25);  // the deleted boat keeps its total
            } else {
                EXPECT_EQ(storedAt(after, 5, off), 3.0 + 2.0);
                EXPECT_EQ(storedAt(after, 7, off), 99.5);  // group 12: untouched
            }
        }
    }
}

// The order of addition is part of the stored result, because each sum is rounded and another
// order may end in different last bits. The comparison is therefore exact, and the expected sums
// are bracketed in the order the program adds: best race first, not race 1 first.
TEST(SeriesStandings, OlympicTotalsStoredBitForBit) {
    SeriesRun run(Profile::timeOnTime(), header(1),
                  {seriesBoat("ITA", "1", "A", "", 0, {11.7, 0, 11.7}), seriesBoat("ITA", "2", "B", "", 0, {5.7, 8, 3})});
    run.run(1, "0");
    HandicapProgram::runPending();
    // Best first: 0 + 11.7 + 11.7; 3 + 5.7 + 8.
    EXPECT_EQ(readBoatAt(run.path, 2).generalTotal, (0.0 + 11.7) + 11.7);
    EXPECT_EQ(readBoatAt(run.path, 3).generalTotal, (3.0 + 5.7) + 8.0);
}

// The number of discards is valid here, so the refusal comes later, at the check of the font. By
// then nothing may have reached the archive, the chain must not go on, and the form must be usable
// again with OK enabled.
TEST(SeriesStandings, RefusedRunsLeaveTheArchiveAsItWas) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        for (int mode : {1, 11}) {
            SCOPED_TRACE(p->programName.toStdString() + " mode " + std::to_string(mode));
            QTemporaryDir cwd;
            CurrentFolder here(cwd.path());
            SeriesRun run(*p);
            const QByteArray before = fileBytes(run.path);
            int chained = 0;
            run.prog.state().FileWebSeguente = [&] { ++chained; };
            // A font without a name is what the program takes as no font chosen.
            run.prog.state().PrintFont.name.clear();
            run.run(mode, "1");
            HandicapProgram::runPending();
            EXPECT_EQ(run.prog.platform.lastMessage(), "NON E' IMPOSTATO NESSUN TIPO CARATTERE");
            EXPECT_EQ(fileBytes(run.path), before);
            EXPECT_EQ(chained, 0);
            EXPECT_NE(run.prog.window("Form13"), nullptr);
            EXPECT_TRUE(run.prog.control<QPushButton>("Form13", "OK131")->isEnabled());
            const QString web = cwd.path() + "/webpt.txt";
            // ondatempo makes the file before the font check: empty and closed.
            const bool made = mode == 11 && !p->isTimeOnDistance();
            EXPECT_EQ(QFile::exists(web), made);
            if (made) {
                EXPECT_EQ(QFileInfo(web).size(), 0);
                EXPECT_FALSE(fileHeldOpen(web));
            }
        }
    }
}

TEST(SeriesStandings, PrinterOrFileFailuresWriteNoTotal) {
    {
        SeriesRun run;
        const QByteArray before = fileBytes(run.path);
        // Makes the job fail as it begins. That the archive is unchanged afterwards shows that the
        // totals are written only once the printer has accepted the job.
        run.prog.platform.printerDevice.failNextBegin = true;
        run.run(1, "1");
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.lastMessage().startsWith("Errore sulla stampante"));
        EXPECT_EQ(fileBytes(run.path), before);
        EXPECT_NE(run.prog.window("Form13"), nullptr);
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
    }
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        // The web file cannot be created: a folder holds its name.
        QTemporaryDir cwd;
        // Opening a file for writing fails when a folder has that name, whatever the rights of the
        // user running the test.
        ASSERT_TRUE(QDir(cwd.path()).mkdir("webpct.txt"));
        CurrentFolder here(cwd.path());
        SeriesRun run(*p);
        const QByteArray before = fileBytes(run.path);
        int chained = 0;
        run.prog.state().FileWebSeguente = [&] { ++chained; };
        run.run(12, "1");
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.lastMessage().contains("webpct.txt"));
        EXPECT_EQ(fileBytes(run.path), before);
        EXPECT_EQ(chained, 0);
        EXPECT_NE(run.prog.window("Form13"), nullptr);
        // On success time on distance leaves Form12 open for the chain; after a failure the chain
        // does not go on, so the banner has to be closed in both profiles.
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
    }
}

// Here the file opens and the failure comes only with the writing, after the totals have gone to
// the archive. The part-written file is removed and the chain stops, while the archive keeps its
// new totals.
TEST(SeriesStandings, AWebFileThatFailsPartWayIsDropped) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    SeriesRun run;
    int chained = 0;
    run.prog.state().FileWebSeguente = [&] { ++chained; };
    // A disk that is full: the file opens, its writes fail.
    ASSERT_TRUE(QFile::link("/dev/full", cwd.path() + "/webpt.txt"));
    run.run(11, "1");
    HandicapProgram::runPending();
    EXPECT_TRUE(run.prog.platform.lastMessage().contains("webpt.txt"));
    // QFile::exists follows links, and the device behind this one does exist, so a false result
    // means that the link itself was removed.
    EXPECT_FALSE(QFile::exists(cwd.path() + "/webpt.txt"));
    EXPECT_EQ(chained, 0);
    EXPECT_NE(run.prog.window("Form13"), nullptr);
    // The totals already written stay: the next run rewrites them.
    EXPECT_EQ(readBoatAt(run.path, 2).generalTotal, 3);
}

// ---- paper ----------------------------------------------------------------

TEST(SeriesStandings, PaperTitleBlockAndRows) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        for (int mode : {1, 2}) {
            SCOPED_TRACE(p->programName.toStdString() + " mode " + std::to_string(mode));
            SeriesRun run(*p);
            // Small enough for 175 columns on the recording printer's paper.
            run.prog.state().PrintFont.size = 6;
            run.run(mode, "1");
            HandicapProgram::runPending();
            EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
            auto& jobs = run.prog.platform.printerDevice.jobs;
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_TRUE(jobs[0].ended);
            ASSERT_EQ(jobs[0].pages.size(), 1u);
            EXPECT_EQ(run.prog.window("Form13"), nullptr);
            EXPECT_EQ(run.prog.window("Form12"), nullptr);
            const auto lines = paperLines(jobs[0].pages[0]);
            const handicap::StandingsLayout& l = mode == 1 ? p->series.general : p->series.groups;
            // Guards the fixed indexes below: three heading lines, the three inked lines of the
            // column block, then rows from index 6. The empty line that ends the block prints
            // nothing and is not in the list.
            ASSERT_GE(lines.size(), 8u);
            EXPECT_EQ(lines[0].text, ColumnLine().at(l.paperTitleColumn, l.paperTitle).str());
            EXPECT_EQ(lines[0].size, 16);
            EXPECT_EQ(lines[1].text, ColumnLine().at(4, kEvent30).at(l.paperHeatColumn, "1^  MANCHE").str());
            EXPECT_EQ(lines[1].size, 5);
            // On paper the number of discards stands at column 100, in the web files at 60.
            EXPECT_EQ(lines[2].text, ColumnLine().at(4, stamp()).at(100, kDiscards1).str());
            EXPECT_EQ(lines[2].size, 5);
            const auto block = standingsColumnBlock(l.ruleLength);
            EXPECT_EQ(lines[3].text, block[0]);
            EXPECT_EQ(lines[4].text, block[1]);
            EXPECT_EQ(lines[5].text, block[2]);
            EXPECT_EQ(lines[5].size, 3);
            std::vector<std::string> rows;
            for (std::size_t i = 6; i < lines.size(); ++i) rows.push_back(lines[i].text);
            if (mode == 1) {
                EXPECT_EQ(rows, kGeneralRows);
            } else {
                // On paper the group rule is printed; empty lines leave no ink.
                std::vector<std::string> expected;
                // The range is evaluated before the loop's own l comes into scope, so
                // paperGroupRule is read from the layout of that name and the body sees the
                // string.
                for (const std::string& l : groupRows(l.paperGroupRule))
                    if (!l.empty()) expected.push_back(l);
                EXPECT_EQ(rows, expected);
            }
        }
    }
}

// Enough boats to fill several pages, so that the line counter, which depends on profile, mode and
// font size, decides each page break.
TEST(SeriesStandings, PagesOfLinesPerPageLessOneRows) {
    std::vector<BoatRec> fleet;
    // The product with 1.0 makes the element a double; a plain int variable in this braced list
    // would be a narrowing conversion and not compile.
    for (int i = 0; i < 150; ++i) fleet.push_back(seriesBoat("ITA", std::to_string(i + 1), "Y", "", 0, {1.0 * i, 1, 1}));
    struct Case {
        const Profile* p;
        int mode;
        double size;
        // Rows expected on a full page.
        int perPage;
    } cases[] = {{&Profile::timeOnTime(), 1, 11, 54},     {&Profile::timeOnTime(), 1, 10, 61},
                 {&Profile::timeOnTime(), 2, 11, 49},     {&Profile::timeOnDistance(), 1, 11, 49},
                 {&Profile::timeOnDistance(), 2, 10, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p->programName.toStdString() + " " + std::to_string(c.mode) + " " + std::to_string(c.size));
        std::vector<BoatRec> recs;
        for (const BoatRec& b : fleet) {
            // The records above were encoded with the default cut. Each is built again so that its
            // raw bytes fit the cut of the profile under test.
            BoatRec r = seriesBoat(b.nation, b.sailNumber, "Y", "", 0, {b.generalPoints[1], 1, 1}, {}, {}, c.p->cut);
            recs.push_back(r);
        }
        SeriesRun run(*c.p, header(), recs);
        run.prog.state().PrintFont.size = c.size;
        run.run(c.mode, "0");
        HandicapProgram::runPending();
        auto& jobs = run.prog.platform.printerDevice.jobs;
        ASSERT_EQ(jobs.size(), 1u);
        std::vector<int> perPage;
        for (const PrintedPage& page : jobs[0].pages) {
            int rows = 0, blocks = 0;
            for (const PrintedItem& item : page.items) {
                // Each row prints its nation and sail number as one item, so items beginning with
                // the nation count the boats and leave out titles and rules.
                if (item.text.startsWith("ITA ")) ++rows;
                if (item.text == "N.Vel") ++blocks;
            }
            EXPECT_EQ(blocks, 1);  // the column block heads every page
            perPage.push_back(rows);
        }
        int left = 150;
        std::vector<int> expected;
        // Full pages until the boats run out, then the remainder: with 54 a page the 150 boats
        // give 54, 54 and 42, with 49 they give 49, 49, 49 and 3.
        while (left > 0) {
            expected.push_back(std::min(left, c.perPage));
            left -= c.perPage;
        }
        EXPECT_EQ(perPage, expected);
    }
}
