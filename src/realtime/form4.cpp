#include "realtime/form4.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "archive/archive_work.h"
#include "archive/text.h"
#include "realtime/form3.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

Form4::Form4(RealApp& app) : RealWindow(app, QStringLiteral("Form4")) {
    setWindowTitle(QStringLiteral("CANCELLAZIONE  SCAFI  DA ARCHIVIO"));
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut4"), &Form4::aiut4_Click));
    outer->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral("NUMERO VELICO DA CANCELLARE")));
    TXTNAZ = ui::lineEdit(this, QStringLiteral("TXTNAZ"), 3);
    TXTNVELCANC = ui::lineEdit(this, QStringLiteral("TXTNVELCANC"), 6);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(TXTNAZ);
    boxes->addWidget(TXTNVELCANC);
    boxes->addStretch();
    outer->addLayout(boxes);
    OK43 = ui::button(this, QStringLiteral("OK43"), QStringLiteral("ESCI"), this, &Form4::OK43_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK41"), QStringLiteral("OK"), this, &Form4::OK41_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK42"), QStringLiteral("FINE"), this, &Form4::OK42_Click));
    buttons->addWidget(OK43);
    outer->addLayout(buttons);
    resetBoxes();
}

void Form4::resetBoxes() {
    TXTNAZ->setText(QStringLiteral("ITA"));
    TXTNVELCANC->clear();
}

void Form4::OK41_Click() {
    RealState& s = app().state();
    s.RecPos = 2;
    const std::string nation = ui::boxText(TXTNAZ);
    const std::string sail = ui::boxText(TXTNVELCANC);
    if (trim(nation + sail).empty()) {
        app().platform().inform(QStringLiteral("INSERISCI N. VELICO"));
        TXTNVELCANC->setFocus();
        return;
    }
    std::string deleted;
    switch (deleteBoat(s.archive, ArchiveKind::realTime(), nation, sail, &deleted)) {
        case DeleteResult::Deleted:
            s.BoatBuffer = RealBoatRec::decode(deleted);
            resetBoxes();
            break;
        case DeleteResult::NotFound:
            app().platform().inform(QStringLiteral("ERRORE N. VELICO"));
            resetBoxes();
            break;
        case DeleteResult::NoEndMarker:
            app().platform().inform(QStringLiteral("ERRORE N. VELICO\n") + noEndMarkerMessage());
            resetBoxes();
            break;
        case DeleteResult::ReadFailed:
        case DeleteResult::WriteFailed: app().archiveError(); break;
    }
    TXTNVELCANC->setFocus();
}

void Form4::OK42_Click() {
    if (!ui::boxBlank(TXTNVELCANC)) {
        app().platform().inform(QStringLiteral("ULTIMO NUMERO NON CANCELLATO"));
        TXTNVELCANC->setFocus();
        return;
    }
    close();
}

void Form4::OK43_Click() {
    app().state().RecPos = 2;
    close();
}

// Esc anywhere in the window presses OK43.
void Form4::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        OK43->click();
        return;
    }
    RealWindow::keyPressEvent(e);
}

void Form4::aiut4_Click() { app().mostraGuida("GUIDE4.TXT"); }

}  // namespace ondara::realtime
