/*
 * Turns four tick boxes into the flags of the export chain and starts it. Each showing first
 * resets the chain, so a run left waiting cannot mix with the new choice. OK then sets the flags,
 * puts up the Form12 banner, closes the window and launches the chain, which takes its work from
 * those flags.
 */
#include "realtime/form23.h"

#include <algorithm>
#include <QVBoxLayout>

#include "realtime/real_web_chain.h"
#include "ui_common/run_frame.h"
#include "ui_common/widgets.h"
#include "ui_common/window_rows.h"

namespace ondara::realtime {

Form23::Form23(RealApp& app) : RealWindow(app, QStringLiteral("Form23")) {
    setWindowTitle(QStringLiteral("CREA FILE PER INTERNET"));
    auto* col = new QVBoxLayout(this);
    const std::vector<QCheckBox*> boxes =
        ui::checkFrame(this, col, QStringLiteral("Scegli i file da creare"),
                       {{"elenco", "Elenco partecipanti  (webeld.txt)"},
                        {"classreg", "Classifica regata  (webcld.txt)"},
                        {"clasfin", "Classifica di piu' regate  a punti (webptd.txt)"},
                        {"clas2m", "Classifica di due manche  (web2md.txt)"}});
    // boxes_ has room for exactly four, so the list above and the array size must change together.
    std::copy(boxes.begin(), boxes.end(), boxes_.begin());
    ui::okEsciRow(this, col, QStringLiteral("ok"), QStringLiteral("esci"), [this] { ok_Click(); },
                  [this] { esci_Click(); });
}

void Form23::onShown() { app().webChain().reset(); }

void Form23::ok_Click() {
    RealState& s = app().state();
    // The order must match the list of boxes in the constructor, since flag and box are paired by
    // index.
    int* flags[] = {&s.WebList, &s.WebRace, &s.WebSeries, &s.WebTwoHeats};
    bool any = false;
    // Checked before any flag is written, so a refusal leaves the flags as they were.
    for (std::size_t i = 0; i < boxes_.size(); ++i) any = any || boxes_[i]->isChecked();
    if (!any) {
        app().platform().inform(QStringLiteral("Scegliere almeno una opzione"));
        return;
    }
    // Unticked boxes write a 0: first and last ticked give 1, 0, 0, 1.
    for (std::size_t i = 0; i < boxes_.size(); ++i) *flags[i] = boxes_[i]->isChecked() ? 1 : 0;
    // The banner is painted at once, which may delete this window once closed.
    RealApp& a = app();
    ui::showBanner(a.windows(), QStringLiteral("Form12"));
    close();
    a.webChain().fileWebSeguenteReale();
}

void Form23::esci_Click() { close(); }

}  // namespace ondara::realtime
