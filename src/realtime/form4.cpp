/*
 * Takes a nation and a sail number and has the matching boat marked as deleted. OK41_Click gathers
 * the input and hands it to ui::cancellaBarca, along with the error text, a callback to reset the
 * boxes and a place for the deleted record. FINE and ESCI go to functions of the same ui group.
 * After a deletion the window can be used again for another boat.
 */
#include "realtime/form4.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "archive/archive_work.h"
#include "archive/text.h"
#include "realtime/form3.h"
#include "ui_common/deletion_window.h"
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
    ui::fitCaption(this);
}

// Used both at construction and as the callback of a deletion, so each new entry starts from ITA
// and an empty number.
void Form4::resetBoxes() {
    TXTNAZ->setText(QStringLiteral("ITA"));
    TXTNVELCANC->clear();
}

void Form4::OK41_Click() {
    RealState& s = app().state();
    // Back to the first boat record, so that the position left by an earlier deletion is not
    // carried over.
    s.RecPos = 2;
    const std::string nation = ui::boxText(TXTNAZ);
    const std::string sail = ui::boxText(TXTNVELCANC);
    if (trim(nation + sail).empty()) {
        app().platform().inform(QStringLiteral("INSERISCI N. VELICO"));
        TXTNVELCANC->setFocus();
        return;
    }
    std::string deleted;
    // Only the result Deleted fills BoatBuffer from the returned bytes; after any other result the
    // string may be empty and must not be decoded.
    if (ui::cancellaBarca(app(), this, nation, sail, QStringLiteral("ERRORE N. VELICO\n") + noEndMarkerMessage(),
                          [this] { resetBoxes(); }, &deleted) == DeleteResult::Deleted)
        s.BoatBuffer = RealBoatRec::decode(deleted);
    // The call above may have closed the window, so the focus is set only if it is still open.
    if (!isClosed()) TXTNVELCANC->setFocus();
}

void Form4::OK42_Click() { ui::fineCancellazione(app(), this, TXTNVELCANC); }

void Form4::OK43_Click() { ui::esciCancellazione(app(), this); }

// Esc anywhere in the window presses OK43.
void Form4::keyPressEvent(QKeyEvent* e) {
    if (ui::escPresses(e, OK43)) return;
    // Keys that the Esc test did not take go on to the base class, which keeps their usual
    // handling.
    RealWindow::keyPressEvent(e);
}

void Form4::aiut4_Click() { app().mostraGuida("GUIDE4.TXT"); }

}  // namespace ondara::realtime
