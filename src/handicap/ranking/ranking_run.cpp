/*
 * Carries one race classification from its settings to a finished report, and writes the rows such
 * reports share. rankingRunFor turns the stored mode into a RankingRun, and its caller adds
 * classify and write. runRanking then opens the output, reads the archive, calls classify, writes
 * back the returned records and calls write with the page. Both callables must be set beforehand,
 * since calling an empty std::function throws.
 */
#include "handicap/ranking/ranking_run.h"

#include <memory>

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "ui_common/run_frame.h"
#include "ui_common/report_format.h"
#include "ui_common/web_text_file.h"

namespace ondara::handicap {

// With RankingRace 3, RankingMode 1 and byGroups true, the test is 1 != 2, so the run goes into
// "webclc3.txt"; mode 2 would print it.
RankingRun rankingRunFor(const HandicapState& st, bool byGroups, ui::ReportKind kind) {
    RankingRun run;
    const int r = st.RankingRace;
    run.web = st.RankingMode != (byGroups ? 2 : 1);
    run.webFile = (byGroups ? "webclc" : "webcl") + digits(r) + ".txt";
    run.documentName = (byGroups ? QStringLiteral("CLASSIFICA PER GRUPPI REGATA N. ")
                                 : QStringLiteral("CLASSIFICA REGATA N. ")) +
                       QString::number(r);
    run.kind = kind;
    return run;
}

bool runRanking(HandicapApp& app, const RankingRun& run) {
    HandicapState& s = app.state();
    ui::RunOutput output(app.platform(), run.web, run.webFile, run.documentName);

    // ondatempo makes the web file before the font check: a refused run
    // leaves it empty and closed.
    if (run.web && !run.webFileAfterFontCheck && !output.begin()) return false;
    if (!ui::printFontCheck(app.platform(), s.PrintFont)) {
        output.finish();
        return false;
    }
    // The print job too starts before any record is read: a printer that
    // fails leaves the archive as it was.
    if ((!run.web || run.webFileAfterFontCheck) && !output.begin()) return false;
    ui::showBanner(app.windows(), QStringLiteral("Form12"));
    // Serves the errors that come once the banner is up: the output is dropped and Form12 closed.
    // The returns above happen before the banner and need neither.
    auto fail = [&] {
        output.drop();
        ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        return false;
    };

    BoatScan scan = scanBoats(s.archive, app.profile().cut);
    if (scan.failed()) {
        app.fileError(s.archive.path(), scan.error);
        return fail();
    }
    // An index into boats is not a record number, because deleted records are skipped; recNo
    // travels with each entry for the write-back.
    std::vector<ScannedBoat> boats;
    for (auto& b : scan.records)
        if (!b.rec.isDeleted()) boats.push_back(std::move(b));

    // classify hands back its own records and write receives only the page, so results needed in
    // the report must pass through what the two callables capture.
    for (const ScannedBoat& w : run.classify(boats))
        if (!app.writeBoat(w.recNo, w.rec)) return fail();

    ui::ReportPage& page = output.page();
    if (!run.web) {
        page.printFontSetup(s.PrintFont);
        page.startRows(ui::linesPerPageFor(run.kind, app.profile().raceRanking.rule, s.PrintFont.size));
    }
    run.write(page);
    // The records are already stored here, so a failure costs the report but not the new values.
    if (!output.finish()) {
        ui::closeWindow(app.windows(), QStringLiteral("Form12"));
        return false;
    }
    std::function<void()> next;
    // FileWebSeguente is tested when the step runs, not now. On paper next stays empty.
    if (run.web) next = [&app] {
            if (app.state().FileWebSeguente) app.state().FileWebSeguente();
        };
    ui::finishRunLater(&app, app.windows(), QStringLiteral("Form12"), QStringLiteral("Form11"), std::move(next));
    return true;
}

// These positions go with the tab columns in writeRows, so change both together; the group number
// alone stands one column right of its title.
std::vector<ui::ColumnTitle> rankingColumns(const std::string& lastTitle) {
    return {{6, "N.Vel"},      {20, "Gr."},     {25, "Nome Yacht"}, {57, "Skipper"},
            {90, "T.Reale"},   {106, "T.Comp"}, {123, "Punti"},     {135, lastTitle}};
}

// row.boat is an index, so boats must be the same list, in the same order, that the rows were made
// from.
void writeRows(ui::ReportPage& page, const std::vector<ScannedBoat>& boats, const std::vector<ClassifiedRow>& rows,
               const RowStyle& style) {
    for (const ClassifiedRow& row : rows) {
        const BoatRec& b = boats[row.boat].rec;
        page.tabColumn(1).number(row.place).tabColumn(6).text(b.nation + " " + b.sailNumber);
        page.tabColumn(21).number(b.group).tabColumn(25).text(b.yachtName).tabColumn(57).text(b.skipperName);
        // Columns in ascending order: an item placed at a column already
        // passed would move the rest of the row to the next line.
        if (row.shortRow) {
            page.tabColumn(99).text(row.note).tabColumn(123).text(ui::pointsFormat(row.points));
        } else {
            page.tabColumn(90).text(ui::dashTime(row.elapsed)).tabColumn(106).text(ui::dashTime(row.sortKey));
            page.tabColumn(123).text(ui::pointsFormat(row.points)).tabColumn(135);
            if (!style.percent) {
                page.text(row.note);
            } else {
                // One text with its sign: on paper digits are wider than
                // the average column and would swallow the blank.
                const std::int16_t pct = b.penaltyPercent[style.race];
                // A percentage of 20 gives "20%" when attached, "20 %" after a blank, or "20" at
                // column 135 with "%" at 139. Zero and negative values get no sign.
                std::string shown = ui::wholeNumberFormat(pct);
                if (pct > 0 && style.sign == PercentSign::Attached) shown += "%";
                if (pct > 0 && style.sign == PercentSign::AfterBlank) shown += " %";
                page.text(shown);
                if (pct > 0 && style.sign == PercentSign::AtColumn139) page.tabColumn(139).text("%");
            }
        }
        page.endLine();
        page.pageBreak();
    }
}

// A web file gets the empty line whatever emptyLineOnPaper says.
void groupEnd(ui::ReportPage& page, int paperLength, int fileLength, bool emptyLineOnPaper) {
    page.groupRule(page.paper() ? paperLength : fileLength);
    if (!page.paper() || emptyLineOnPaper) page.endLine();
}

}  // namespace ondara::handicap
