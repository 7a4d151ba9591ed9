/*
 * Has the user choose two heat files and makes the final classification from both. The names pass
 * through the shared state: the menu entry sets them, the print button reads them and ESCI clears
 * them. The report is printed, or written to a file when this window is the web chain's current
 * step, and success then starts the next step.
 */
#include "realtime/form17.h"

#include <QMenu>
#include <QVBoxLayout>

#include "realtime/real_final.h"
#include "realtime/real_web_chain.h"
#include "ui_common/heat_choice.h"
#include "ui_common/run_frame.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form17::Form17(RealApp& app) : RealWindow(app, QStringLiteral("Form17")) {
    setWindowTitle(QStringLiteral("CLASSIFICA 1^ e  2^  MANCHE"));

    QMenuBar* bar = ui::menuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fil17"));
    ui::menuAction(file, QStringLiteral("manche1"), QStringLiteral("&1^  e 2^ Manche"), this, &Form17::manche1_Click);
    ui::menuAction(bar, QStringLiteral("nullo"), QString());
    ui::menuAction(bar, QStringLiteral("aiut17"), QStringLiteral("&Aiuto"), this, &Form17::aiut17_Click);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    col->addWidget(ui::button(this, QStringLiteral("CM3D1"), QStringLiteral("STAMPA  CLASSIFICA"), this,
                              &Form17::CM3D1_Click));
    col->addWidget(ui::button(this, QStringLiteral("OKESCI"), QStringLiteral("ESCI"), this, &Form17::OKESCI_Click));
    resize(360, 160);
}

void Form17::manche1_Click() {
    RealState& s = app().state();
    // cmd171 and CMD172 propose the name their layout was made with.
    const ui::HeatChoiceTexts texts{QStringLiteral("NOME FILE  1^  MANCHE"),
                                    QStringLiteral("NOME FILE  2^ MANCHE"),
                                    QStringLiteral("Tutti i file(*.RAC)|*.RAC|"),
                                    QStringLiteral("*.CHS;*.BAK"),
                                    emptyDinghies(),
                                    emptyDinghies()};
    // Both names are handed over as state fields, where CM3D1_Click later picks them up; the
    // choice itself starts no report.
    ui::chooseTwoHeats(app().platform(), texts, QString::fromStdString(s.dialogFolder), realHeatProbe, s.Heat1File,
                       s.Heat2File);
}

void Form17::CM3D1_Click() {
    RealApp& a = app();
    RealState& s = a.state();
    // Asked once before the run, so that the form of the report and the follow-up below rest on
    // the same answer.
    const bool web = a.webChain().isCurrentStep(objectName());
    RealReportRequest r;
    r.web = web;
    r.printFont = s.PrintFont;
    // The banner is raised by the run through this callback, so a run that ends before calling it
    // shows none.
    r.started = [&a] { ui::showBanner(a.windows(), QStringLiteral("Form12")); };
    const RealReportResult result = twoHeatsFinalReale(a.platform(), s.archive, s.Heat1File, s.Heat2File, r);
    // The banner goes before the result is looked at, so it does not stay up when the window waits
    // for another choice.
    ui::closeWindow(a.windows(), QStringLiteral("Form12"));
    if (result == RealReportResult::Done) {
        std::function<void()> next;
        if (web) next = [&a] { a.webChain().fileWebSeguenteReale(); };
        ui::finishRunLater(&a, a.windows(), QStringLiteral("Form12"), QStringLiteral("Form17"), std::move(next));
        return;
    }
    // Heats not chosen or emptied since: the step waits for another choice.
    // A file error has ended the chain already.
}

void Form17::OKESCI_Click() {
    RealState& s = app().state();
    // Clearing both names means the next visit starts without heats and they must be chosen again.
    s.Heat1File.clear();
    s.Heat2File.clear();
    close();
}

void Form17::aiut17_Click() { app().mostraGuida("GUIDE17.TXT"); }

}  // namespace ondara::realtime
