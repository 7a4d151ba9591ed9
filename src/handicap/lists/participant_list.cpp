/*
 * Picks the boats for the screen pages and prints the full list and the arrival sheet, all from a
 * BoatScan. participantListPage() cuts one page out of the scan and leaves the cursor ready for
 * the next, while the two print functions use all live boats at once. Both begin the print job,
 * let readList() check and scan the archive, write their lines and end the job; once readList()
 * has failed the job is already aborted, so they just return. The full list goes group by group,
 * the arrival sheet in the order of the scan.
 */
#include "handicap/lists/participant_list.h"

#include "archive/text.h"
#include "handicap/lists/bsf_equivalent.h"
#include "handicap/handicap_app.h"
#include "ui_common/arrival_sheet.h"
#include "ui_common/banner.h"

namespace ondara::handicap {

namespace {

const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");
const QString kDamaged = QStringLiteral("ERRORE FILE BARCHE");
const std::string kTitle = "ELENCO   PARTECIPANTI";
constexpr int kPrintRule = 142;
constexpr int kSheetRows = 28;

void closeWindow(HandicapApp& app, const QString& name) {
    if (QWidget* w = app.windows().find(name)) w->close();
}

// Record 1 and the boats up to their end marker, after the print job has
// begun; on any failure the job is dropped with its message.
bool readList(HandicapApp& app, ui::PrintedReport& paper, BoatScan& scan, bool banner) {
    HandicapState& s = app.state();
    if (!app.verificaArchivio(kEmpty)) {
        paper.abort();
        return false;
    }
    // The banner stays up after a successful read, and the caller has to close Form12 when the
    // printing is done. On failure it is closed below, before the message is shown.
    if (banner)
        if (auto* b = qobject_cast<ui::Banner*>(app.showWindow(QStringLiteral("Form12")))) b->showNow();
    scan = scanBoats(s.archive, app.profile().cut);
    // Printing asks for more than the screen list does: a scan that ends without the end marker is
    // refused here, while Form6 stops only for a failed one.
    if (scan.failed() || !scan.hasMarker()) {
        paper.abort();
        if (banner) closeWindow(app, QStringLiteral("Form12"));
        if (scan.failed())
            app.fileError(s.archive.path(), scan.error);
        else
            app.platform().inform(kDamaged);
        return false;
    }
    return true;
}

void printTitles(ui::ReportPage& page, const ListTexts& t) {
    for (const ui::ColumnTitle& c : t.printTitles) page.tabColumn(c.column).text(c.text);
    page.endLine();
}

}  // namespace

// Makes one pass over the records for each group, beginning with the group and record in the
// cursor. With rows = 2 and group 0 boats at records 2, 5 and 7, the first page takes 2 and 5 and
// leaves the cursor at group 0, record 6. The next call skips to record 6, takes 7 and then goes
// on with group 1 from record 2.
ListPage participantListPage(const BoatScan& scan, ListCursor& cursor, int rows) {
    ListPage page;
    for (int g = std::max(cursor.group, 0); g <= ListLastGroup; ++g) {
        for (const ScannedBoat& b : scan.records) {
            if (b.recNo < cursor.recPos) continue;
            // Moved before the test below, so deleted boats and those of other groups are passed
            // for good within this group.
            cursor.recPos = b.recNo + 1;
            if (b.rec.isDeleted() || b.rec.group != g) continue;
            page.rows.push_back(&b);
            // A full page returns without looking for further boats. When its last row was also
            // the last boat, atEnd stays false and the next page comes out empty with atEnd set.
            if (static_cast<int>(page.rows.size()) >= rows) {
                cursor.group = g;
                return page;
            }
        }
        // The end of the boats: the next group starts from the top.
        if (g == ListLastGroup) break;
        cursor.recPos = 2;
    }
    // recPos stays behind the last record of the last group, so another call on the same scan
    // gives an empty page with atEnd set again.
    cursor.group = ListLastGroup;
    page.atEnd = true;
    return page;
}

void drawListHead(ui::ReportPage& page, const ListTexts& t, int dashes) {
    for (const ui::ColumnTitle& c : t.screenTitles) page.tabColumn(c.column).text(c.text);
    page.endLine();
    page.tabColumn(1).text(std::string(static_cast<std::size_t>(dashes), '-')).endLine();
}

// The first five columns are the same in both builds; the club, rating and equivalent columns come
// from the texts.
void drawListLine(ui::ReportPage& page, const ListTexts& t, const BoatRec& b) {
    page.tabColumn(1).text(b.nation + " " + b.sailNumber).tabColumn(13).number(b.group);
    page.tabColumn(17).text(b.boatType).tabColumn(33).text(b.yachtName).tabColumn(58).text(b.skipperName);
    page.tabColumn(t.screenClubColumn).text(b.club).tabColumn(t.screenRatingColumn).text(b.rating);
    if (t.screenBsfColumn > 0) page.tabColumn(t.screenBsfColumn).text(bsfEquivalent(b.rating));
    page.endLine();
}

bool stampaElenco(HandicapApp& app) {
    HandicapState& s = app.state();
    const ListTexts& t = app.profile().lists;
    // Checked before the print job exists, so a refused font leaves nothing to abort.
    if (!ui::printFontCheck(app.platform(), s.PrintFont)) return false;
    ui::PrintedReport paper(app.platform(), QStringLiteral("ELENCO PARTECIPANTI"));
    if (!paper.begin()) return false;
    BoatScan scan;
    if (!readList(app, paper, scan, true)) return false;
    const EventHeader& h = s.HeaderBuffer;
    const long long count = static_cast<long long>(scan.liveBoats().size());

    paper.printFontSetup(s.PrintFont, 10);
    paper.emptyLines(2);
    paper.tabColumn(16).fittedText(kTitle).endLine();
    paper.tabColumn(20).text(std::string(14, '=')).endLine();
    paper.fontStep(t.clubLineStep);
    // In the other order a club name of up to 25 characters is filled out to 25 and followed by 3
    // blanks, which puts the event at column 29.
    if (t.eventFirst)
        paper.tabColumn(1).text(h.eventName).tabColumn(t.clubColumn).text(h.organizingClub);
    else
        paper.tabColumn(1).text(padText(h.organizingClub, 25)).blanks(3).text(padText(h.eventName, 30));
    paper.endLine();
    paper.emptyLines(1);

    const int linesPerPage = ui::linesPerPageFor(ui::ReportKind::ParticipantList, app.profile().raceRanking.rule,
                                                 s.PrintFont.size);
    paper.fontStep(-1);
    paper.setColumnBlock(kPrintRule, t.printTitles);
    paper.columnBlock();
    // Later pages repeat the titles between rules set in by three columns.
    paper.setPageHead([&t](ui::ReportPage& p) {
        // From column 4, 142 signs reach to column 145.
        const std::string rule(kPrintRule, '=');
        p.tabColumn(4).text(rule).endLine();
        printTitles(p, t);
        p.tabColumn(4).text(rule).endLine();
        p.emptyLines(2);
    });
    paper.startRows(linesPerPage);
    // One pass for each group keeps the scan's order within a group: boats of groups 1, 0 and 1 at
    // records 2, 3 and 4 print as 3, 2, 4.
    for (int g = 0; g <= ListLastGroup; ++g) {
        for (const ScannedBoat* sb : scan.liveBoats()) {
            const BoatRec& b = sb->rec;
            if (b.group != g) continue;
            paper.tabColumn(1).text(b.nation + " " + b.sailNumber).tabColumn(15).number(b.group);
            paper.tabColumn(20).text(b.yachtName).tabColumn(50).text(b.boatType);
            // Cut to 15 characters, the skipper fills columns 70 to 84 at most and stays clear of
            // the club at column 100. An empty name gives an empty text.
            paper.tabColumn(70).text(b.skipperName.substr(0, 15)).tabColumn(100).text(b.club);
            paper.tabColumn(t.printRatingColumn).text(b.rating);
            if (t.printBsfColumn > 0) paper.tabColumn(t.printBsfColumn).text(bsfEquivalent(b.rating));
            paper.endLine();
            paper.pageBreakTestFirst();
        }
    }
    paper.emptyLines(1);
    paper.tabColumn(4).text("TOTALE IMBARCAZIONI  ").number(count).endLine();
    paper.end();
    closeWindow(app, QStringLiteral("Form12"));
    // Reached only after a complete print; the earlier returns leave the screen list open.
    closeWindow(app, QStringLiteral("Form6"));
    return true;
}

bool arrivalSheetPrint(HandicapApp& app) {
    HandicapState& s = app.state();
    s.RecPos = 1;
    ui::PrintedReport paper(app.platform(), QStringLiteral("ELENCO PER ARRIVI"));
    if (!paper.begin()) return false;
    BoatScan scan;
    // No banner is asked for, so there is no Form12 to close at the end.
    if (!readList(app, paper, scan, false)) return false;
    const EventHeader& h = s.HeaderBuffer;

    std::vector<ui::ArrivalSheetRow> rows;
    for (const ScannedBoat* sb : scan.liveBoats())
        rows.push_back({sb->rec.nation + " " + sb->rec.sailNumber, sb->rec.yachtName});
    ui::ArrivalSheetLayout layout;
    // h refers to the header in the application's state, not to a local copy, so the reference the
    // lambda holds is good for the whole print.
    layout.raceLines = [&h](ui::ReportPage& p) {
        // An event name of up to 35 characters is filled out to column 42, short of the start time
        // at column 57.
        p.tabColumn(8).text(padText(h.eventName, 35)).tabColumn(57).text("ORA PARTENZA: ______").endLine();
        p.tabColumn(63).text("MIGLIA: _____").endLine();
    };
    ui::printArrivalSheet(paper, layout, rows);
    paper.end();
    return true;
}

}  // namespace ondara::handicap
