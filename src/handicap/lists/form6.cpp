#include "handicap/lists/form6.h"

#include <algorithm>

#include "archive/boat_scan.h"
#include "ui_common/list_window.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kCaptionAtLoad = QStringLiteral("ELECO PARTECIPANTI         ");
const QString kCaptionOnChange = QStringLiteral("ELENCO PARTECIPANTI          ");
}  // namespace

Form6::Form6(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form6")) {
    const ListTexts& t = app.profile().lists;
    setWindowTitle(app.archiveCaption(kCaptionAtLoad));
    QMenuBar* bar = ui::helpMenuBar(this, QStringLiteral("aiut6"), &Form6::aiut6_Click);
    const int longest = std::max({t.dashesFromMenu, t.dashesNext, t.dashesFirst});
    const int lines = t.screenEmptyLines + 2 + std::max(ListFirstPageRows, ListPageRows);
    const ui::ListWindowParts parts =
        ui::buildListWindow(this, bar, {longest, lines, t.screenEmptyLines, QStringLiteral("ELENCO    PARTECIPANTI")},
                            ui::participantListButtons([this] { OK61_Click(); }, [this] { OK62_Click(); },
                                                       [this] { OK64_Click(); }, [this] { OK63_Click(); }));
    surface_ = parts.surface;
    avanti_ = parts.buttons[0];
}

void Form6::archiveChanged() { setWindowTitle(app().archiveCaption(kCaptionOnChange)); }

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

void Form6::OK62_Click() {
    app().state().RecPos = 2;
    avanti_->setEnabled(true);
    surface_->clear();
    cursor_ = {};
    drawPage(ListPageRows, app().profile().lists.dashesFirst);
}

void Form6::OK63_Click() { close(); }

void Form6::OK64_Click() { stampaElenco(app()); }

void Form6::aiut6_Click() {
    surface_->clear();
    app().mostraGuida(app().profile().lists.screenHelp);
}

}  // namespace ondara::handicap
