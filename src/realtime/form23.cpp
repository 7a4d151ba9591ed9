#include "realtime/form23.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "realtime/real_web_chain.h"
#include "ui_common/report_run.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form23::Form23(RealApp& app) : RealWindow(app, QStringLiteral("Form23")) {
    setWindowTitle(QStringLiteral("CREA FILE PER INTERNET"));
    auto* col = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Scegli i file da creare"), this);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    col->addWidget(frame);
    static const char* names[] = {"elenco", "classreg", "clasfin", "clas2m"};
    static const char* captions[] = {"Elenco partecipanti  (webeld.txt)", "Classifica regata  (webcld.txt)",
                                     "Classifica di piu' regate  a punti (webptd.txt)",
                                     "Classifica di due manche  (web2md.txt)"};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = ui::checkBox(frame, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]));
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = ui::button(this, QStringLiteral("ok"), QStringLiteral("OK"), this, &Form23::ok_Click);
    QPushButton* esci = ui::button(this, QStringLiteral("esci"), QStringLiteral("ESCI"), this, &Form23::esci_Click);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(esci);
    col->addLayout(buttons);
}

void Form23::onShown() { app().webChain().reset(); }

void Form23::ok_Click() {
    RealState& s = app().state();
    int* flags[] = {&s.WebList, &s.WebRace, &s.WebSeries, &s.WebTwoHeats};
    bool any = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i) any = any || boxes_[i]->isChecked();
    if (!any) {
        app().platform().inform(QStringLiteral("Scegliere almeno una opzione"));
        return;
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) *flags[i] = boxes_[i]->isChecked() ? 1 : 0;
    // The banner is painted at once, which may delete this window once closed.
    RealApp& a = app();
    ui::showBanner(a);
    close();
    a.webChain().fileWebSeguenteReale();
}

void Form23::esci_Click() { close(); }

}  // namespace ondara::realtime
