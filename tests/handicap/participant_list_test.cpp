// The participant lists: on paper, the blank arrival sheet and the pages
// on screen.
#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

#include "archive/text.h"
#include "handicap/lists/form6.h"
#include "handicap/lists/form7.h"
#include "handicap/lists/participant_list.h"
#include "platform/cp1252.h"
#include "support/harness.h"
#include "support/report_checks.h"
#include "ui_common/menu_label.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Builds a boat whose texts have the widths of the profile's record layout. The rating is written
// the way each profile uses it, 650 for time on distance and 1.000 for time on time, and the
// skipper's name is made long enough to show where a report cuts it.
BoatRec listBoat(const std::string& sail, int group, const Profile& p = Profile::timeOnTime(),
                 const std::string& yacht = "") {
    const bool dist = p.isTimeOnDistance();
    BoatRec b = makeBoat("ITA", sail, yacht.empty() ? "YACHT " + sail : yacht, dist ? "650" : "1.000", p.cut);
    b.group = static_cast<std::int16_t>(group);
    b.boatType = padText("FIRST 35", 10);
    b.skipperName = padText("SKIPPER DI " + sail + " LUNGO", boatLayout(p.cut).skipperWidth);
    b.club = padText("CVR", 5);
    return b;
}

// Sail numbers run from "from" to from + n - 1 in file order, so a sail number read back from a
// page tells which record was listed. With from = 1, sail i is in record i + 1.
std::vector<BoatRec> numbered(int n, int group, const Profile& p = Profile::timeOnTime(), int from = 1) {
    std::vector<BoatRec> out;
    for (int i = from; i < from + n; ++i) out.push_back(listBoat(std::to_string(i), group, p));
    return out;
}

EventHeader listHeader() {
    EventHeader h = makeHeader("TROFEO DI PRIMAVERA");
    h.organizingClub = padText("CIRCOLO VELICO ROMANO", 25);
    return h;
}

// One installation with its archive and a started program. The profile is kept by reference and
// must outlive the run; the tests pass the profiles returned by Profile, not temporaries.
struct ListRun {
    explicit ListRun(const std::vector<BoatRec>& boats, const Profile& p = Profile::timeOnTime(), bool marker = true)
        : profile(p), prog(inst, p) {
        // The archive must be in place under the profile's default name before the program starts.
        // With marker false the file is written without its end marker.
        path = inst.writeArchive(p.defaultArchive, listHeader(), boats, p.cut, marker);
        // EXPECT and not ASSERT, since a constructor cannot use the returning form.
        EXPECT_TRUE(prog.start());
        // Only the reports' own paging starts a page.
        prog.platform.printerDevice.width = 2000;
        prog.platform.printerDevice.height = 2000;
    }
    // Opens the list as a user does: the main menu, then the first entry of Form7. The pending
    // work has to run before Form6 can be examined.
    void openList() {
        prog.click("Form1", "Label2");
        prog.click("Form7", profile.lists.menuEntryName(1));
        HandicapProgram::runPending();
    }
    // Looked up at each call, because the window may be closed and opened again during a test;
    // null while it is closed.
    handicap::Form6* form6() { return prog.app().windows().find<handicap::Form6>("Form6"); }
    // Empty both for a closed window and for a cleared surface.
    QStringList screen() { return form6() ? form6()->surface()->lines() : QStringList(); }
    bool avanti() { return prog.control<QAbstractButton>("Form6", "OK61")->isEnabled(); }
    const std::vector<PrintJob>& jobs() { return prog.platform.printerDevice.jobs; }

    const Profile& profile;
    // Members are built in this order: the installation must exist before the program that is
    // constructed on it, and it is destroyed after it.
    TempInstall inst;
    HandicapProgram prog;
    std::string path;
};

// Sail numbers of the boat lines of a screen page: the lines after the dashes.
QStringList sailsOn(const QStringList& lines) {
    // The flag is raised after the line has been looked at, so the line of dashes is not taken for
    // a boat. The sail number stands at index 4, behind the nation and a blank.
    QStringList out;
    bool rows = false;
    for (const QString& l : lines) {
        if (rows) out << l.mid(4, 6).trimmed();
        if (l.startsWith("----")) rows = true;
    }
    return out;
}

int leadingEmpty(const QStringList& lines) {
    int n = 0;
    while (n < lines.size() && lines[n].isEmpty()) ++n;
    return n;
}

