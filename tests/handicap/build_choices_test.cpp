// The choices that make ondatempo and ondadist, walked through the started
// programs side by side: what each build shows, asks, checks and stores.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <map>

#include "archive/text.h"
#include "boat_fixtures.h"
#include "platform/cp1252.h"
#include "handicap/lists/form6.h"
#include "support/harness.h"
#include "support/report_checks.h"
#include "ui_common/menu_label.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;
using platform::Answer;

namespace {

using Items = std::vector<std::pair<int, std::string>>;

// One build's expectations. kColumns fills the members by position, so a new member needs its
// value at the same place in both rows; two neighbouring strings swapped by mistake still compile.
struct Column {
    const Profile& profile;
    const char* caption;
    const char* folder;
    const char* archive;
    const char* filter;
    const char* openTitle;
    const char* newProposal;
    const char* copyProposal;
    const char* ratingError;
    const char* ratingAbove;  // just above the range
    const char* rating;       // a good one
    // Selects the branch taken after 0.5 miles are typed into Form9: an error message and no
    // Form8, or no message and Form8 open.
    bool milesBelowOneRefused;
    bool firstEntryPreselected;
    const char* scoringAfterReset;  // the option Form19 selects for scoring 0
    const char* paperTitle;
    // The list menu: its caption and the controls of its three entries.
    const char* listCaption;
    // The first entry is the one clicked to open the list in Form6; the other two are just looked
    // up and checked for their kind of control.
    std::array<const char*, 3> listEntries;
    // True when the entries are MenuLabel controls and the menu holds no push button. It also
    // picks the spelling of the list's first title, "Num." when true and "NUM." when false.
    bool listEntriesAreLabels;
    // The lists from the club's column on: titles and a boat's row, on
    // screen from column 83, on paper from column 100.
    Items screenTitles, screenRow, printTitles, printRow;
};

// The expected rows belong to the boat written before the second start: its club column is five
// blanks, and its rating is the row's good one. The 1.025 is shown as six characters, "1.025 ",
// and the 612.5 as five, which is why the number columns of the two builds differ.
const Column kColumns[] = {
    {Profile::timeOnTime(), "Ondara  IRC  TIME/TIME", "ondatempo/", "BARCHE2.CHS", "Tutti i file(*.CHS)|*.CHS|",
     "APRI ARCHIVIO ESISTENTE", "*.CHS", "COPIA.CHS", "ERRORE TCF", "1.91", "1.025", false, true, "CHKOLI",
     "CLASSIFICA  I R C  TIME/TIME", "  STAMPA   ELENCO", {"SSCommand1", "SSCommand2", "SSCommand3"}, false,
     {{83, "CIRCOLO"}, {94, "TCC"}, {100, "BSF"}}, {{85, "     "}, {94, "1.025 "}, {100, "623.5"}},
     {{100, "Circolo"}, {111, "TCC"}, {120, "BSF"}}, {{100, "     "}, {111, "1.025 "}, {120, "623.5"}}},
    {Profile::timeOnDistance(), "Ondara       TIME/DISTANCE", "ondadist/", "BARCHE2.CHD", "Tutti i file(*.CHD)|*.CHD|",
     "APRI   ARCHIVIO", "*.CHD", "COPIA.CHD", "ERRORE BSF/GPH-ILC", "981", "612.5", true, false, "CHKMAX",
     "CLASSIFICA  I R C  TIME/DISTANCE", "STAMPA   ELENCO", {"Label1", "Label2", "Label3"}, true,
     {{85, "Circolo"}, {94, "BSF/GPH-ILC"}}, {{85, "     "}, {96, "612.5"}},
     {{100, "Circolo"}, {110, "BSF/GPH-ILC"}}, {{100, "     "}, {112, "612.5"}}},
};

// Paths and names are built as std::string, while Qt's file calls and the recorded dialog requests
// use QString.
QString q(const std::string& s) { return QString::fromStdString(s); }

// A line from the given column on, as the items at their columns make it.
std::string fromColumn(const std::string& line, int column) {
    // Columns count from 1, so column 83 starts at index 82. The length is checked first because
    // substr throws when the start lies beyond the end; a line that is too short gives an empty
    // text and so a failed comparison instead of an exception.
    return line.size() < static_cast<std::size_t>(column - 1) ? std::string() : line.substr(column - 1);
}
// Lays the expected items out on a ColumnLine and cuts the result at the same column as the real
// line. The comparison therefore covers the gaps between the items as well as their texts.
std::string fromColumn(const Items& items, int column) {
    ColumnLine line;
    for (const auto& [at, text] : items) line.at(at, text);
    // Calls the string overload above, so expected and actual lines are cut by one rule.
    return fromColumn(line.str(), column);
}
// The first line that begins with the text.
template <class Lines, class Text>
std::string lineStarting(const Lines& lines, const std::string& start, Text text) {
    // The text argument turns a line into the bytes to compare, which lets one search serve both
    // the screen's QString lines and the paper's PaperLine records. rfind with position 0 can
    // match at the very start only, so it is a prefix test.
    for (const auto& l : lines)
        if (text(l).rfind(start, 0) == 0) return text(l);
    // No match gives an empty line; cut by fromColumn it stays empty, and the check against the
    // expected items reports the failure.
    return {};
}

// Race 1 run from 10:00:00 over 10 miles, low-point scoring.
EventHeader raceOneHeader() {
    // The per-race arrays are indexed by the race number itself, so race 1 sits at index 1. The
    // coefficient is written padded to four characters.
    EventHeader h = makeHeader("COPPA", 1);
    h.scoringSystem = 2;
    h.startHour[1] = 10;
    h.raceMiles[1] = 10;
    h.raceCoefficient[1] = "1   ";
    return h;
}

// Takes the boat by value and returns the changed copy, with the arrival in race 1. The three
// blanks stand for a race without a note.
BoatRec finished(BoatRec b, int h, int m, int s) {
    b.finishHour[1] = static_cast<std::int16_t>(h);
    b.finishMinute[1] = static_cast<std::int16_t>(m);
    b.finishSecond[1] = static_cast<std::int16_t>(s);
    b.raceNote[1] = "   ";
    return b;
}

// The items printed on the row whose sail column reads key, left to right.
std::vector<QString> printedRow(const PrintedPage& page, const QString& key) {
    // Groups the items by their exact y, so the parts of one row must have been printed at the
    // very same height. The map keeps pointers into the page and the function returns copies of
    // the texts.
    std::map<double, std::vector<const PrintedItem*>> byY;
    for (const PrintedItem& item : page.items) byY[item.y].push_back(&item);
    for (auto& [y, items] : byY) {
        // The key must equal a whole trimmed item: "ITA 1" does not match an item "ITA 10". The
        // map is sorted by y, so when several rows hold the key, the one with the smallest y is
        // returned.
        if (std::none_of(items.begin(), items.end(), [&](auto* i) { return i->text.trimmed() == key; })) continue;
        // Print order need not be reading order. Callers rely on left to right: the place comes
        // first and the corrected time directly follows the elapsed one.
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
        std::vector<QString> row;
        for (auto* i : items) row.push_back(i->text.trimmed());
        return row;
    }
    // An empty row means the key was not printed; callers must check for it before they use
    // front().
    return {};
}

}  // namespace

