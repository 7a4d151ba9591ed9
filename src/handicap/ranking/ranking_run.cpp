#include "handicap/ranking/ranking_run.h"

#include <QMetaObject>
#include <memory>

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "ui_common/banner.h"
#include "ui_common/report_format.h"
#include "ui_common/web_text_file.h"

namespace ondara::handicap {

namespace {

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

}  // namespace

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
    auto closeBanner = [&app] { closeWindow(app, QStringLiteral("Form12")); };

    // ondatempo makes the web file before the font check: a refused run
    // leaves it empty and closed.
    std::unique_ptr<ui::WebTextFile> file;
    auto beginFile = [&] {
        file = std::make_unique<ui::WebTextFile>(app.platform(), run.webFile);
        return file->begin();
    };
    if (run.web && !run.webFileAfterFontCheck && !beginFile()) return false;
    if (!ui::printFontCheck(app.platform(), s.PrintFont)) {
        if (file) file->close();
        return false;
    }
    if (run.web && run.webFileAfterFontCheck && !beginFile()) return false;
    // The print job too starts before any record is read: a printer that
    // fails leaves the archive as it was.
    std::unique_ptr<ui::PrintedReport> paper;
    if (!run.web) {
        paper = std::make_unique<ui::PrintedReport>(app.platform(), run.documentName);
        if (!paper->begin()) return false;
    }
    if (auto* banner = qobject_cast<ui::Banner*>(app.showWindow(QStringLiteral("Form12")))) banner->showNow();
    auto fail = [&] {
        if (paper) paper->abort();
        if (file) file->close();
        closeBanner();
        return false;
    };

    BoatScan scan = scanBoats(s.archive, app.profile().cut);
    if (scan.failed()) {
        app.fileError(s.archive.path(), scan.error);
        return fail();
    }
    std::vector<ScannedBoat> boats;
    for (auto& b : scan.records)
        if (!b.rec.isDeleted()) boats.push_back(std::move(b));

    for (const ScannedBoat& w : run.classify(boats))
        if (!app.writeBoat(w.recNo, w.rec)) return fail();

    if (file) {
        run.write(*file);
        if (!file->close()) {
            closeBanner();
            return false;
        }
    } else {
        paper->printFontSetup(s.PrintFont);
        paper->startRows(ui::linesPerPageFor(run.kind, app.profile().raceRanking.rule, s.PrintFont.size));
        run.write(*paper);
        paper->end();
    }
    finishRun(app, run.web);
    return true;
}

std::vector<ui::ColumnTitle> rankingColumns(const std::string& lastTitle) {
    return {{6, "N.Vel"},      {20, "Gr."},     {25, "Nome Yacht"}, {57, "Skipper"},
            {90, "T.Reale"},   {106, "T.Comp"}, {123, "Punti"},     {135, lastTitle}};
}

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

void groupEnd(ui::ReportPage& page, int paperLength, int fileLength, bool emptyLineOnPaper) {
    page.groupRule(page.paper() ? paperLength : fileLength);
    if (!page.paper() || emptyLineOnPaper) page.endLine();
}

}  // namespace ondara::handicap
