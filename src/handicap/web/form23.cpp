/*
 * Lets the user tick the text files to create, turns the ticks into the web flags of HandicapState
 * and starts the export by calling FileWebSeguente. Showing the window resets the chain, so each
 * choice starts with no step waiting and the flags at 0. Names, captions, boxes_ and the flag list
 * in ok_Click are tied together by index alone and must keep the same order and length.
 */
#include "handicap/web/form23.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "handicap/web/web_chain.h"
#include "ui_common/banner.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kNone = QStringLiteral("SCEGLERE ALMENO UNA ALTERNATIVA");
}  // namespace

Form23::Form23(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form23")) {
    const WebTexts& t = app.profile().web;
    setWindowTitle(t.caption);

    auto* col = new QVBoxLayout(this);
    auto* frame = new QGroupBox(t.frameTitle, this);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    col->addWidget(frame);
    static const char* names[] = {"elpart", "clgen", "clgr", "clpugen", "clpugr", "cl2manche"};
    static const char* captions[] = {" Elenco partecipanti  (webel.txt)",
                                     "Classifica regata in generale  (webcl.txt)",
                                     "Classifica regata per gruppi  (webclc.txt)",
                                     "Classifica finale a punti in generale  (webpt.txt)",
                                     "Classifica finale a punti per gruppi  (webpct.txt)",
                                     "Classifica finale di 2 manche  (web2m.txt-web2mc.txt)"};
    // The bound is the size of boxes_, so a names or captions list with fewer than six entries
    // would be read past its end.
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
    HandicapState& s = app().state();
    // Box i sets flag i: the fourth box, clpugen, sets WebSeries. Unticked boxes write 0, so
    // nothing remains from an earlier press of OK.
    int* flags[] = {&s.WebList, &s.WebRace, &s.WebRaceGroups, &s.WebSeries, &s.WebSeriesGroups, &s.WebTwoHeats};
    bool any = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        *flags[i] = boxes_[i]->isChecked() ? 1 : 0;
        any = any || boxes_[i]->isChecked();
    }
    // With nothing ticked the window stays open for another try, and the flags are all 0.
    if (!any) {
        app().platform().inform(kNone);
        return;
    }
    // The chain is started last because its first step can write "webel.txt" within that very
    // call; by then the banner is up and this window closed. s belongs to the application, so
    // using it after close() is fine.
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
