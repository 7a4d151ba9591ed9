/*
 * Ranks the boats over two heats and writes the result on paper or as a web text file.
 * twoHeatsFinal drives the run: readHeat loads each archive, heatBoats reduces its records to one
 * total per boat, computeFinal merges, sorts and gives places, and writeLine puts out each row.
 * Rows go through the ReportPage base, so both outputs share the same row code. Both archives must
 * be read and checked before an output is opened, and the Form12 banner has to be closed on each
 * way out once it is up.
 */
#include "handicap/series/two_heats_final.h"

#include <QFile>
#include <memory>

#include "archive/heat_archive.h"
#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "ui_common/file_error.h"
#include "ui_common/report_format.h"
#include "ui_common/run_frame.h"
#include "ui_common/web_text_file.h"

namespace ondara::handicap {


HeatArchive readHeat(const std::string& path, BoatCut cut, bool withBoats) {
    HeatRecords records = readHeatRecords(path, ArchiveKind::handicap(cut), withBoats);
    HeatArchive heat;
    heat.status = records.status;
    heat.error = std::move(records.error);
    // Callers must test status before using the rest: header and boats are filled only after an Ok
    // read and otherwise keep their initial values.
    if (heat.status != HeatArchive::Ok) return heat;
    heat.header = EventHeader::decode(records.header);
    for (const RawRecord& r : records.boats) heat.boats.push_back({r.recNo, BoatRec::decode(r.raw, cut)});
    return heat;
}

// kind decides which stored total goes into the single total field. The merge and the sort can no
// longer tell the two apart, so both heats and computeFinal must be given the same kind.
std::vector<HeatBoat> heatBoats(const std::vector<ScannedBoat>& boats, SeriesKind kind) {
    std::vector<HeatBoat> out;
    out.reserve(boats.size());
    for (const ScannedBoat& b : boats)
        out.push_back({b.rec.key(), padText(b.rec.yachtName, 17), b.rec.boatType, b.rec.group,
                       kind == SeriesKind::General ? b.rec.generalTotal : b.rec.groupTotal});
    return out;
}

std::vector<FinalLine> computeFinal(const std::vector<HeatBoat>& heat1, const std::vector<HeatBoat>& heat2,
                                    std::int16_t scoringSystem, SeriesKind kind) {
    std::vector<FinalRow> rows = mergeHeats(heat1, heat2);
    // One sort over all boats serves both kinds, because the group passes below pick rows without
    // changing their relative order.
    sortByTotal(rows, [](const FinalRow& r) { return r.final; }, totalOrderOf(scoringSystem));
    std::vector<FinalLine> lines;
    if (kind == SeriesKind::General) {
        PlaceCounter places;
        for (const FinalRow& r : rows) lines.push_back({r, places.next(r.final), false});
        return lines;
    }
    // Goes through the sorted rows once per group, with a new PlaceCounter each time so that
    // places start again. Sorted rows of groups 2, 0, 2 come out as 0, 2, 2, and the two boats of
    // group 2 keep their order by total. A boat whose group is outside 0 to 9 matches no pass and
    // gets no line here, although the general final lists it.
    for (int g = 0; g <= 9; ++g) {
        PlaceCounter places;
        bool any = false;
        for (const FinalRow& r : rows) {
            if (r.group != g) continue;
            lines.push_back({r, places.next(r.final), false});
            any = true;
        }
        // The test is needed because a group without boats adds no line: back() would then be an
        // earlier group's line, or undefined while lines is still empty.
        if (any) lines.back().groupEnd = true;
    }
    return lines;
}

namespace {

const QString kNotChosen = QStringLiteral("Non sono stati caricati i file delle 2 manche");

// Headings stand at fixed columns and only the name heading's text depends on the layout. The
// values' columns are set in writeLine, partly from the layout, so moving a column means changing
// both places.
std::vector<ui::ColumnTitle> columns(const FinalLayout& l) {
    return {{6, "N.Vel"},          {20, "Gr."},           {25, l.nameTitle},    {56, "Tipo"},
            {75, "Tot. 1^ Manche"}, {96, "Tot. 2^ Manche"}, {120, "Tot. finale"}};
}

void writeLine(ui::ReportPage& page, const FinalLine& line, const FinalLayout& l) {
    const FinalRow& r = line.row;
    // The key is split after its third character, so "ITA123" prints as "ITA 123". It must hold at
    // least three characters, since substr(3) throws std::out_of_range on a shorter string.
    page.tabColumn(1).number(line.place).tabColumn(6).text(r.key.substr(0, 3) + " " + r.key.substr(3));
    page.tabColumn(l.groupColumn).number(r.group).tabColumn(l.nameColumn).text(r.name);
    page.tabColumn(56).text(r.type).tabColumn(80).text(ui::pointsFormat(r.heat1));
    page.tabColumn(100).text(ui::pointsFormat(r.heat2)).tabColumn(123).text(ui::pointsFormat(r.final)).endLine();
}

}  // namespace

bool twoHeatsFinal(HandicapApp& app, SeriesKind kind, bool web) {
    HandicapState& s = app.state();
    const SeriesTexts& t = app.profile().series;
    const FinalLayout& layout = kind == SeriesKind::General ? t.finalGeneral : t.finalGroups;
    const BoatCut cut = app.profile().cut;
    platform::Platform& platform = app.platform();

    // The font check applies to web runs too. These first two exits come before the banner is
    // shown and so do not need stop().
    if (!ui::printFontCheck(platform, s.PrintFont)) return false;
    if (s.Heat1File.empty() || s.Heat2File.empty()) {
        platform.inform(kNotChosen);
        return false;
    }
    // Both heats are read whole before any output: the event name and the
    // scoring come from heat 2's record 1 as it is now.
    ui::showBanner(app.windows(), QStringLiteral("Form12"));
    // Closes the banner and yields false, so that an early exit while the banner is up can be
    // written as "return stop()".
    auto stop = [&app] {
        ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        return false;
    };
    // Heat 2 is read and checked first, so when both archives are unusable the user sees only the
    // message about heat 2.
    const HeatArchive heat2 = readHeat(s.Heat2File, cut, true);
    if (heat2.status == HeatArchive::Empty) {
        platform.inform(t.heat2Empty);
        return stop();
    }
    if (heat2.status == HeatArchive::Failed) {
        ui::showFileError(platform, s.Heat2File, heat2.error);
        return stop();
    }
    const HeatArchive heat1 = readHeat(s.Heat1File, cut, true);
    if (heat1.status == HeatArchive::Empty) {
        platform.inform(t.heat1Empty);
        return stop();
    }
    if (heat1.status == HeatArchive::Failed) {
        ui::showFileError(platform, s.Heat1File, heat1.error);
        return stop();
    }
    const std::vector<FinalLine> lines =
        computeFinal(heatBoats(heat1.boats, kind), heatBoats(heat2.boats, kind), heat2.header.scoringSystem, kind);
    const std::string event = padText(heat2.header.eventName, 30);

    std::unique_ptr<ui::PrintedReport> paper;
    std::unique_ptr<ui::WebTextFile> file;
    if (web) {
        file = std::make_unique<ui::WebTextFile>(platform, layout.webName);
        if (!file->begin()) return stop();
    } else {
        paper = std::make_unique<ui::PrintedReport>(platform, QStringLiteral("CLASSIFICA 1^ E 2^ MANCHE"));
        if (!paper->begin()) return stop();
    }
    // Exactly one of paper and file is set at this point. The cast gives both arms of the
    // conditional the common base type; the steps that only paper needs test the paper pointer.
    ui::ReportPage& page = paper ? static_cast<ui::ReportPage&>(*paper) : *file;
    page.setColumnBlock(layout.ruleLength, columns(layout));
    if (paper) {
        page.printFontSetup(s.PrintFont, 10);
        page.endLine();
        page.tabColumn(layout.paperTitleColumn).fittedText(layout.paperTitle).endLine();
        page.endLine();
        page.fontStep(-1);
        page.tabColumn(10).text(event).endLine();
        page.columnBlock();
        paper->startRows(ui::linesPerPageFor(kind == SeriesKind::General ? ui::ReportKind::TwoHeatsGeneral
                                                                         : ui::ReportKind::TwoHeatsGroups,
                                             app.profile().raceRanking.rule, s.PrintFont.size));
    } else {
        page.tabColumn(layout.webTitleColumn).text(layout.webTitle).endLine();
        page.endLine();
        page.tabColumn(10).text(event).endLine();
        page.columnBlock();
    }
    for (const FinalLine& line : lines) {
        writeLine(page, line, layout);
        // Only paper is divided into pages; the web file runs on as one text.
        if (paper) page.pageBreak();
        // Group 9 closes the list without a rule.
        if (line.groupEnd && line.row.group < 9) {
            if (paper) {
                page.groupRule(layout.paperGroupRule);
                page.endLine();
            } else {
                page.groupRule(layout.webGroupRule);
                if (layout.webGroupRuleEmptyLine) page.endLine();
            }
        }
    }
    // The banner is already closed when the output is finished, so the failure branch below
    // returns false directly instead of calling stop().
    ui::closeWindow(app.windows(), QStringLiteral("Form12"));
    if (paper) {
        paper->end();
    } else if (!file->close()) {
        file->drop();
        return false;
    }
    return true;
}

}  // namespace ondara::handicap
