#include "realtime/form13.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "realtime/real_standings.h"
#include "realtime/real_web_chain.h"
#include "ui_common/report_run.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form13::Form13(RealApp& app) : RealWindow(app, QStringLiteral("Form13")) {
    setWindowTitle(QStringLiteral("SCARTI ?"));

    QMenuBar* bar = ui::menuBar(this);
    // An entry without caption stands before the help; it does nothing.
    ui::menuAction(bar, QStringLiteral("nullo"), QString());
    ui::menuAction(bar, QStringLiteral("aiut13"), QStringLiteral("&Aiuto"), this, &Form13::aiut13_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    auto* row = new QHBoxLayout;
    QLabel* prompt = ui::label(this, QStringLiteral("Label2"), QStringLiteral("QUANTI   SCARTI ? "));
    prompt->setFrameShape(QFrame::Box);
    txtscarti_ = ui::lineEdit(this, QStringLiteral("TXTSCARTI"), 2);
    row->addWidget(prompt);
    row->addWidget(txtscarti_);
    row->addStretch();
    col->addLayout(row);

    auto* buttons = new QHBoxLayout;
    ok_ = ui::button(this, QStringLiteral("OK131"), QStringLiteral("OK"), this, &Form13::OK131_Click);
    esci_ = ui::button(this, QStringLiteral("OKESCI"), QStringLiteral("ESCI"), this, &Form13::OKESCI_Click);
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(esci_);
    col->addLayout(buttons);
}

void Form13::onShown() { txtscarti_->setFocus(); }

void Form13::setRunning(bool running) {
    ok_->setEnabled(!running);
    esci_->setEnabled(!running);
}

void Form13::OK131_Click() {
    RealApp& a = app();
    RealState& s = a.state();
    const std::optional<int> discards = acceptDiscards(ui::boxText(txtscarti_));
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
    r.started = [&a] { ui::showBanner(a); };
    setRunning(true);
    const RealReportResult result = classificaPuntiReale(a.platform(), s.archive, s.Discards, r, s.HeaderBuffer);
    s.SeriesRaces = s.HeaderBuffer.racesRunBounded();
    if (result == RealReportResult::Done) {
        ui::afterClick(a, [&a, web] {
            ui::closeBanner(a);
            ui::closeWindowNamed(a, QStringLiteral("Form13"));
            if (web) a.webChain().fileWebSeguenteReale();
        });
        return;
    }
    setRunning(false);
    ui::closeBanner(a);
    // A failing link ends the chain; the window stays with its number.
    if (web) a.webChain().stop();
}

void Form13::OKESCI_Click() {
    close();
    ui::closeBanner(app());
}

void Form13::aiut13_Click() { app().mostraGuida("GUIDE13.TXT"); }

}  // namespace ondara::realtime