// The boat lines of a printed page: what follows its second rule of "=".
std::vector<std::string> printedRows(const PrintedPage& page) {
    // The first rule stands above the column titles and the second below them. The count is raised
    // after the test, so the second rule is not a row itself. The short rule of 14 signs under the
    // title does not count, and the total line is returned as the last row.
    std::vector<std::string> rows;
    int rules = 0;
    for (const PaperLine& l : paperLines(page)) {
        if (rules >= 2) rows.push_back(l.text);
        if (l.text.find(std::string(142, '=')) != std::string::npos) ++rules;
    }
    return rows;
}

// Rows start with the nation and a blank, so the sail number takes the six characters from index
// 4.
std::string sailOf(const std::string& row) { return trim(row.substr(4, 6)); }

}  // namespace

// ---- printed list ------------------------------------------------------------

TEST(ParticipantListPrint, GroupsInOrderDeletedLeftOutEveryBoatCounted) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        // Each boat stands for one case: A and C share group 0 but lie apart in the file, B is in
        // group 1, X is in a group that the list does not print, and D is deleted.
        BoatRec a = listBoat("A", 0, *p), b = listBoat("B", 1, *p), c = listBoat("C", 0, *p);
        BoatRec x = listBoat("X", 12, *p), d = listBoat("D", 0, *p);
        d.sailNumber = DeletedMarkerSail;
        ListRun run({a, b, x, d, c}, *p);
        run.openList();
        run.prog.click("Form6", "OK64");
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(run.prog.window("Form6"), nullptr);  // printing ends the screen list
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        ASSERT_EQ(run.jobs().size(), 1u);
        ASSERT_EQ(run.jobs()[0].pages.size(), 1u);
        EXPECT_TRUE(run.jobs()[0].ended);
        const std::vector<PaperLine> lines = paperLines(run.jobs()[0].pages[0]);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0].text, std::string(15, ' ') + "ELENCO   PARTECIPANTI");
        EXPECT_EQ(lines[0].size, 21);
        EXPECT_EQ(lines[1].text, std::string(19, ' ') + std::string(14, '='));
        const std::string club = padText("CIRCOLO VELICO ROMANO", 25), event = padText("TROFEO DI PRIMAVERA", 30);
        // The two profiles lay out this line differently: time on distance puts the event first
        // and the club at column 60, time on time puts the club first.
        EXPECT_EQ(lines[2].text, p->isTimeOnDistance() ? ColumnLine().at(1, event).at(60, club).str() : club + "   " + event);
        EXPECT_EQ(lines[2].size, p->isTimeOnDistance() ? 14 : 13);
        EXPECT_EQ(lines[3].text, std::string(142, '='));
        EXPECT_EQ(lines[3].size, 10);
        const std::string titles =
            p->isTimeOnDistance()
                ? " N.Vel.     Grup   Nome  Yacht                   Tipo                Nome Skipper"
                  "                  Circolo   BSF/GPH-ILC"
                : " N.Vel.     Grup   Nome  Yacht                   Tipo                Nome Skipper"
                  "                  Circolo    TCC      BSF";
        EXPECT_EQ(lines[4].text, titles);

        const std::vector<std::string> rows = printedRows(run.jobs()[0].pages[0]);
        // Three boats and the total line.
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(sailOf(rows[0]), "A");
        // C is the last record of the archive and still comes before B: the list goes through the
        // file group by group, in record order within a group.
        EXPECT_EQ(sailOf(rows[1]), "C");
        EXPECT_EQ(sailOf(rows[2]), "B");
        const BoatLayout& L = boatLayout(p->cut);
        // Columns count from 1, as in the report. The yacht name takes the full width of the
        // profile's layout, so the expected row is built from that layout.
        ColumnLine row;
        row.at(1, "ITA C     ").at(15, " 0 ").at(20, padText("YACHT C", L.yachtWidth)).at(50, "FIRST 35  ");
        row.at(70, "SKIPPER DI C LU").at(100, "CVR  ");  // the skipper cut to 15
        if (p->isTimeOnDistance())
            row.at(112, "650  ");
        else
            row.at(111, "1.000 ").at(120, "642.4");
        EXPECT_EQ(rows[1], row.str());
        EXPECT_EQ(rows[3], "   TOTALE IMBARCAZIONI   4 ");  // X counted though listed in no group
        // Three blanks, the words, the number and a closing blank make 27 characters. The total is
        // 4 for A, B, X and C; the deleted D is not in it.
        EXPECT_EQ(rows[3].size(), 27u);
        // A line step is 1.2 times the font size, 12 at size 10, and two steps lie between the
        // last boat and the total.
        EXPECT_NEAR(paperLines(run.jobs()[0].pages[0]).back().y - paperLines(run.jobs()[0].pages[0]).end()[-2].y,
                    2 * 10 * 1.2, 1e-9);  // an empty line before the total
    }
}

