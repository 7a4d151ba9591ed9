/*
 * Computes the series totals with discards, ranks the boats, and writes both the report and the
 * new totals. classificaPunti drives the run: it opens the paper or web output, scans the archive,
 * lets computeStandings sort and place the live boats, then for each row writes the line and
 * stores the total in the boat's record. The kind chooses which points are added and which total
 * field changes. Discards, SeriesMode, PrintFont and the event header are taken from the shared
 * state, so they must be set before the call.
 */
#include "handicap/series/classifica_punti.h"

#include <QMetaObject>
#include <cstdio>
#include <memory>

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "handicap/ranking/race_scoring.h"
#include "ui_common/report_format.h"
#include "ui_common/run_frame.h"
#include "ui_common/web_text_file.h"

namespace ondara::handicap {


TotalOrder totalOrderOf(std::int16_t scoringSystem) {
    return scoringSystem == 1 || scoringSystem == 2 ? TotalOrder::LowFirst : TotalOrder::HighFirst;
}

double seriesPoints(const BoatRec& b, int r, SeriesKind kind) {
    return kind == SeriesKind::General ? b.generalPoints[r] : b.groupPoints[r];
}

// Races are numbered from 1, and the MaxRaces limit keeps the index within the stored races. With
// 5 races and 1 discard, seriesTotal is asked to count 4. A Dne note is passed along as a flag
// beside the points, so that seriesTotal can tell such a race from the others.
double boatSeriesTotal(const BoatRec& b, int races, int discards, TotalOrder order, SeriesKind kind) {
    std::vector<SeriesRace> entries;
    for (int r = 1; r <= races && r <= MaxRaces; ++r)
        entries.push_back({seriesPoints(b, r, kind), resultCodeOf(b.raceNote[r]) == ResultCode::Dne});
    return seriesTotal(entries, races - discards, order, MustCountOrder::BestFirst);
}

std::vector<StandingsRow> computeStandings(const std::vector<ScannedBoat>& boats, int races, int discards,
                                           std::int16_t scoringSystem, SeriesKind kind) {
    const TotalOrder order = totalOrderOf(scoringSystem);
    std::vector<StandingsRow> table;
    table.reserve(boats.size());
    // The index is stored because sorting moves the rows while boats stays in archive order; it is
    // the only link back to the record.
    for (std::size_t i = 0; i < boats.size(); ++i)
        table.push_back({static_cast<int>(i), boatSeriesTotal(boats[i].rec, races, discards, order, kind), 0, false});
    sortByTotal(table, [](const StandingsRow& r) { return r.total; }, order);

    if (kind == SeriesKind::General) {
        PlaceCounter places;
        for (StandingsRow& r : table) r.place = places.next(r.total);
        return table;
    }
    std::vector<StandingsRow> listed;
    // Each pass walks the table already sorted, so a group keeps the fleet's order, and its fresh
    // PlaceCounter restarts the places. A boat in group 12 matches no pass and gets no row.
    for (int g = 0; g <= 9; ++g) {
        PlaceCounter places;
        for (const StandingsRow& r : table) {
            if (boats[r.boat].rec.group != g) continue;
            StandingsRow row = r;
            row.place = places.next(r.total);
            listed.push_back(row);
        }
        // For a group without boats the last row belongs to an earlier group, or there is none
        // yet; back() on an empty vector would be undefined.
        if (!listed.empty() && boats[listed.back().boat].rec.group == g) listed.back().groupEnd = true;
    }
    return listed;
}

namespace {

const std::vector<ui::ColumnTitle> kColumns = {{6, "N.Vel"},
                                               {20, "Gr."},
                                               {25, "Nome yact"},
                                               {56, "Tipo"},
                                               {76, " Punteggi   ottenuti   nelle   varie   prove "},
                                               {161, "Tot. punti "}};

std::string heatText(const EventHeader& h) { return digits(h.heatNumber) + "^" + "  MANCHE"; }
std::string discardsText(int discards) { return "NUMERO SCARTI CONSIDERATI:  " + digits(discards); }

// The heat text is left out when heatNumber is not above 0, but its line is still ended, so the
// lines below keep their place.
void paperHead(ui::ReportPage& page, const platform::FontChoice& font, const EventHeader& h, int discards,
               const StandingsLayout& l) {
    page.endLine();  // in the printer's font before the setup
    page.printFontSetup(font, 10);
    page.endLine();
    page.tabColumn(l.paperTitleColumn).fittedText(l.paperTitle).endLine();
    page.endLine();
    page.fontStep(-1);
    page.tabColumn(4).text(padText(h.eventName, 30));
    if (h.heatNumber > 0) page.tabColumn(l.paperHeatColumn).text(heatText(h));
    page.endLine();
    page.endLine();
    page.runStamp().tabColumn(100).text(discardsText(discards)).endLine();
    page.fontStep(-3);
    page.columnBlock();
}

// The layout decides the whole heading: an empty HeadLine gives a blank line, and the items of a
// line should stand in ascending columns, as in the rows.
void webHead(ui::ReportPage& page, const EventHeader& h, int discards, const StandingsLayout& l) {
    for (const HeadLine& line : l.webHead) {
        for (const HeadItem& item : line) {
            switch (item.kind) {
                case HeadItem::Text: page.tabColumn(item.column).text(item.text); break;
                case HeadItem::EventName: page.tabColumn(item.column).text(padText(h.eventName, 30)); break;
                case HeadItem::Heat:
                    if (h.heatNumber > 0) page.tabColumn(item.column).text(heatText(h));
                    break;
                case HeadItem::RunStamp: page.runStamp(); break;
                case HeadItem::Discards: page.tabColumn(item.column).text(discardsText(discards)); break;
            }
        }
        page.endLine();
    }
    page.columnBlock();
}

// Race 1 lands at column 73 and race 12 at 150, seven columns apart, and the total must stay to
// the right of the last race. The yacht name is cut to 15 characters, which keeps it well before
// the boat type at column 56.
void writeRow(ui::ReportPage& page, const BoatRec& b, int place, int races, double total, SeriesKind kind) {
    page.tabColumn(1).number(place).tabColumn(6).text(b.nation + " " + b.sailNumber);
    page.tabColumn(21).number(b.group).tabColumn(25).text(b.yachtName.substr(0, 15));
    page.tabColumn(56).text(b.boatType);
    for (int r = 1; r <= races; ++r) page.tabColumn(66 + 7 * r).text(ui::pointsFormat(seriesPoints(b, r, kind)));
    page.tabColumn(163).text(ui::pointsFormat(total)).endLine();
}

}  // namespace

bool classificaPunti(HandicapApp& app, SeriesKind kind) {
    HandicapState& s = app.state();
    const SeriesTexts& t = app.profile().series;
    const StandingsLayout& layout = kind == SeriesKind::General ? t.general : t.groups;
    // A copy, so the whole run works from one header even if HeaderBuffer changes meanwhile.
    const EventHeader h = s.HeaderBuffer;
    const int races = h.racesRunBounded();
    // With 4 races, 0 to 3 discards pass the check below. With no race the upper limit is -1, so
    // no number passes.
    const int discards = s.Discards;
    const bool web = s.SeriesMode == 11 || s.SeriesMode == 12;
    // The check of Form13 keeps 1 <= races - discards <= races.
    if (discards < 0 || discards > races - 1) return false;

    // An empty pointer means the web file has not been opened yet; the refusal branch and the
    // later opening both rely on that.
    std::unique_ptr<ui::WebTextFile> file;
    auto openFile = [&] {
        file = std::make_unique<ui::WebTextFile>(app.platform(), layout.webName);
        return file->begin();
    };
    if (web && t.webFileBeforeFontCheck && !openFile()) return false;
    if (!ui::printFontCheck(app.platform(), s.PrintFont)) {
        // Refused: the file made before the check stays empty, closed at once.
        if (file) file->close();
        return false;
    }
    // RankingRace is left at the number of races run, even when a later step stops the run.
    s.RankingRace = races;
    // The print job starts before any record is read: a printer that
    // fails leaves every total as it was.
    std::unique_ptr<ui::PrintedReport> paper;
    if (!web) {
        paper = std::make_unique<ui::PrintedReport>(app.platform(), QStringLiteral("CLASSIFICA A PUNTI"));
        if (!paper->begin()) return false;
    }
    if (t.bannerBeforeScan) ui::showBanner(app.windows(), QStringLiteral("Form12"));
    // Only one of the two outputs exists in a run, hence the tests before each is given up.
    auto stop = [&] {
        if (paper) paper->abort();
        if (file) file->drop();
        ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        return false;
    };

    BoatScan scan = scanBoats(s.archive, app.profile().cut);
    if (scan.failed()) {
        app.fileError(s.archive.path(), scan.error);
        return stop();
    }
    std::vector<ScannedBoat> boats;
    for (auto& b : scan.records)
        if (!b.rec.isDeleted()) boats.push_back(std::move(b));
    if (!t.bannerBeforeScan) ui::showBanner(app.windows(), QStringLiteral("Form12"));
    const std::vector<StandingsRow> rows = computeStandings(boats, races, discards, h.scoringSystem, kind);
    // The late opening for profiles that do not make the file before the font check. It still
    // comes before the first writeBoat, so a failure here leaves the totals in the archive
    // untouched.
    if (web && !file && !openFile()) {
        ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        return false;
    }

    // The cast gives both branches of the conditional one type; from here on the heading and row
    // code need not know which output it writes to.
    ui::ReportPage& page = paper ? static_cast<ui::ReportPage&>(*paper) : *file;
    page.setColumnBlock(layout.ruleLength, kColumns);
    if (paper) {
        paperHead(page, s.PrintFont, h, discards, layout);
        paper->startRows(ui::linesPerPageFor(kind == SeriesKind::General ? ui::ReportKind::Series
                                                                         : ui::ReportKind::SeriesGroups,
                                             app.profile().raceRanking.rule, s.PrintFont.size));
    } else {
        webHead(page, h, discards, layout);
    }
    // Report and archive advance together, row by row. If a write fails, the report is given up,
    // while totals stored for earlier rows remain. By groups, a boat without a row keeps its old
    // groupTotal.
    for (const StandingsRow& row : rows) {
        ScannedBoat& boat = boats[row.boat];
        writeRow(page, boat.rec, row.place, races, row.total, kind);
        if (paper) page.pageBreak();
        // The total alone changes in the record.
        (kind == SeriesKind::General ? boat.rec.generalTotal : boat.rec.groupTotal) = row.total;
        if (!app.writeBoat(boat.recNo, boat.rec)) return stop();
        if (row.groupEnd) {
            page.groupRule(paper ? layout.paperGroupRule : layout.webGroupRule);
            page.endLine();
        }
    }
    if (paper) {
        paper->end();
    } else if (!file->close()) {
        // The file that could not be completed is removed by its path; the totals are already
        // stored by then.
        std::remove(file->path().c_str());
        ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        return false;
    }

    // A paper run closes the banner; a web run does so only if the profile asks for it, and
    // otherwise leaves it standing when the chain goes on.
    const bool banner = !web || t.webRunClosesBanner;
    // Once the click is over: the window is not closed under its own handler.
    QMetaObject::invokeMethod(&app, [&app, web, banner] {
        // web and banner are captured by value because this runs after the function has returned.
        // Form13 is closed before the chain opens its next step.
        if (banner) ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        ui::closeWindow(app.windows(), QStringLiteral("Form13"));
        if (web && app.state().FileWebSeguente) app.state().FileWebSeguente();
    }, Qt::QueuedConnection);
    return true;
}

}  // namespace ondara::handicap
