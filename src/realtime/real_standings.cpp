/*
 * Computes the series standings and lays them out, with one set of columns for paper and another
 * for the web file. A run reads record 1, scans the boats, ranks them in memory, begins the
 * output, and then prints each row and stores that boat's total in the same pass. The ranking rows
 * refer to boats by index, so the scanned list must keep its order until the last row is done. The
 * title and event-line helpers take their columns from the caller, so other real-time reports can
 * share them.
 */
#include "realtime/real_standings.h"

#include "archive/text.h"
#include "ui_common/file_error.h"
#include "ui_common/report_format.h"
#include "ui_common/run_frame.h"

namespace ondara::realtime {

namespace {

constexpr int kRule = 148;
const std::string kPointsTitle = " Punteggi   ottenuti   nelle   varie   prove ";
// The two trailing blanks belong to the value, because it is compared with the whole
// five-character order.
const std::string kDne = "DNE  ";

// The title positions differ between file and paper, and on paper again between the first page and
// later ones; the points title alone stays at column 60.
std::vector<ui::ColumnTitle> columns(bool paper, bool laterPage) {
    return {{1, "Ord."},
            {laterPage ? 7 : 8, "N.Vel"},
            {laterPage ? 24 : 26, "Nome Scafo"},
            {60, kPointsTitle},
            {paper ? 145 : 136, "Tot. punti "}};
}

std::string titleText(int discards) { return "CLASSIFICA DI PIU' REGATE CON  " + digits(discards) + " SCARTO/I"; }

}  // namespace

std::optional<int> acceptDiscards(const std::string& typed) {
    const double v = readNumber(typed);
    // A negative number would count races that were never run.
    if (v > MaxDiscards || v < 0) return std::nullopt;
    // The limits were tested on the unrounded number: 13.5 passes and becomes 14, 14.2 is refused,
    // and 2.5 becomes 2.
    return roundToInt16(v);
}

QString discardsRefused() { return QStringLiteral("Il numero di scarti puo' essere al massimo 14"); }
QString realDamagedArchive() { return QStringLiteral("ARCHIVIO ROVINATO"); }
QString realEmptyBoats() { return QStringLiteral("L' archivio barche e' vuoto"); }

TotalOrder realTotalOrder(std::int16_t scoringSystem) {
    return realHighPoint(scoringSystem) ? TotalOrder::HighFirst : TotalOrder::LowFirst;
}

double realSeriesTotal(const RealBoatRec& b, int races, int discards, TotalOrder order) {
    std::vector<SeriesRace> entries;
    // Races are numbered from 1 in the boat's arrays, and the second bound keeps the index inside
    // them whatever count the caller passes.
    for (int k = 1; k <= races && k <= MaxRealRaces; ++k) entries.push_back({b.points[k], b.arrivalOrder[k] == kDne});
    // The third argument's counterpart here is the number of races to keep, not to drop: 7 races
    // with 2 discards count 5.
    return seriesTotal(entries, races - discards, order, MustCountOrder::RaceOrder);
}

std::vector<RealStandingsRow> computeRealStandings(const std::vector<RealScannedBoat>& boats, int races,
                                                   int discards, std::int16_t scoringSystem) {
    const TotalOrder order = realTotalOrder(scoringSystem);
    std::vector<RealStandingsRow> rows;
    rows.reserve(boats.size());
    for (std::size_t i = 0; i < boats.size(); ++i)
        rows.push_back({static_cast<int>(i), realSeriesTotal(boats[i].rec, races, discards, order), 0});
    // Places are handed out by walking the rows once, comparing totals as they come, so the sort
    // has to come first for equal totals to stand together.
    sortByTotal(rows, [](const RealStandingsRow& r) { return r.total; }, order);
    PlaceCounter places;
    for (RealStandingsRow& r : rows) r.place = places.next(r.total);
    return rows;
}

std::string realHeatText(const RealEventHeader& h) { return digits(h.heatNumber) + "^" + " MANCHE"; }

void realPaperEventLines(ui::ReportPage& page, const RealEventHeader& h, int eventColumn, int heatColumn) {
    page.tabColumn(centredColumn(eventColumn, h.eventName)).text(h.eventName).endLine();
    page.endLine();
    page.tabColumn(2).text("CLASSE : ").text(h.className);
    page.tabColumn(centredColumn(52, h.organizingClub)).text(h.organizingClub);
    // The heat is left out when the caller gives no column for it or the header holds no heat
    // number of 1 or more.
    if (heatColumn > 0 && h.heatNumber >= 1) page.tabColumn(heatColumn).text(realHeatText(h));
    page.endLine();
    page.endLine();
}

void realPaperTitle(ui::ReportPage& page, const RealEventHeader& h, const platform::FontChoice& printFont,
                    const RealPaperTitle& t) {
    page.printFontSetup(printFont, t.sizeStep);
    page.setBold(true);
    page.endLine();
    realPaperEventLines(page, h, t.eventColumn, t.heatColumn);
    // Font steps count from the print font's own size, not from the step before, so this is size +
    // 8 whatever sizeStep was.
    page.fontStep(8);
    page.tabColumn(t.titleColumn).fittedText(t.title).endLine();
    page.fontStep(t.tableStep);
    page.setBold(printFont.bold);
    // Prints the column block without setting one, so the caller has to set its own with
    // setColumnBlock beforehand.
    page.columnBlock();
}

RealReportResult readReportHeader(platform::Platform& platform, const RecordFile& archive, RealEventHeader& out) {
    std::string raw;
    // The header is assigned only after a good read; on the other two paths the caller's object
    // keeps what it held. The message is shown here, so callers just pass the result on.
    switch (archive.readRecord(1, raw)) {
        case ReadStatus::Ok: out = RealEventHeader::decode(raw); return RealReportResult::Done;
        case ReadStatus::Short: platform.inform(realEmptyBoats()); return RealReportResult::Empty;
        case ReadStatus::Error: break;
    }
    ui::showFileError(platform, archive.path(), archive.lastError());
    return RealReportResult::FileError;
}

void realWebClubLine(ui::ReportPage& page, const RealEventHeader& h) {
    page.tabColumn(1).text(padText(h.organizingClub, 25)).text("   ").text(padText(h.eventName, 30));
    page.text("     ").text("CLASSE : ").text(padText(h.className, 10));
    // Club, gap and event already fill 58 columns, so the tab back to 32 puts the heat on the next
    // line.
    if (h.heatNumber >= 1) page.tabColumn(32).text(realHeatText(h));
    page.endLine();
}

void realStandingsHead(ui::ReportPage& page, const RealEventHeader& h, int discards,
                       const platform::FontChoice& printFont) {
    if (!page.paper()) {
        realWebClubLine(page, h);
        page.endLine();
        page.tabColumn(20).text(titleText(discards)).endLine();
        page.tabColumn(20).text(std::string(43, '=')).endLine();
        page.emptyLines(2);
        page.runStamp(ui::RunStampForm::RealTime).endLine();
        // The file gets a single column block, with no later-page version set as on paper.
        page.setColumnBlock(kRule, columns(false, false));
        page.columnBlock();
        return;
    }
    page.endLine();  // in the printer's font before the setup
    page.printFontSetup(printFont);
    page.setBold(true);
    realPaperEventLines(page, h, 50, 95);
    page.fontStep(8);
    page.tabColumn(8).fittedText(titleText(discards)).endLine();
    page.fontStep(-2);
    page.endLine();
    page.setBold(printFont.bold);
    page.runStamp(ui::RunStampForm::RealTime).endLine();
    // The first page's block must be printed before the later-page block replaces it below,
    // otherwise page one would carry the shifted titles.
    page.setColumnBlock(kRule, columns(true, false));
    page.columnBlock();
    // Later pages move the first two titles one and two columns left.
    page.setColumnBlock(kRule, columns(true, true));
    // The rows that follow are printed at this size, so it has to be the last font change of the
    // head.
    page.fontStep(-3);
}

void realStandingsRow(ui::ReportPage& page, const RealBoatRec& b, int place, int races, double total) {
    const bool paper = page.paper();
    page.tabColumn(1).number(place).tabColumn(paper ? 6 : 7).text(b.nation + " " + b.sailNumber);
    // Cutting to 16 and padding to 17 leaves at least one blank after the name and keeps it clear
    // of the points columns.
    page.tabColumn(paper ? 20 : 22).text(padText(b.hullName.substr(0, 16), 17));
    // Each race takes 7 columns: on paper race 1 starts at 48 and race 3 at 62, in the file at 51
    // and 65.
    for (int k = 1; k <= races && k <= MaxRealRaces; ++k)
        page.tabColumn((paper ? 48 : 51) + 7 * (k - 1)).text(ui::pointsFormat(b.points[k]));
    page.tabColumn(paper ? 163 : 139).text(ui::pointsFormat(total)).endLine();
}

RealReportResult classificaPuntiReale(platform::Platform& platform, RecordFile& archive, int discards,
                                      const RealReportRequest& request, RealEventHeader& header) {
    if (const RealReportResult r = readReportHeader(platform, archive, header); r != RealReportResult::Done) return r;
    const int races = header.racesRunBounded();
    RealBoatScan scan = scanRealBoats(archive);
    if (scan.failed()) {
        ui::showFileError(platform, archive.path(), scan.error);
        return RealReportResult::FileError;
    }
    // A damaged scan may still hold some boats, so it is refused here, before any ranking or
    // output is made from a partial list.
    if (scan.damaged) {
        platform.inform(realDamagedArchive());
        return RealReportResult::Damaged;
    }
    const std::vector<RealStandingsRow> rows = computeRealStandings(scan.boats, races, discards, header.scoringSystem);

    // The output is begun before any total is written.
    ui::RunOutput out(platform, request.web, RealStandingsWebFile, QStringLiteral("CLASSIFICA A PUNTI"), request.webFolder);
    if (!out.begin()) return RealReportResult::OutputFailed;
    // The callback is optional, and calling an empty std::function would throw.
    if (request.started) request.started();
    ui::ReportPage& page = out.page();
    realStandingsHead(page, header, discards, request.printFont);
    page.startRows(ui::linesPerPageFor(ui::ReportKind::RealSeries, ui::RatingRule::TimeOnTime, request.printFont.size));
    for (const RealStandingsRow& row : rows) {
        // Taken by reference, so the new total goes into the decoded record that is encoded and
        // written back below. The rows are in ranking order, so the records are not rewritten in
        // file order.
        RealScannedBoat& boat = scan.boats[row.boat];
        // With no race run, 0 is printed and stored whatever the summing gave for an empty list.
        const double total = races < 1 ? 0 : row.total;
        realStandingsRow(page, boat.rec, row.place, races, total);
        page.pageBreak();
        // The total alone changes in the record.
        boat.rec.totalPoints = total;
        if (!archive.write(boat.recNo, boat.rec.encode())) {
            ui::showFileError(platform, archive.path(), archive.lastError());
            // The begun output is abandoned, so a report cut off in the middle is not delivered as
            // a finished one.
            out.drop();
            return RealReportResult::FileError;
        }
    }
    // The totals are already stored by now; a failure here concerns the output alone.
    if (!out.finish()) return RealReportResult::FileError;
    return RealReportResult::Done;
}

}  // namespace ondara::realtime