TEST(ParticipantListPrint, PagesOfFiftyOrSixtyRowsWithTheHeaderAgain) {
    const struct {
        double size;
        int boats, perPage;
    } cases[] = {{11, 51, 50}, {10, 61, 60}};
    // One boat more than a page holds, in each font size: 51 boats for 50 rows at size 11, and 61
    // for 60 rows at size 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ListRun run(numbered(c.boats, 0));
        // The size is set before printing, because the number of rows on a page follows from it.
        run.prog.state().PrintFont.size = c.size;
        run.prog.app().showWindow("Form6");
        run.prog.click("Form6", "OK64");
        ASSERT_EQ(run.jobs().size(), 1u);
        ASSERT_EQ(run.jobs()[0].pages.size(), 2u);
        const std::vector<std::string> first = printedRows(run.jobs()[0].pages[0]);
        // The total is printed only after the last boat, so the first page holds boats alone.
        ASSERT_EQ(first.size(), static_cast<std::size_t>(c.perPage));
        EXPECT_EQ(sailOf(first.back()), std::to_string(c.perPage));
        const std::vector<PaperLine> second = paperLines(run.jobs()[0].pages[1]);
        // Rule, titles, rule, one boat and the total. The title and the club line are not
        // repeated.
        ASSERT_EQ(second.size(), 5u);
        EXPECT_EQ(second[0].text, std::string(3, ' ') + std::string(142, '='));  // the rule at column 4
        EXPECT_EQ(second[1].text.substr(0, 12), " N.Vel.     ");
        EXPECT_EQ(second[2].text, second[0].text);
        EXPECT_EQ(sailOf(second[3].text), std::to_string(c.perPage + 1));
        // Two empty lines between the head and the row.
        EXPECT_NEAR(second[3].y - second[2].y, 3 * (c.size - 1) * 1.2, 1e-9);
        // The total covers the boats of both pages, not those of the last one.
        EXPECT_EQ(trim(second[4].text), "TOTALE IMBARCAZIONI   " + std::to_string(c.boats));
    }
}

TEST(ParticipantListPrint, RefusedWithoutPrintingAnything) {
    // No print font; no end marker in records 2 to 200; no record 1.
    {
        // The archive is in order here, so the missing font name is the only reason to refuse.
        ListRun run(numbered(3, 0));
        run.prog.state().PrintFont.name.clear();
        run.prog.app().showWindow("Form6");
        run.prog.click("Form6", "OK64");
        EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{"NON E' IMPOSTATO NESSUN TIPO CARATTERE"});
        EXPECT_TRUE(run.jobs().empty());
    }
    // 3 boats end the file long before record 200, while 199 boats fill records 2 to 200
    // completely. Neither case has a marker to find, and both must be refused.
    for (int boats : {3, 199}) {
        SCOPED_TRACE(boats);
        ListRun run(numbered(boats, 0), Profile::timeOnTime(), false);
        // Compared again at the end: a refused print must leave the archive byte for byte as it
        // was.
        const QByteArray before = fileBytes(run.path);
        run.openList();
        run.prog.click("Form6", "OK64");
        HandicapProgram::runPending();
        EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{"ERRORE FILE BARCHE"});
        EXPECT_TRUE(run.jobs().empty());
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        // The screen list stays open after a refusal, whereas a completed print closes it.
        EXPECT_NE(run.prog.window("Form6"), nullptr);
        EXPECT_EQ(fileBytes(run.path), before);
    }
    {
        TempInstall inst;
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        prog.app().showWindow("Form6");
        // Showing the list without an archive may bring messages of its own; clearing them leaves
        // the one from the print button to be compared.
        prog.platform.clearMessages();
        prog.click("Form6", "OK64");
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{"L' archivio barche e' vuoto"});
        EXPECT_TRUE(prog.platform.printerDevice.jobs.empty());
    }
}