TEST(BuildChoices, EachChoiceReachesTheStartedProgram) {
    for (const Column& c : kColumns) {
        SCOPED_TRACE(c.archive);
        const Profile& p = c.profile;
        // Each build gets an installation of its own, so no archive or setting of one can reach
        // the other.
        TempInstall inst;
        const std::string folder = inst.installFolder() + c.folder;
        {
            // First start: its own data folder, the default archive created empty.
            HandicapProgram prog(inst, p);
            // The inner block ends this first program before the archive is written anew and a
            // second program is started on it.
            ASSERT_TRUE(prog.start());
            EXPECT_EQ(prog.window("Form1")->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(prog.state().DataFolder, folder);
            EXPECT_EQ(prog.state().ArchiveName, QString::fromLatin1(c.archive));
            ASSERT_TRUE(QFileInfo::exists(q(folder + c.archive)));
            EXPECT_EQ(fileBytes(folder + c.archive).size(), 0);

            // The file dialogs' filters, titles and proposals (all cancelled).
            prog.platform.answerFile(std::nullopt);
            // The cancelling answer has to be waiting before the click that opens the dialog,
            // hence one answer ahead of each click.
            prog.click("Form1", "apri1");
            prog.platform.answerFile(std::nullopt);
            prog.click("Form1", "apri2");
            ASSERT_EQ(prog.platform.fileRequests.size(), 2u);
            for (const auto& r : prog.platform.fileRequests) {
                EXPECT_EQ(r.filter, QString::fromLatin1(c.filter));
                EXPECT_EQ(r.startFolder, q(folder));
            }
            EXPECT_EQ(prog.platform.fileRequests[0].title, QString::fromLatin1(c.openTitle));
            EXPECT_EQ(prog.platform.fileRequests[1].proposedName, QString::fromLatin1(c.newProposal));
            // Two cancelled dialogs must leave the archive that was opened at the start in use.
            EXPECT_EQ(prog.state().ArchiveName, QString::fromLatin1(c.archive));
        }

        // Replaces the empty archive by one with a header in record 1 and one boat in record 2,
        // finished after one hour. The boat entered later therefore lands in record 3.
        inst.writeArchive(c.archive, raceOneHeader(),
                          {finished(makeBoat("ITA", "1", "UNO", c.rating, p.cut), 11, 0, 0)}, p.cut);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        prog.platform.answerFile(std::nullopt);
        prog.click("Form1", "copia1");
        // The second program has a new platform, so its list of file requests starts empty and the
        // copy dialog is the first one.
        ASSERT_EQ(prog.platform.fileRequests.size(), 1u);
        EXPECT_EQ(prog.platform.fileRequests[0].proposedName, QString::fromLatin1(c.copyProposal));

        // The rating check of the boat entry.
        prog.click("Form1", "Label1");
        prog.click("Form2", "Label6");
        // The refused rating comes first and the good one follows in the same entry window, which
        // shows that the refusal leaves the window usable.
        boat_fixtures::enter(prog, boat_fixtures::boat("2", "DUE", c.ratingAbove));
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{QString::fromLatin1(c.ratingError)});
        // Messages add up over the run; without this the check after the good entry would still
        // find the rating error.
        prog.platform.clearMessages();
        boat_fixtures::enter(prog, boat_fixtures::boat("2", "DUE", c.rating));
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
        // The rating is stored padded to its field, so it is trimmed before it is compared.
        EXPECT_EQ(trim(readBoatAt(folder + c.archive, 3, p.cut).rating), c.rating);
        prog.window("Form3")->close();
        HandicapProgram::runPending();

        // The list menu, the screen list and the printed list.
        prog.click("Form1", "Label2");
        ASSERT_NE(prog.window("Form7"), nullptr);
        EXPECT_EQ(prog.window("Form7")->windowTitle(), QString::fromLatin1(c.listCaption));
        for (const char* entry : c.listEntries) {
            QObject* control = prog.control("Form7", entry);
            ASSERT_NE(control, nullptr) << entry;
            // Compares two truth values, so the check fails both when a label is expected and
            // missing and when one is there unexpectedly.
            EXPECT_EQ(qobject_cast<ui::MenuLabel*>(control) != nullptr, c.listEntriesAreLabels) << entry;
        }
        // The counterpart of the check above: the menu made of labels has no push button at all,
        // the other one has at least one.
        EXPECT_EQ(prog.window("Form7")->findChildren<QPushButton*>().isEmpty(), c.listEntriesAreLabels);
        prog.click("Form7", c.listEntries[0]);
        HandicapProgram::runPending();
        // Found with its own type, because the drawn lines are reached through surface().
        auto* list = prog.app().windows().find<handicap::Form6>("Form6");
        ASSERT_NE(list, nullptr);
        const QStringList screen = list->surface()->lines();
        // Columns are counted in bytes of the Windows-1252 text, where one character is one byte;
        // in UTF-8 an accented letter would shift the columns after it.
        const auto bytes = [](const QString& l) { return toCp1252(l); };
        const std::string screenTitles = lineStarting(screen, c.listEntriesAreLabels ? "Num." : "NUM.", bytes);
        EXPECT_EQ(fromColumn(screenTitles, 83), fromColumn(c.screenTitles, 83));
        // The blank after the 1 belongs to the key, otherwise a sail number such as 10 would match
        // as well.
        EXPECT_EQ(fromColumn(lineStarting(screen, "ITA 1 ", bytes), 83), fromColumn(c.screenRow, 83));
        // The comparison on paper starts at column 100, so the paper is made wide before the print
        // is started.
        prog.platform.printerDevice.width = 2000;
        prog.click("Form6", "OK64");
        HandicapProgram::runPending();
        ASSERT_EQ(prog.platform.printerDevice.jobs.size(), 1u);
        const std::vector<PaperLine> paper = paperLines(prog.platform.printerDevice.jobs[0].pages.at(0));
        const auto text = [](const PaperLine& l) { return l.text; };
        EXPECT_EQ(fromColumn(lineStarting(paper, " N.Vel.", text), 100), fromColumn(c.printTitles, 100));
        EXPECT_EQ(fromColumn(lineStarting(paper, "ITA 1 ", text), 100), fromColumn(c.printRow, 100));
        // Emptied so that the classification further down can expect exactly one job, its own.
        prog.platform.printerDevice.jobs.clear();
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();

        // The arrivals chooser, then the miles of a new race.
        prog.click("Form1", "Label3");
        EXPECT_EQ(prog.control<QRadioButton>("Form21", "Option3D1")->isChecked(), c.firstEntryPreselected);
        EXPECT_FALSE(prog.control<QRadioButton>("Form21", "Option3D2")->isChecked());
        // With neither option chosen, OK closes the chooser and opens neither of the two windows.
        // The chooser is then opened again with an option selected, so that both builds go on from
        // the same point.
        if (!c.firstEntryPreselected) {
            prog.click("Form21", "OK");
            HandicapProgram::runPending();
            EXPECT_EQ(prog.window("Form21"), nullptr);
            EXPECT_EQ(prog.window("Form9"), nullptr);
            EXPECT_EQ(prog.window("Form22"), nullptr);
            prog.click("Form1", "Label3");
            prog.click("Form21", "Option3D1");
        }
        prog.click("Form21", "OK");
        HandicapProgram::runPending();
        ASSERT_NE(prog.window("Form9"), nullptr);
        // The archive already holds race 1. The field is emptied first so that the typed 2 is the
        // whole race number.
        prog.setText("Form9", "TXTNREG", QString());
        prog.type("Form9", "TXTNREG", "2");
        prog.type("Form9", "TXTHHP", "10");
        // Half a mile is the value on which the builds part: ondadist refuses miles below one,
        // ondatempo accepts them.
        prog.type("Form9", "TXTMIGLIA", "0.5");
        prog.click("Form9", "OK91");
        HandicapProgram::runPending();
        if (c.milesBelowOneRefused) {
            EXPECT_EQ(prog.platform.messageTexts(), QStringList{QStringLiteral("Errore MIGLIA")});
            // The refused value is also removed from its field, and Form9 stays open until it is
            // closed here.
            EXPECT_EQ(prog.text("Form9", "TXTMIGLIA"), QString());
            EXPECT_EQ(prog.window("Form8"), nullptr);
            prog.window("Form9")->close();
        } else {
            EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
            ASSERT_NE(prog.window("Form8"), nullptr);
            prog.window("Form8")->close();
        }
        // Lets the closed window go before the next one is opened; the messages are then cleared,
        // since one build has left its miles error there.
        HandicapProgram::runPending();
        prog.platform.clearMessages();

        // The titles of the race classification.
        prog.click("Form1", "Label4");
        prog.type("Form11", "TXTNUM", "1");
        prog.click("Form11", "OK111");
        HandicapProgram::runPending();
        ASSERT_EQ(prog.platform.printerDevice.jobs.size(), 1u);
        const auto& items = prog.platform.printerDevice.jobs[0].pages.at(0).items;
        // Compares the whole item without trimming, so the spacing inside the title counts too.
        EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                                [&](const PrintedItem& i) { return i.text == QString::fromLatin1(c.paperTitle); }));

        // The event data window after a data reset.
        prog.click("Form1", "Label1");
        // The reset asks for confirmation, so the Yes must be waiting before Label15 is clicked.
        prog.platform.answer(Answer::Yes);
        prog.click("Form2", "Label15");
        HandicapProgram::runPending();
        // The header was written with scoring 2, so a 0 read from the file proves that the reset
        // was stored.
        EXPECT_EQ(readHeaderAt(folder + c.archive).scoringSystem, 0);
        prog.click("Form1", "Label1");
        prog.click("Form2", "Label13");
        ASSERT_NE(prog.window("Form19"), nullptr);
        // Both builds hold scoring 0 here, yet each selects a different option for it.
        EXPECT_TRUE(prog.control<QRadioButton>("Form19", c.scoringAfterReset)->isChecked());
        // The stored choices of the event (by places, group points) stay shown.
        EXPECT_TRUE(prog.control<QRadioButton>("Form19", "POPTION2")->isChecked());
        EXPECT_TRUE(prog.control<QRadioButton>("Form19", "Option2")->isChecked());
    }
}

