#include "handicap/web/form23.h"

#include <algorithm>
#include <QVBoxLayout>

#include "handicap/web/web_chain.h"
#include "ui_common/banner.h"
#include "ui_common/widgets.h"
#include "ui_common/window_rows.h"

namespace ondara::handicap {

namespace {
const QString kNone = QStringLiteral("SCEGLERE ALMENO UNA ALTERNATIVA");
}  // namespace

Form23::Form23(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form23")) {
    const WebTexts& t = app.profile().web;
    setWindowTitle(t.caption);

    auto* col = new QVBoxLayout(this);
    const std::vector<QCheckBox*> boxes =
        ui::checkFrame(this, col, t.frameTitle,
                       {{"elpart", " Elenco partecipanti  (webel.txt)"},
                        {"clgen", "Classifica regata in generale  (webcl.txt)"},
                        {"clgr", "Classifica regata per gruppi  (webclc.txt)"},
                        {"clpugen", "Classifica finale a punti in generale  (webpt.txt)"},
                        {"clpugr", "Classifica finale a punti per gruppi  (webpct.txt)"},
                        {"cl2manche", "Classifica finale di 2 manche  (web2m.txt-web2mc.txt)"}});
    std::copy(boxes.begin(), boxes.end(), boxes_.begin());
    ui::okEsciRow(this, col, QStringLiteral("ok"), QStringLiteral("esci"), [this] { ok_Click(); },
                  [this] { esci_Click(); });
}

void Form23::onShown() { app().webChain().reset(); }

void Form23::ok_Click() {
    HandicapState& s = app().state();
    int* flags[] = {&s.WebList, &s.WebRace, &s.WebRaceGroups, &s.WebSeries, &s.WebSeriesGroups, &s.WebTwoHeats};
    bool any = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        *flags[i] = boxes_[i]->isChecked() ? 1 : 0;
        any = any || boxes_[i]->isChecked();
    }
    if (!any) {
        app().platform().inform(kNone);
        return;
    }
    if (auto* banner = qobject_cast<ui::Banner*>(app().showWindow(QStringLiteral("Form12")))) banner->showNow();
    close();
    if (s.FileWebSeguente) s.FileWebSeguente();
}

void Form23::esci_Click() {
    close();
    if (app().profile().web.esciRemovesBanner)
        if (QWidget* banner = app().windows().find(QStringLiteral("Form12"))) banner->close();
}

}  // namespace ondara::handicap
