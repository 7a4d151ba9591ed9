/*
 * Shows the boats of ListKeys one page at a time and prints the same list. cursor_ holds the place
 * reached: firstPage sets it back to 0, while OK61_Click draws on from where the last page ended.
 * ListKeys must be filled before firstPage is called.
 */
#include "realtime/form6.h"

#include "realtime/real_lists.h"
#include "ui_common/list_window.h"
#include "ui_common/run_frame.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form6::Form6(RealApp& app) : RealWindow(app, QStringLiteral("Form6")) {
    setWindowTitle(QStringLiteral("ELECO  PARTECIPANTI         ") + app.state().ArchiveName);
    QMenuBar* bar = ui::menuBar(this);
    ui::menuAction(bar, QStringLiteral("nullo"), QString());
    ui::menuAction(bar, QStringLiteral("aiut6"), QStringLiteral("&Aiuto"), this, &Form6::aiut6_Click);
    const ui::ListWindowParts parts =
        ui::buildListWindow(this, bar, {134, 7 + 3 + ListPageRows, 7, QStringLiteral("ELENCO    PARTECIPANTI")},
                            ui::participantListButtons([this] { OK61_Click(); }, [this] { OK62_Click(); },
                                                       [this] { OK64_Click(); }, [this] { OK63_Click(); }));
    surface_ = parts.surface;
    // The first button is the one that turns the page; drawPage disables it at the end of the
    // list.
    avanti_ = parts.buttons[0];
}

void Form6::archiveChanged() { close(); }

void Form6::drawPage() {
    RealApp& a = app();
    const ListPageDrawn drawn = drawListPage(surface_->page(), a.state().ListKeys, cursor_,
                                             [&a](int recNo, RealBoatRec& out) { return a.readBoat(recNo, out); });
    // Once off, the button comes back on through firstPage alone, which also puts the cursor back
    // to the start.
    if (drawn.atEnd) avanti_->setEnabled(false);
}

void Form6::firstPage() {
    surface_->clear();
    cursor_ = 0;
    avanti_->setEnabled(true);
    drawPage();
}

void Form6::OK61_Click() {
    surface_->clear();
    drawPage();
}

void Form6::OK62_Click() { firstPage(); }

void Form6::OK63_Click() { close(); }

void Form6::OK64_Click() {
    // From here the list is always printed.
    RealApp& a = app();
    RealState& s = a.state();
    RealReportRequest r;
    r.printFont = s.PrintFont;
    // The banner Form12 is shown from this callback, not before the call, so it waits until the
    // printing routine reports its start.
    r.started = [&a] { ui::showBanner(a.windows(), QStringLiteral("Form12")); };
    const RealReportResult result = stampaElencoReale(a.platform(), s.archive, s.ListKeys, r);
    if (result == RealReportResult::Done)
        ui::finishRunLater(&a, a.windows(), QStringLiteral("Form12"), QStringLiteral("Form6"), {});
    else
        ui::closeWindow(a.windows(), QStringLiteral("Form12"));
}

void Form6::aiut6_Click() {
    surface_->clear();
    app().mostraGuida("GUIDE6.TXT");
}

}  // namespace ondara::realtime