// Corrected time = elapsed time + (426 - rating) x miles, from typed
// arrivals to the places and points written back.
TEST(TimeOnDistance, TheRuleThroughArrivalsAndClassification) {
    const Profile& p = Profile::timeOnDistance();
    TempInstall inst;
    // The event starts without a race; race 1 and its start and miles come from what is typed into
    // Form9.
    EventHeader h = makeHeader("COPPA", 0);
    h.scoringSystem = 2;  // low point: points = place
    // The boats go to records 2, 3 and 4 in this order, the numbers used in the expected table
    // below.
    const std::string path = inst.writeArchive(p.defaultArchive, h,
                                               {makeBoat("ITA", "1", "LENTA", "600", p.cut),
                                                makeBoat("ITA", "2", "PARI", "426", p.cut),
                                                makeBoat("ITA", "3", "VELOCE", "400", p.cut)},
                                               p.cut);
    HandicapProgram prog(inst, p);
    ASSERT_TRUE(prog.start());
    prog.click("Form1", "Label3");
    prog.click("Form21", "Option3D1");
    prog.click("Form21", "OK");
    prog.type("Form9", "TXTNREG", "1");
    prog.type("Form9", "TXTHHP", "10");
    prog.type("Form9", "TXTMIGLIA", "10");
    prog.click("Form9", "OK91");
    HandicapProgram::runPending();
    struct Arrival {
        const char* sail;
        const char* h;
        const char* m;
    };
    // The start is at 10:00:00, so the arrivals give 3600, 2400 and 1800 seconds. The slowest boat
    // on the water has the highest rating and ends up first.
    for (const Arrival& a : {Arrival{"1", "11", "0"}, Arrival{"2", "10", "40"}, Arrival{"3", "10", "30"}}) {
        prog.type("Form8", "TXTNUMVEL", a.sail);
        prog.type("Form8", "TXTORA", a.h);
        prog.type("Form8", "TXTMINUTI", a.m);
        prog.type("Form8", "TXTSECONDI", "0");
        prog.click("Form8", "OK81");
    }
    ASSERT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    prog.click("Form8", "OK83");  // the list of times
    HandicapProgram::runPending();

    prog.click("Form1", "Label4");
    prog.type("Form11", "TXTNUM", "1");
    prog.click("Form11", "OK111");
    HandicapProgram::runPending();
    ASSERT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    ASSERT_EQ(prog.platform.printerDevice.jobs.size(), 1u);
    const PrintedPage& page = prog.platform.printerDevice.jobs[0].pages.at(0);

    struct Expected {
        int record;
        const char* key;
        const char* elapsed;
        const char* corrected;
        int place;
    };
    // 3600 + (426 - 600) x 10 = 1860; 2400 unchanged; 1800 + 26 x 10 = 2060.
    for (const Expected& e : {Expected{2, "ITA 1", "1-0-0", "0-31-0", 1}, Expected{3, "ITA 2", "0-40-0", "0-40-0", 3},
                              Expected{4, "ITA 3", "0-30-0", "0-34-20", 2}}) {
        SCOPED_TRACE(e.key);
        const std::vector<QString> row = printedRow(page, e.key);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.front(), QString::number(e.place));
        // For the boat rated 426 both times read 0-40-0. find stops at the first of them, so the
        // next item is still the corrected time.
        const auto at = std::find(row.begin(), row.end(), QString::fromLatin1(e.elapsed));
        ASSERT_NE(at, row.end());
        // The elapsed time could be the last item of the row; this is checked before the item
        // after it is read.
        ASSERT_NE(at + 1, row.end());
        EXPECT_EQ(*(at + 1), QString::fromLatin1(e.corrected));
        const BoatRec b = readBoatAt(path, e.record, p.cut);
        EXPECT_EQ(b.place[1], e.place);
        EXPECT_EQ(b.generalPoints[1], e.place);
    }
}