// ---- arrival sheet -------------------------------------------------------------

TEST(ArrivalSheetPrint, TwentyEightBoatsAPageInCourierNew) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        // 29 boats of group 3 and one more of group 12: the sheet takes the boats in file order
        // without regard to the group.
        std::vector<BoatRec> boats = numbered(29, 3, *p);
        // Longer than the sheet's name column, so that the cut can be checked below: 17 characters
        // remain in time on distance and 16 in time on time.
        boats[0].yachtName = padText("NOME DI DICIASSETTE", boatLayout(p->cut).yachtWidth);
        boats[5].sailNumber = DeletedMarkerSail;
        boats.push_back(listBoat("30", 12, *p));  // any group
        ListRun run(boats, *p);
        run.prog.state().PrintFont.name.clear();  // not used by the sheet
        run.prog.click("Form1", "Label2");
        run.prog.click("Form7", p->lists.menuEntryName(2));
        HandicapProgram::runPending();
        EXPECT_EQ(run.prog.window("Form7"), nullptr);
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        ASSERT_EQ(run.jobs().size(), 1u);
        ASSERT_EQ(run.jobs()[0].pages.size(), 2u);
        const std::vector<PaperLine> first = paperLines(run.jobs()[0].pages[0]);
        // Five heading lines, then 28 boats: sails 1 to 29 without the deleted 6.
        ASSERT_EQ(first.size(), 5u + 28u);
        EXPECT_EQ(first[0].text, std::string(9, ' ') + "ELENCO   PARTECIPANTI");
        EXPECT_EQ(first[0].size, 24);
        EXPECT_EQ(first[1].text, std::string(12, ' ') + std::string(15, '='));
        // The start time and the miles are blanks to be filled in by hand, as is the line at
        // column 36 of each boat.
        EXPECT_EQ(first[2].text,
                  ColumnLine().at(8, padText("TROFEO DI PRIMAVERA", 35)).at(57, "ORA PARTENZA: ______").str());
        EXPECT_EQ(first[2].size, 12);
        EXPECT_EQ(first[3].text, std::string(62, ' ') + "MIGLIA: _____");
        EXPECT_EQ(first[4].text, std::string(3, ' ') + std::string(85, '='));
        const std::string name = p->isTimeOnDistance() ? "NOME DI DICIASSET" : "NOME DI DICIASSE";
        EXPECT_EQ(first[5].text, ColumnLine().at(1, "ITA 1     ").at(12, name).at(36, "________").str());
        EXPECT_EQ(first[5].size, 20);
        // Each item of the first page is checked, not just the first of a line, so a single text
        // in another font would be noticed.
        for (const PrintedItem& item : run.jobs()[0].pages[0].items) {
            EXPECT_EQ(item.font.name, "COURIER NEW");
            EXPECT_FALSE(item.font.bold || item.font.italic);
        }
        EXPECT_EQ(trim(first.back().text.substr(0, 10)), "ITA 29");  // 28 rows, record 7 deleted
        const std::vector<PaperLine> second = paperLines(run.jobs()[0].pages[1]);
        // The second page carries no heading at all, only the boat left over.
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(trim(second[0].text.substr(0, 10)), "ITA 30");
        // Two line steps at size 20 with the factor 1.2 give 48.
        EXPECT_NEAR(second[0].y, 2 * 20 * 1.2, 1e-9);  // after two empty lines
    }
}

TEST(ArrivalSheetPrint, DamagedOrEmptyArchivePrintsNothing) {
    {
        // The menu's own way to the sheet, with a file that lacks its marker: one message, no job,
        // and no Form12 left open.
        ListRun run(numbered(4, 0), Profile::timeOnTime(), false);
        run.prog.click("Form1", "Label2");
        run.prog.click("Form7", "SSCommand2");
        EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{"ERRORE FILE BARCHE"});
        EXPECT_TRUE(run.jobs().empty());
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
    }
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // Called directly to see the return value as well: false when there is no archive to print,
    // together with the message.
    EXPECT_FALSE(handicap::arrivalSheetPrint(prog.app()));
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{"L' archivio barche e' vuoto"});
    EXPECT_TRUE(prog.platform.printerDevice.jobs.empty());
}

