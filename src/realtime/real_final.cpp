/*
 * Adds up the series totals stored in two heat archives and prints or writes the combined ranking.
 * twoHeatsFinalReale settles the title header, reads both heats through readRealHeat, reduces
 * their boats to the form mergeHeats takes and lets computeRealFinal sort and place them. Output
 * is begun only once the ranking is complete, so a missing or unreadable heat leaves no started
 * report behind.
 */
#include "realtime/real_final.h"

#include "archive/heat_archive.h"
#include "archive/text.h"
#include "ui_common/file_error.h"
#include "ui_common/report_format.h"
#include "ui_common/run_frame.h"

namespace ondara::realtime {

namespace {

const std::string kTitle = "CLASSIFICA  FINALE  DELLE  DUE  MANCHE";
constexpr int kRule = 155;

const std::vector<ui::ColumnTitle> kColumns = {{1, "Ord"},
                                               {11, "N.Vel"},
                                               {23, "Nome Scafo"},
                                               {60, "Tot. 1^ Manche"},
                                               {80, "Tot. 2^ Manche"},
                                               {110, "Tot. finale"}};

}  // namespace

QString heatsNotChosen() { return QStringLiteral("Non sono stati caricati i file delle 2 manche"); }
QString emptyDinghies() { return QStringLiteral("L' archivio derive e' vuoto"); }

// Decodes what readHeatRecords delivers. Unless the status is Ok, the header keeps its defaults
// and the boats stay empty, so callers must check the status before using either.
RealHeat readRealHeat(const std::string& path, bool withBoats) {
    HeatRecords records = readHeatRecords(path, ArchiveKind::realTime(), withBoats);
    RealHeat heat;
    heat.status = records.status;
    heat.error = std::move(records.error);
    if (heat.status != RealHeat::Ok) return heat;
    heat.header = RealEventHeader::decode(records.header);
    for (const RawRecord& r : records.boats) heat.boats.push_back({r.recNo, RealBoatRec::decode(r.raw)});
    return heat;
}

// Reads without the boats, since only the state of the header record matters here; the error text
// goes along only on failure.
ui::HeatProbe realHeatProbe(const std::string& path) {
    const RealHeat heat = readRealHeat(path, false);
    if (heat.status == RealHeat::Ok) return {ui::HeatProbe::Ok, {}};
    if (heat.status == RealHeat::Empty) return {ui::HeatProbe::Empty, {}};
    return {ui::HeatProbe::Failed, heat.error};
}

// The fields between name and total get an empty string and zero. A hull name shorter than 17
// characters is taken whole.
std::vector<HeatBoat> realHeatBoats(const std::vector<RealScannedBoat>& boats) {
    std::vector<HeatBoat> out;
    out.reserve(boats.size());
    for (const RealScannedBoat& b : boats)
        out.push_back({b.rec.key(), b.rec.hullName.substr(0, 17), std::string(), 0, b.rec.totalPoints});
    return out;
}

// Merging comes first, then the sort, then the places: the counter is fed the totals one after
// another and relies on their sorted order.
std::vector<RealFinalLine> computeRealFinal(const std::vector<HeatBoat>& heat1, const std::vector<HeatBoat>& heat2,
                                            std::int16_t scoringSystem) {
    std::vector<FinalRow> rows = mergeHeats(heat1, heat2);
    sortByTotal(rows, [](const FinalRow& r) { return r.final; }, realTotalOrder(scoringSystem));
    std::vector<RealFinalLine> lines;
    lines.reserve(rows.size());
    PlaceCounter places;
    for (FinalRow& r : rows) {
        // The total is read before the row is moved into its line.
        const int place = places.next(r.final);
        lines.push_back({std::move(r), place});
    }
    return lines;
}

// The file gets a plain text title and returns early; paper goes through realPaperTitle. Both need
// the column block set beforehand.
void realFinalHead(ui::ReportPage& page, const RealEventHeader& h, const platform::FontChoice& printFont) {
    page.setColumnBlock(kRule, kColumns);
    if (!page.paper()) {
        realWebClubLine(page, h);
        page.endLine();
        page.tabColumn(20).text(kTitle).endLine();
        // As many signs as the title has characters, 38; a changed title needs a changed count.
        page.tabColumn(20).text(std::string(38, '=')).endLine();
        page.endLine();
        page.columnBlock();
        return;
    }
    realPaperTitle(page, h, printFont, {0, 50, 0, 10, kTitle, -1});
}

// The key is split after its third character, so "ITA1234" prints as ITA and 1234 in separate
// columns. It must hold at least three characters, as substr(3) throws on anything shorter.
void realFinalRow(ui::ReportPage& page, const RealFinalLine& line) {
    const FinalRow& r = line.row;
    page.tabColumn(1).number(line.place).tabColumn(7).text(r.key.substr(0, 3)).tabColumn(14).text(r.key.substr(3));
    page.tabColumn(23).text(r.name).tabColumn(64).text(ui::pointsFormat(r.heat1));
    page.tabColumn(84).text(ui::pointsFormat(r.heat2)).tabColumn(113).text(ui::pointsFormat(r.final)).endLine();
}

RealReportResult twoHeatsFinalReale(platform::Platform& platform, const RecordFile& openArchive,
                                    const std::string& heat1Path, const std::string& heat2Path,
                                    const RealReportRequest& request) {
    // Stays empty when the open archive has no complete record 1. That is no error here, because
    // heat 2's header can stand in; a real read error ends the run.
    std::optional<RealEventHeader> title;
    std::string raw;
    switch (openArchive.readRecord(1, raw)) {
        case ReadStatus::Ok: title = RealEventHeader::decode(raw); break;
        case ReadStatus::Short: break;
        case ReadStatus::Error:
            ui::showFileError(platform, openArchive.path(), openArchive.lastError());
            return RealReportResult::FileError;
    }
    if (heat1Path.empty() || heat2Path.empty()) {
        platform.inform(heatsNotChosen());
        return RealReportResult::Empty;
    }
    RealHeat heats[2] = {readRealHeat(heat1Path, true), readRealHeat(heat2Path, true)};
    // Both heats have been read by now, but heat 1 is checked first, so its problem is the one
    // shown when both fail.
    for (int i = 0; i < 2; ++i) {
        if (heats[i].status == RealHeat::Empty) {
            platform.inform(emptyDinghies());
            return RealReportResult::Empty;
        }
        if (heats[i].status == RealHeat::Failed) {
            ui::showFileError(platform, i == 0 ? heat1Path : heat2Path, heats[i].error);
            return RealReportResult::FileError;
        }
    }
    // Refers to one of two locals without copying, so title and heats must stay unchanged until
    // the report is done. Its scoring system also decides the sort direction, whatever the heats'
    // own headers say.
    const RealEventHeader& h = title ? *title : heats[1].header;
    const std::vector<RealFinalLine> lines =
        computeRealFinal(realHeatBoats(heats[0].boats), realHeatBoats(heats[1].boats), h.scoringSystem);

    ui::RunOutput out(platform, request.web, RealFinalWebFile, QStringLiteral("CLASSIFICA 1^ E 2^ MANCHE"), request.webFolder);
    if (!out.begin()) return RealReportResult::OutputFailed;
    if (request.started) request.started();
    ui::ReportPage& page = out.page();
    realFinalHead(page, h, request.printFont);
    // Comes after the head and before the first row, with pageBreak called after each row.
    page.startRows(ui::linesPerPageFor(ui::ReportKind::RealSeries, ui::RatingRule::TimeOnTime, request.printFont.size));
    for (const RealFinalLine& line : lines) {
        realFinalRow(page, line);
        page.pageBreak();
    }
    if (!out.finish()) return RealReportResult::FileError;
    return RealReportResult::Done;
}

}  // namespace ondara::realtime
