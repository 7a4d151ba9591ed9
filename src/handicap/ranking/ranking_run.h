// The frame every race classification runs in, and the rows they share.
//
// The web file or the print job is begun before any record is read; the
// banner stands while the run reads, computes and writes; each record is
// written once; the report is written only once the archive holds the new
// values. After a complete run the banner and the chooser close once the
// click is over and FileWebSeguente goes on with a web chain; a refused or
// failed run leaves the chooser open and the chain stopped.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "archive/boat_scan.h"
#include "handicap/ranking/classifica_regata.h"
#include "handicap/ranking/race_ranking_profile.h"
#include "ui_common/report_page.h"

namespace ondara::handicap {

class HandicapApp;
struct HandicapState;

struct RankingRun {
    bool web = false;         // into webFile, else on paper
    std::string webFile;      // "webcl3.txt", in the current folder
    bool webFileAfterFontCheck = false;
    QString documentName;     // of the print job
    ui::ReportKind kind = ui::ReportKind::RaceGeneral;  // its lines per page
    // From the live boats in archive order: the records to write back.
    std::function<std::vector<ScannedBoat>(const std::vector<ScannedBoat>& boats)> classify;
    // The title block and the rows. On paper the print font is set up and
    // the rows are counted from 1 already.
    std::function<void(ui::ReportPage& page)> write;
};

// The run of RankingRace as RankingMode asks: on paper for mode 1
// (general) or 2 (by groups), else into "webcl<r>.txt" or "webclc<r>.txt".
RankingRun rankingRunFor(const HandicapState& state, bool byGroups, ui::ReportKind kind);

// False when the run was refused (no print font) or failed (a file or
// printer error, already shown).
bool runRanking(HandicapApp& app, const RankingRun& run);

// The column headers of the race classifications; the last one is
// "Pen.Rip." by places and "Penal." by percentage.
std::vector<ui::ColumnTitle> rankingColumns(const std::string& lastTitle);

// How the rows end: the note (by places) or the penalty percentage.
struct RowStyle {
    int race = 1;
    bool percent = false;
    PercentSign sign = PercentSign::Attached;
};

// Rows in the order given: full rows for finishers, short rows (the code at
// column 99, no times) for coded boats. On paper each row counts for the
// page break.
void writeRows(ui::ReportPage& page, const std::vector<ScannedBoat>& boats, const std::vector<ClassifiedRow>& rows,
               const RowStyle& style);

// The GroupRule after a group's rows, and the empty line after it where
// the report has one.
void groupEnd(ui::ReportPage& page, int paperLength, int fileLength, bool emptyLineOnPaper);

}  // namespace ondara::handicap