// ---- screen list -------------------------------------------------------------

TEST(ParticipantListScreen, FirstPageFromTheMenuThenPagesOfTwentyThree) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        const bool dist = p->isTimeOnDistance();
        // 20 boats of group 0 and 30 of group 3 (a deleted one among them):
        // the first page crosses from group 0 to group 3.
        std::vector<BoatRec> boats = numbered(20, 0, *p);
        // Sails 21 to 50 follow in group 3, so before the exchange sail i is in record i + 1.
        for (const BoatRec& b : numbered(30, 3, *p, 21)) boats.push_back(b);
        // Index 5 is sail 6 and index 30 is sail 31. Sail 31 of group 3 now lies in record 7 and
        // sail 6 of group 0 in record 32, so file order and list order differ in both directions.
        std::swap(boats[5], boats[30]);  // group 3 boat 31 among group 0
        // Index 40 is sail 41, which the second page must pass over.
        boats[40].sailNumber = DeletedMarkerSail;
        ListRun run(boats, *p);
        run.openList();
        ASSERT_NE(run.form6(), nullptr);
        EXPECT_EQ(run.prog.window("Form7"), nullptr);
        EXPECT_EQ(run.prog.window("Form6")->windowTitle(), "ELECO PARTECIPANTI         " +
                                                               QString::fromStdString(p->defaultArchive));
        QStringList lines = run.screen();
        EXPECT_EQ(leadingEmpty(lines), dist ? 7 : 8);
        ASSERT_GT(lines.size(), leadingEmpty(lines) + 1);
        const QString head = lines[leadingEmpty(lines)];
        EXPECT_EQ(lines[leadingEmpty(lines) + 1], QString(dist ? 151 : 147, '-'));
        QStringList sails = sailsOn(lines);
        // The first page opened from the menu has 22 rows, one fewer than the pages after it.
        ASSERT_EQ(sails.size(), 22);
        EXPECT_EQ(sails[0], "1");
        // Group 0 gives 1 to 5 and 7 to 20 first, 19 boats, so index 18 is sail 20. Sail 6 follows
        // from record 32, and only then does the search return to the top for group 3.
        EXPECT_EQ(sails[18], "20");
        EXPECT_EQ(sails[19], "6");   // group 0 in record order
        EXPECT_EQ(sails[20], "31");  // then group 3 from the top
        EXPECT_EQ(sails[21], "21");
        EXPECT_TRUE(run.avanti());
        // One boat line, column for column.
        const int first = leadingEmpty(lines) + 2;
        const BoatLayout& L = boatLayout(p->cut);
        // The screen has its own columns, different from those of the printed list: the type comes
        // before the yacht name here.
        ColumnLine row;
        row.at(1, "ITA 1     ").at(13, " 0 ").at(17, "FIRST 35  ").at(33, padText("YACHT 1", L.yachtWidth));
        row.at(58, padText("SKIPPER DI 1 LUNGO", L.skipperWidth)).at(85, "CVR  ");
        if (dist)
            row.at(96, "650  ");
        else
            row.at(94, "1.000 ").at(100, "642.4");
        // The screen text is converted to Windows-1252 bytes so that it can be compared with the
        // column line.
        EXPECT_EQ(toCp1252(lines[first]), row.str());
        ColumnLine titles;
        const std::vector<std::pair<int, std::string>> heads =
            dist ? std::vector<std::pair<int, std::string>>{{1, "Num. Vel."}, {13, "Gr"}, {18, "Tipo"},
                                                            {33, "Nome Yacht"}, {58, "Nome Skipper/Timoniere"},
                                                            {85, "Circolo"}, {94, "BSF/GPH-ILC"}}
                 : std::vector<std::pair<int, std::string>>{{1, "NUM. VEL."}, {12, "GRUP"}, {19, " TIPO"},
                                                            {33, " NOME YACHT"}, {58, " NOME SKIPPER"},
                                                            {83, "CIRCOLO"}, {94, "TCC"}, {100, "BSF"}};
        for (const auto& [column, text] : heads) titles.at(column, text);
        EXPECT_EQ(toCp1252(head), titles.str());

        run.prog.click("Form6", "OK61");
        lines = run.screen();
        // In time on time the length of the dashes tells which way a page was drawn: 147 from the
        // menu, 146 by paging on, and 142 by going back to the first page.
        EXPECT_EQ(lines[leadingEmpty(lines) + 1], QString(dist ? 151 : 146, '-'));
        sails = sailsOn(lines);
        ASSERT_EQ(sails.size(), 23);
        EXPECT_EQ(sails[0], "22");
        // Sails 22 to 30 fill indexes 0 to 8. Record 32 holds sail 6 of group 0, already listed,
        // so index 9 is sail 32.
        EXPECT_EQ(sails[9], "32");  // 31 was on the first page
        // Sails 32 to 40 end at index 17, and the deleted 41 leaves no gap.
        EXPECT_EQ(sails[18], "42");  // 41 is deleted
        EXPECT_TRUE(run.avanti());
        run.prog.click("Form6", "OK61");
        sails = sailsOn(run.screen());
        // 50 boats, one deleted: 22 + 23 + 4, and the end of group 9 met.
        EXPECT_EQ(sails, (QStringList{"47", "48", "49", "50"}));
        // The page is not full: the search ran through the remaining groups without finding
        // another boat, which switches the button off.
        EXPECT_FALSE(run.avanti());

        run.prog.click("Form6", "OK62");
        lines = run.screen();
        EXPECT_TRUE(run.avanti());
        EXPECT_EQ(lines[leadingEmpty(lines) + 1], QString(dist ? 151 : 142, '-'));
        sails = sailsOn(lines);
        ASSERT_EQ(sails.size(), 23);
        // The page drawn by going back has 23 rows, so it reaches sail 22; the menu's first page
        // ended with 21.
        EXPECT_EQ(sails[22], "22");
        EXPECT_TRUE(run.prog.platform.messages.empty());
    }
}