// The same boat typed into each program's boat entry: the two cuts differ
// before byte 70 only.
TEST(BuildChoices, TheSameBoatStoredByEachProgram) {
    // Keeps each program's record under its cut, so that the two can be compared after both
    // programs have ended.
    std::map<BoatCut, std::string> raw;
    for (const Column& c : kColumns) {
        SCOPED_TRACE(c.archive);
        const Profile& p = c.profile;
        TempInstall inst;
        // No boats and no end marker: the entry itself must write the boat to record 2 and the
        // marker to record 3.
        const std::string path = inst.writeArchive(c.archive, makeHeader(), {}, p.cut, false);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        boat_fixtures::openCreate(prog);
        boat_fixtures::Boat b = boat_fixtures::boat("1234", "MARE NOSTRUM", c.rating);
        b.type = "FIRST 40";
        b.skipper = "ROSSI MARIO";
        b.club = "CVR";
        b.group = "3";
        boat_fixtures::enter(prog, b);
        ASSERT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
        raw[p.cut] = readRecord(path, 2);
        ASSERT_EQ(raw[p.cut].size(), static_cast<std::size_t>(RecordLength));
        EXPECT_TRUE(readBoatAt(path, 3, p.cut).isEndMarker());
    }
    const std::string& six = raw[BoatCut::Cut6];
    const std::string& five = raw[BoatCut::Cut5];
    // The group number lies two bytes further on in the Cut5 record, at 53 instead of 51, and so
    // does the rating, at 60 instead of 58. The rating takes six bytes in one cut and five in the
    // other.
    EXPECT_EQ(getInt16(six, 51), 3);
    EXPECT_EQ(getInt16(five, 53), 3);
    EXPECT_EQ(six.substr(58, 6), "1.025 ");
    EXPECT_EQ(five.substr(60, 5), "612.5");
    // The bytes before 9 and those from 70 on are the same in both cuts; whatever differs lies
    // between them.
    EXPECT_EQ(six.substr(0, 9), five.substr(0, 9));
    EXPECT_EQ(six.substr(70), five.substr(70));
}
