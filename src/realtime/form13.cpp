/*
 * Takes the number of discards and runs the series standings with it. One OK serves two uses: a
 * printed report or, when this window is the web chain's current step, a file and then the chain's
 * next step. The buttons are off during the run; success hands over to finishRunLater, and any
 * other result turns them on again for another try.
 */
#include "realtime/form13.h"

#include <QVBoxLayout>

#include "realtime/real_standings.h"
#include "realtime/real_web_chain.h"
#include "ui_common/run_frame.h"
#include "ui_common/widgets.h"
#include "ui_common/window_rows.h"

namespace ondara::realtime {

Form13::Form13(RealApp& app) : RealWindow(app, QStringLiteral("Form13")) {
    setWindowTitle(QStringLiteral("SCARTI ?"));

    QMenuBar* bar = ui::menuBar(this);
    // An entry without caption stands before the help; it does nothing.
    ui::menuAction(bar, QStringLiteral("nullo"), QString());
    ui::menuAction(bar, QStringLiteral("aiut13"), QStringLiteral("&Aiuto"), this, &Form13::aiut13_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    txtscarti_ = ui::promptRow(this, col, QStringLiteral("QUANTI   SCARTI ? "), QStringLiteral("TXTSCARTI"), 2);
    const ui::OkEsci b = ui::okEsciRow(this, col, QStringLiteral("OK131"), QStringLiteral("OKESCI"),
                                       [this] { OK131_Click(); }, [this] { OKESCI_Click(); });
    ok_ = b.ok;
    esci_ = b.esci;
}

void Form13::onShown() { txtscarti_->setFocus(); }

// Both buttons go together, so that a click handled during the run can neither start a second one
// nor close the window.
void Form13::setRunning(bool running) {
    ok_->setEnabled(!running);
    esci_->setEnabled(!running);
}

void Form13::OK131_Click() {
    RealApp& a = app();
    RealState& s = a.state();
    const std::optional<int> discards = acceptDiscards(ui::boxText(txtscarti_));
    // This tests whether a number was accepted, not its value, so an accepted 0 goes on.
    if (!discards) {
        a.platform().inform(discardsRefused());
        txtscarti_->setFocus();
        return;
    }
    s.Discards = *discards;
    // Only the chain's own step writes the file.
    const bool web = a.webChain().isCurrentStep(objectName());
    RealReportRequest r;
    r.web = web;
    r.printFont = s.PrintFont;
    r.started = [&a] { ui::showBanner(a.windows(), QStringLiteral("Form12")); };
    setRunning(true);
    const RealReportResult result = classificaPuntiReale(a.platform(), s.archive, s.Discards, r, s.HeaderBuffer);
    // The run is handed HeaderBuffer, so the race count is taken from it only afterwards.
    s.SeriesRaces = s.HeaderBuffer.racesRunBounded();
    if (result == RealReportResult::Done) {
        // For a printed report this stays empty and no further step follows. The buttons stay off
        // on this path.
        std::function<void()> next;
        if (web) next = [&a] { a.webChain().fileWebSeguenteReale(); };
        ui::finishRunLater(&a, a.windows(), QStringLiteral("Form12"), QStringLiteral("Form13"), std::move(next));
        return;
    }
    setRunning(false);
    ui::closeWindow(a.windows(), QStringLiteral("Form12"));
    // A failing link ends the chain; the window stays with its number.
    if (web) a.webChain().stop();
}

void Form13::OKESCI_Click() {
    close();
    ui::closeWindow(app().windows(), QStringLiteral("Form12"));
}

void Form13::aiut13_Click() { app().mostraGuida("GUIDE13.TXT"); }

}  // namespace ondara::realtime