TEST(ParticipantListScreen, AFullLastPageLeavesAvantiOnceMore) {
    // 22 + 23 = 45: the second page is filled exactly by the last boat.
    ListRun run(numbered(45, 0));
    run.openList();
    run.prog.click("Form6", "OK61");
    EXPECT_EQ(sailsOn(run.screen()).size(), 23);
    // The list looks no further once a page is full, so the button stays on until the next press
    // finds nothing and shows an empty page.
    EXPECT_TRUE(run.avanti());
    run.prog.click("Form6", "OK61");
    EXPECT_TRUE(sailsOn(run.screen()).isEmpty());
    EXPECT_FALSE(run.avanti());
}

TEST(ParticipantListScreen, CaptionFollowsTheArchiveOpened) {
    ListRun run(numbered(3, 0));
    run.openList();
    // The list is already open when the second archive is written, so the caption has to change in
    // the open window.
    const std::string other = run.inst.writeArchive("ALTRO.CHS", listHeader(), numbered(2, 0));
    // The answer must be waiting before the menu entry asks for a file.
    run.prog.platform.answerFile(QString::fromStdString(other));
    run.prog.click("Form1", "apri1");
    // The whole title is compared: the path is shown in capitals, and the words before it differ
    // from those of a newly opened list.
    EXPECT_EQ(run.prog.window("Form6")->windowTitle(),
              "ELENCO PARTECIPANTI          " + QString::fromStdString(other).toUpper());
}

TEST(ParticipantListScreen, OwnCursorWhateverOtherWindowsDoToRecPos) {
    std::vector<BoatRec> boats = numbered(30, 2);
    ListRun run(boats);
    run.openList();
    run.prog.state().RecPos = 17;  // another window's work between two pages
    run.prog.click("Form6", "OK61");
    // The first page ended with sail 22. A list that read its place from RecPos would go on from
    // record 17 instead.
    EXPECT_EQ(sailsOn(run.screen()).first(), "23");
    // The 8 boats left do not fill the page, so the search has gone on from group 2 to the last
    // group, 9.
    EXPECT_EQ(run.form6()->cursor().group, 9);
}

