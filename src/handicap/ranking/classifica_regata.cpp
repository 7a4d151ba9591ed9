#include "handicap/ranking/classifica_regata.h"

#include <QMetaObject>
#include <algorithm>
#include <memory>

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "ui_common/banner.h"
#include "ui_common/report_format.h"
#include "ui_common/report_header.h"
#include "ui_common/web_text_file.h"

namespace ondara::handicap {

RaceSetup RaceSetup::from(const EventHeader& h, int race, CorrectionRule rule) {
    RaceSetup s;
    s.race = race;
    s.rule = rule;
    s.system = scoringSystemOf(h.scoringSystem);
    s.coefficient = readNumber(h.raceCoefficient[race]);
    s.miles = h.raceMiles[race];
    s.start = raceStart(h, race);
    return s;
}

namespace {

// A scan of the boats into the work list, in archive order.
std::vector<WorkEntry> scanEntries(const std::vector<ScannedBoat>& boats, const RaceSetup& s,
                                   const std::vector<std::int16_t>& storedPlaces, CodeCounts& counts) {
    std::vector<WorkEntry> list;
    list.reserve(boats.size());
    counts = {};
    for (std::size_t i = 0; i < boats.size(); ++i) {
        const BoatRec& b = boats[i].rec;
        WorkEntry e;
        e.recNumber = static_cast<std::int16_t>(boats[i].recNo);
        e.boatKey = b.key();
        e.storedPlace = storedPlaces[i];
        e.elapsed = elapsedTime(b, s.race, s.start);
        e.sortKey = correctedTime(s.rule, e.elapsed, readNumber(b.rating), s.miles);
        e.code = classifiedCode(b, s.race);
        e.boat = static_cast<int>(i);
        if (e.code != ResultCode::None) {
            counts.add(e.code);
            e.sortKey = statusTime(e.code);
        }
        list.push_back(std::move(e));
    }
    return list;
}

}  // namespace

RaceClassification classifyRace(const std::vector<ScannedBoat>& boats, const RaceSetup& s) {
    const int r = s.race;
    const int n = static_cast<int>(boats.size());
    RaceClassification out;
    out.points.resize(boats.size());
    out.places.resize(boats.size());
    for (std::size_t i = 0; i < boats.size(); ++i) {
        out.points[i] = boats[i].rec.generalPoints[r];
        out.places[i] = boats[i].rec.place[r];
    }

    // Points pass over the order by corrected time.
    std::vector<WorkEntry> list = scanEntries(boats, s, out.places, out.counts);
    exchangeSort(list, [](const WorkEntry& e) { return e.sortKey; });
    bool havePrev = false, havePrevCoded = false;
    std::int32_t prevKey = 0;
    double prevPoints = 0, prevCodedPoints = 0;
    std::int16_t prevPlace = 0, prevCodedPlace = 0;
    for (int p = 1; p <= n; ++p) {
        const WorkEntry& e = list[p - 1];
        double points;
        std::int16_t place = static_cast<std::int16_t>(p);
        if (e.code != ResultCode::None) {
            points = s.coefficient * codedValue(s.system, e.code, n, out.counts);
            if (havePrevCoded && points == prevCodedPoints) place = prevCodedPlace;
            havePrevCoded = true;
            prevCodedPoints = points;
            prevCodedPlace = place;
        } else if (havePrev && e.sortKey == prevKey) {
            points = prevPoints;
            place = prevPlace;
        } else {
            points = s.coefficient * positionValue(s.system, p, n);
        }
        out.points[e.boat] = points;
        if (e.code != ResultCode::None || !placeGivenByJury(boats[e.boat].rec.raceNote[r]))
            out.places[e.boat] = place;
        havePrev = true;
        prevKey = e.sortKey;
        prevPoints = points;
        prevPlace = place;
    }

    // Print order: the archive order sorted again by the places now stored.
    list = scanEntries(boats, s, out.places, out.counts);
    exchangeSort(list, [](const WorkEntry& e) { return e.storedPlace; });
    for (const WorkEntry& e : list) {
        const BoatRec& b = boats[e.boat].rec;
        ClassifiedRow row;
        row.boat = e.boat;
        row.recNumber = e.recNumber;
        row.place = e.storedPlace;
        row.elapsed = e.elapsed;
        row.sortKey = e.sortKey;
        if (e.code == ResultCode::None && placeGivenByJury(b.raceNote[r])) {
            // Points of the place given by the jury; a place below 1 scores as 1.
            const int k = std::max<int>(e.storedPlace, 1);
            out.points[e.boat] = s.coefficient * positionValue(s.system, k, n);
        }
        row.points = out.points[e.boat];
        row.shortRow = e.code != ResultCode::None;
        row.note = row.shortRow ? std::string(resultCodeText(e.code)) : b.raceNote[r];
        out.rows.push_back(std::move(row));
    }
    return out;
}

namespace {

const QString kPercentageLater =
    QStringLiteral("La classifica con penalizzazioni in percentuale non e' ancora disponibile in questa versione");

constexpr int kRuleLength = 142;
const std::vector<ui::ColumnTitle> kColumns = {{6, "N.Vel"},   {20, "Gr."},     {25, "Nome Yacht"},
                                               {57, "Skipper"}, {90, "T.Reale"}, {106, "T.Comp"},
                                               {123, "Punti"},  {135, "Pen.Rip."}};

void closeWindow(HandicapApp& app, const QString& name) {
    if (QWidget* w = app.windows().find(name)) w->close();
}

// The end of a run waits until the click that started it is over: the
// chooser is not closed under its own handler, and a web chain that shows
// the chooser again gets a new one.
void finishRun(HandicapApp& app, bool web) {
    QMetaObject::invokeMethod(
        &app,
        [&app, web] {
            closeWindow(app, QStringLiteral("Form12"));
            closeWindow(app, QStringLiteral("Form11"));
            if (web && app.state().FileWebSeguente) app.state().FileWebSeguente();
        },
        Qt::QueuedConnection);
}

void writeRows(ui::ReportPage& page, const std::vector<ScannedBoat>& boats, const RaceClassification& c) {
    for (const ClassifiedRow& row : c.rows) {
        const BoatRec& b = boats[row.boat].rec;
        page.tabColumn(1).number(row.place).tabColumn(6).text(b.nation + " " + b.sailNumber);
        page.tabColumn(21).number(b.group).tabColumn(25).text(b.yachtName).tabColumn(57).text(b.skipperName);
        // Columns in ascending order: an item placed at a column already
        // passed would move the rest of the row to the next line.
        if (row.shortRow) {
            page.tabColumn(99).text(row.note).tabColumn(123).text(ui::pointsFormat(row.points));
        } else {
            page.tabColumn(90).text(ui::dashTime(row.elapsed)).tabColumn(106).text(ui::dashTime(row.sortKey));
            page.tabColumn(123).text(ui::pointsFormat(row.points)).tabColumn(135).text(row.note);
        }
        page.endLine();
        if (page.paper()) page.pageBreak();
    }
}

}  // namespace

bool classificaRegata(HandicapApp& app) {
    HandicapState& s = app.state();
    const EventHeader& h = s.HeaderBuffer;
    const int r = s.RankingRace;
    const bool web = s.RankingMode != 1;
    const RaceRankingProfile& texts = app.profile().raceRanking;
    auto closeBanner = [&app] { closeWindow(app, QStringLiteral("Form12")); };
    // The chooser checks the race; the race arrays hold 1..12 only.
    if (r < 1 || r > MaxRaces) return false;

    if (h.penaltyByPercentage()) {
        app.platform().inform(kPercentageLater);
        return false;
    }

    // The web file is made before the font check; a refused run leaves it
    // empty and closed.
    std::unique_ptr<ui::WebTextFile> file;
    if (web) {
        file = std::make_unique<ui::WebTextFile>(app.platform(), "webcl" + digits(r) + ".txt");
        if (!file->begin()) return false;
    }
    if (!ui::printFontCheck(app.platform(), s.PrintFont)) {
        if (file) file->close();
        return false;
    }
    // The print job too starts before any record is read: a printer that
    // fails leaves the archive as it was.
    std::unique_ptr<ui::PrintedReport> paper;
    if (!web) {
        paper = std::make_unique<ui::PrintedReport>(app.platform(),
                                                    QStringLiteral("CLASSIFICA REGATA N. ") + QString::number(r));
        if (!paper->begin()) return false;
    }
    if (auto* banner = qobject_cast<ui::Banner*>(app.showWindow(QStringLiteral("Form12")))) banner->showNow();

    BoatScan scan = scanBoats(s.archive, app.profile().cut);
    if (scan.failed()) {
        if (paper) paper->abort();
        app.fileError(s.archive.path(), scan.error);
        closeBanner();
        return false;
    }
    std::vector<ScannedBoat> boats;
    for (auto& b : scan.records)
        if (!b.rec.isDeleted()) boats.push_back(std::move(b));
    const RaceClassification c = classifyRace(boats, RaceSetup::from(h, r, texts.rule));

    // One write per boat, with only the race's points and place changed.
    for (std::size_t i = 0; i < boats.size(); ++i) {
        BoatRec rec = boats[i].rec;
        rec.generalPoints[r] = c.points[i];
        rec.place[r] = c.places[i];
        if (!app.writeBoat(boats[i].recNo, rec)) {
            if (paper) paper->abort();
            closeBanner();
            return false;
        }
    }

    if (file) {
        file->setColumnBlock(kRuleLength, kColumns);
        ui::reportHeader(*file, h, r, texts.paperTitle, texts.fileTitle);
        writeRows(*file, boats, c);
        if (!file->close()) {
            closeBanner();
            return false;
        }
    } else {
        paper->printFontSetup(s.PrintFont);
        paper->setColumnBlock(kRuleLength, kColumns);
        ui::reportHeader(*paper, h, r, texts.paperTitle, texts.fileTitle);
        paper->startRows(ui::linesPerPageFor(ui::ReportKind::RaceGeneral, texts.rule, s.PrintFont.size));
        writeRows(*paper, boats, c);
        paper->end();
    }
    finishRun(app, web);
    return true;
}

}  // namespace ondara::handicap
