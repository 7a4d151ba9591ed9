/*
 * Shows the participants one page at a time between a title and a row of four buttons. Each page
 * is drawn from a new scan of the archive and goes on where cursor_ stands. The list menu and
 * "pag. INDIETRO" reset the cursor, while "pag. AVANTI" continues from it. drawPage() only ever
 * switches avanti_ off, so the two resets switch it on before they draw.
 */
#include "handicap/lists/form6.h"

#include <QFontDatabase>
#include <QLabel>
#include <algorithm>

#include "archive/boat_scan.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kCaptionAtLoad = QStringLiteral("ELECO PARTECIPANTI         ");
const QString kCaptionOnChange = QStringLiteral("ELENCO PARTECIPANTI          ");
constexpr int kMargin = 8;
}  // namespace

Form6::Form6(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form6")) {
    const ListTexts& t = app.profile().lists;
    setWindowTitle(app.archiveCaption(kCaptionAtLoad));
    QMenuBar* bar = ui::helpMenuBar(this, QStringLiteral("aiut6"), &Form6::aiut6_Click);
    const int top = bar->sizeHint().height();

    surface_ = new ui::ReportSurface(this);
    // A small bold face, as the list was laid out for.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(6.75);
    f.setBold(true);
    surface_->setFont(f);
    const int longest = std::max({t.dashesFromMenu, t.dashesNext, t.dashesFirst});
    // The two extra lines are the titles and the dashes. With 8 empty lines this makes 8 + 2 + 23
    // = 33, enough for the longer of the two page sizes.
    const int lines = t.screenEmptyLines + 2 + std::max(ListFirstPageRows, ListPageRows);
    const int w = surface_->positionOf(0, longest + 1).x() + kMargin;
    const int h = lines * surface_->lineHeight();
    surface_->setGeometry(0, top, w, h);
    // Keeps the surface beneath its sibling widgets, since the title lies over its empty lines.
    surface_->lower();

    // The title stands over the empty lines the pages begin with.
    QLabel* title = ui::label(this, QStringLiteral("Label1"), QStringLiteral("ELENCO    PARTECIPANTI"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 3);
    title->setFont(tf);
    title->adjustSize();
    title->move((w - title->width()) / 2,
                top + std::max(0, (t.screenEmptyLines * surface_->lineHeight() - title->height()) / 2));

    const std::pair<const char*, std::pair<QString, void (Form6::*)()>> buttons[] = {
        {"OK61", {QStringLiteral("pag. AVANTI"), &Form6::OK61_Click}},
        {"OK62", {QStringLiteral("pag. INDIETRO"), &Form6::OK62_Click}},
        {"OK64", {QStringLiteral("STAMPA"), &Form6::OK64_Click}},
        {"OK63", {QStringLiteral("ESCI"), &Form6::OK63_Click}},
    };
    const int bw = 130;
    // Four buttons leave five equal gaps: a width of 1020 gives (1020 - 520) / 5 = 100, with the
    // buttons at 100, 330, 560 and 790.
    const int gap = (w - 4 * bw) / 5;
    int i = 0;
    for (const auto& [name, b] : buttons) {
        QPushButton* button = ui::button(this, QString::fromLatin1(name), b.first, this, b.second);
        button->setGeometry(gap + i++ * (bw + gap), top + h + 6, bw, 28);
        // i has already been counted up in the geometry call, so 1 means the first button, "pag.
        // AVANTI".
        if (i == 1) avanti_ = button;
    }
    setFixedSize(w, top + h + 40);
}

void Form6::archiveChanged() { setWindowTitle(app().archiveCaption(kCaptionOnChange)); }

// Expects a cleared surface. The head is drawn before the scan, so it stands even when the archive
// cannot be read; in that case cursor_ does not move.
void Form6::drawPage(int rows, int dashes) {
    HandicapApp& a = app();
    const ListTexts& t = a.profile().lists;
    ui::ReportPage& page = surface_->page();
    page.emptyLines(t.screenEmptyLines);
    drawListHead(page, t, dashes);
    const BoatScan scan = scanBoats(a.state().archive, a.profile().cut);
    if (scan.failed()) {
        a.fileError(a.state().archive.path(), scan.error);
        avanti_->setEnabled(false);
        return;
    }
    // The rows point into scan, which has to live until they are drawn. Between pages only cursor_
    // is kept, and as it holds numbers and no pointers it can be used with the next scan.
    const ListPage p = participantListPage(scan, cursor_, rows);
    for (const ScannedBoat* b : p.rows) drawListLine(page, t, b->rec);
    if (p.atEnd) avanti_->setEnabled(false);
}

void Form6::firstPageFromMenu() {
    surface_->clear();
    cursor_ = {};
    avanti_->setEnabled(true);
    drawPage(ListFirstPageRows, app().profile().lists.dashesFromMenu);
}

void Form6::OK61_Click() {
    surface_->clear();
    drawPage(ListPageRows, app().profile().lists.dashesNext);
}

// Goes back to the start of the list, not to the page before, and draws 23 rows where the list
// menu draws 22.
void Form6::OK62_Click() {
    app().state().RecPos = 2;
    avanti_->setEnabled(true);
    surface_->clear();
    cursor_ = {};
    drawPage(ListPageRows, app().profile().lists.dashesFirst);
}

void Form6::OK63_Click() { close(); }

void Form6::OK64_Click() { stampaElenco(app()); }

// Help clears the page but leaves cursor_ alone, so "pag. AVANTI" then goes on after the page last
// drawn.
void Form6::aiut6_Click() {
    surface_->clear();
    app().mostraGuida(app().profile().lists.screenHelp);
}

}  // namespace ondara::handicap