TEST(ParticipantListScreen, AnArchiveWithoutMarkerEndsWhereTheFileEnds) {
    // 50 boats without a marker fill records 2 to 51, and the file simply stops there.
    ListRun run(numbered(50, 1), Profile::timeOnTime(), false);
    const QByteArray before = fileBytes(run.path);
    run.openList();
    run.prog.click("Form6", "OK61");
    run.prog.click("Form6", "OK61");
    // 22 + 23 boats came before, so the third page starts at 46. Unlike printing, the screen list
    // accepts the missing marker without a message.
    EXPECT_EQ(sailsOn(run.screen()), (QStringList{"46", "47", "48", "49", "50"}));
    EXPECT_FALSE(run.avanti());
    EXPECT_TRUE(run.prog.platform.messages.empty());
    EXPECT_EQ(fileBytes(run.path), before);  // nothing read past the file, nothing written
    // A boat in record 200 is listed.
    ListRun full(numbered(199, 0), Profile::timeOnTime(), false);
    full.openList();
    // The first page holds 22 boats and seven more pages bring the list to 22 + 7 * 23 = 183. The
    // eighth press shows the last 16, from 184 to 199.
    for (int i = 0; i < 8; ++i) full.prog.click("Form6", "OK61");
    EXPECT_EQ(sailsOn(full.screen()).last(), "199");
    EXPECT_FALSE(full.avanti());
}

TEST(ParticipantListScreen, TheMenuDrawsTheFirstPageAfreshAndHelpClearsIt) {
    ListRun run(numbered(60, 4));
    run.openList();
    run.prog.click("Form6", "OK61");
    run.prog.click("Form6", "OK61");
    // 22 + 23 leaves 15 of the 60 boats for the third page, which is not full. The list is thus at
    // its end before the menu is used again.
    EXPECT_FALSE(run.avanti());
    run.prog.click("Form1", "Label2");
    EXPECT_EQ(run.prog.window("Form7")->windowTitle(), "  STAMPA   ELENCO");
    EXPECT_EQ(run.prog.control<QAction>("Form7", "aiut7")->text(), "&Aiuto ");
    run.prog.click("Form7", "SSCommand1");
    HandicapProgram::runPending();
    const QStringList lines = run.screen();
    EXPECT_EQ(sailsOn(lines).size(), 22);
    EXPECT_EQ(sailsOn(lines).first(), "1");
    // 147 dashes and 22 rows belong to a page drawn from the menu, so this is a fresh start and
    // not the page of the back button.
    EXPECT_EQ(lines[leadingEmpty(lines) + 1], QString(147, '-'));
    EXPECT_TRUE(run.avanti());
    run.prog.click("Form6", "aiut6");
    // Help wipes the surface but leaves the window open, as the press of OK63 after it shows.
    EXPECT_TRUE(run.screen().isEmpty());
    EXPECT_EQ(run.prog.state().HelpFile, "GUIDA6.TXT  ");
    run.prog.click("Form6", "OK63");
    HandicapProgram::runPending();
    EXPECT_EQ(run.prog.window("Form6"), nullptr);
    run.prog.click("Form1", "Label2");
    run.prog.click("Form7", "aiut7");
    EXPECT_EQ(run.prog.state().HelpFile, "GUIDA7.TXT  ");
    run.prog.click("Form7", "SSCommand3");
    HandicapProgram::runPending();
    EXPECT_EQ(run.prog.window("Form7"), nullptr);
}

// ---- ondadist's list menu ------------------------------------------------------

TEST(ListMenuOfOndadist, ThreeBorderedLabelsAreTheEntries) {
    const Profile& p = Profile::timeOnDistance();
    ListRun run(numbered(30, 0, p), p);
    run.prog.click("Form1", "Label2");
    QWidget* menu = run.prog.window("Form7");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), "STAMPA   ELENCO");
    EXPECT_EQ(run.prog.control<QAction>("Form7", "aiut7")->text(), "&Aiuto ");
    // This profile's entries are labels, not push buttons, so a click by the button names of the
    // other menu would find nothing.
    EXPECT_TRUE(menu->findChildren<QPushButton*>().isEmpty());
    const std::pair<QString, QString> captions[] = {
        {"Label1", "    STAMPA ELENCO COMPLETO"}, {"Label2", " STAMPA ELENCO PER ARRIVI"}, {"Label3", "  ESCI"}};
    for (const auto& [name, caption] : captions) {
        SCOPED_TRACE(name.toStdString());
        auto* l = run.prog.control<ui::MenuLabel>("Form7", name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), caption);
        // The border is part of the look being checked: a plain box, one pixel wide.
        EXPECT_EQ(l->frameShape(), QFrame::Box);
        EXPECT_EQ(l->lineWidth(), 1);
    }

    run.prog.click("Form7", "aiut7");
    // This profile has its own help file; the other one's menu uses GUIDA7.TXT with two blanks
    // behind the name.
    EXPECT_EQ(run.prog.state().HelpFile, "GUIDAD7.TXT");
    run.prog.platform.clearMessages();  // no texts installed here
    run.prog.click("Form7", "Label3");
    HandicapProgram::runPending();
    EXPECT_EQ(run.prog.window("Form7"), nullptr);
    // Leaving by the third label must start neither of the two lists.
    EXPECT_EQ(run.prog.window("Form6"), nullptr);
    EXPECT_TRUE(run.jobs().empty());

    // Each entry closes the menu, so it has to be opened again for the next one.
    run.prog.click("Form1", "Label2");
    run.prog.click("Form7", "Label1");
    HandicapProgram::runPending();
    EXPECT_EQ(run.prog.window("Form7"), nullptr);
    EXPECT_EQ(sailsOn(run.screen()).size(), 22);
    EXPECT_TRUE(run.jobs().empty());
    // Closed so that the screen list of the first entry plays no part in the check of the second.
    run.prog.window("Form6")->close();

    run.prog.click("Form1", "Label2");
    run.prog.click("Form7", "Label2");
    HandicapProgram::runPending();
    EXPECT_EQ(run.prog.window("Form7"), nullptr);
    ASSERT_EQ(run.jobs().size(), 1u);
    // Nine blanks before the title mark the arrival sheet; the full printed list has fifteen.
    EXPECT_EQ(paperLines(run.jobs()[0].pages.at(0)).at(0).text, std::string(9, ' ') + "ELENCO   PARTECIPANTI");
    EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
}

TEST(ListMenuOfOndadist, TheLabelUnderTheMouseOnlyAndNoneOverTheBackground) {
    const Profile& p = Profile::timeOnDistance();
    ListRun run(numbered(3, 0, p), p);
    run.prog.click("Form1", "Label2");
    auto* menu = run.prog.app().windows().find<handicap::Form7>("Form7");
    ASSERT_NE(menu, nullptr);
    const QColor on(0xC0, 0xFF, 0xC0), off(0xC0, 0xC0, 0xC0);
    // Reads the background from the palette at each call, so it shows the state after the latest
    // mouse event.
    const auto colourOf = [&](const char* name) {
        return run.prog.control<QWidget>("Form7", name)->palette().color(QPalette::Window);
    };
    // Checks all three labels each time, since lighting one must also put out the other two. A
    // null name expects them all grey, and it is tested before a string is made of it.
    const auto expectLit = [&](const char* lit) {
        for (const char* name : {"Label1", "Label2", "Label3"})
            EXPECT_EQ(colourOf(name), lit && std::string(lit) == name ? on : off) << name;
    };
    expectLit(nullptr);  // how they start

    // Each row: the mouse over a label, or over the window's own background
    // (its margin, beside and below the labels), as the events bring it and
    // as the named handler does it.
    struct Row {
        const char* over;  // nullptr: the background
        void (handicap::Form7::*handler)();
    };
    // The order matters: the mouse passes from a label to the background, and also straight from
    // Label2 to Label3 and on to Label1, where the old label must go out without the background
    // being touched.
    const Row rows[] = {{"Label1", &handicap::Form7::Label1_MouseMove}, {nullptr, &handicap::Form7::Form_MouseMove},
                        {"Label2", &handicap::Form7::Label2_MouseMove}, {"Label3", &handicap::Form7::Label3_MouseMove},
                        {"Label1", &handicap::Form7::Label1_MouseMove}, {nullptr, &handicap::Form7::Form_MouseMove}};
    // Each position is checked twice, after the mouse event and after a direct call of the
    // handler. The second must leave the colours as the first set them.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.over ? r.over : "background");
        if (r.over)
            run.prog.hover("Form7", r.over);
        else
            run.prog.hover("Form7", "", QPoint(2, menu->height() - 2));
        expectLit(r.over);
        (menu->*(r.handler))();
        expectLit(r.over);
    }
    // Lights a label first, so that the move to the margin beside the labels has something to put
    // out; the rows above used the strip below them.
    run.prog.hover("Form7", "Label3");
    run.prog.hover("Form7", "", QPoint(menu->width() - 2, menu->height() / 2));
    expectLit(nullptr);
}
