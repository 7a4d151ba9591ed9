/*
 * Takes a nation and a sail number and has the matching boat marked as deleted. OK41_Click checks
 * that both boxes are filled and passes them to the shared cancellaBarca, which reports back
 * through its result, the deleted record and a callback that resets the boxes. FINE and the exit
 * button hand over to shared routines as well, so this window keeps no deletion state of its own.
 */
#include "handicap/boats/form4.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "handicap/boats/boat_entry.h"
#include "ui_common/deletion_window.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form4::Form4(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form4")) {
    const BoatEntryTexts& t = app.profile().boatEntry;
    setWindowTitle(QStringLiteral("CANCELLAZIONE  YACHT DA ARCHIVIO"));

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut4"), &Form4::aiut4_Click));
    outer->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral("NUMERO VELICO DA CANCELLARE")));

    TXTNAZCANC = ui::lineEdit(this, QStringLiteral("TXTNAZCANC"), 3);
    TXTNVELCANC = ui::lineEdit(this, QStringLiteral("TXTNVELCANC"), 6);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(TXTNAZCANC);
    boxes->addWidget(TXTNVELCANC);
    boxes->addStretch();
    outer->addLayout(boxes);

    OK41 = ui::button(this, QStringLiteral("OK41"), QStringLiteral("OK"), this, &Form4::OK41_Click);
    OK42 = ui::button(this, QStringLiteral("OK42"), QStringLiteral("FINE"), this, &Form4::OK42_Click);
    // The caption of this button depends on the build, and so does whether Esc presses it.
    OK43 = ui::button(this, QStringLiteral("OK43"), t.form4Exit, this, &Form4::OK43_Click);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {OK41, OK42, OK43}) buttons->addWidget(b);
    outer->addLayout(buttons);

    resetBoxes();
    ui::fitCaption(this);
}

// ITA is put back as the nation, so a run of Italian boats needs only the sail numbers.
void Form4::resetBoxes() {
    TXTNAZCANC->setText(QStringLiteral("ITA"));
    TXTNVELCANC->clear();
}

void Form4::OK41_Click() {
    HandicapState& s = app().state();
    s.RecPos = 2;
    const std::string nation = ui::boxText(TXTNAZCANC);
    const std::string sail = ui::boxText(TXTNVELCANC);
    // The nation is checked before the sail number, so with both boxes blank only the nation is
    // asked for.
    if (ui::boxBlank(TXTNAZCANC)) {
        app().platform().inform(QStringLiteral("Inserisci la Nazione"));
        TXTNAZCANC->setFocus();
        return;
    }
    if (ui::boxBlank(TXTNVELCANC)) {
        app().platform().inform(QStringLiteral("INSERISCI N. VELICO"));
        TXTNVELCANC->setFocus();
        return;
    }
    // Receives the raw bytes of the deleted record. They are decoded only when the result is
    // Deleted, so after another result BoatBuffer keeps its former boat.
    std::string deleted;
    if (ui::cancellaBarca(app(), this, nation, sail, app().profile().boatEntry.noEndMarker, [this] { resetBoxes(); },
                          &deleted) == DeleteResult::Deleted)
        s.BoatBuffer = BoatRec::decode(deleted, app().profile().cut);
    // The deletion call may have ended with the window closed, and then no box should take the
    // focus.
    if (!isClosed()) TXTNVELCANC->setFocus();
}

void Form4::OK42_Click() { ui::fineCancellazione(app(), this, TXTNVELCANC); }

void Form4::OK43_Click() { ui::esciCancellazione(app(), this); }

// Esc anywhere in the window presses OK43 where the build says so; the
// boxes and buttons pass the key on to the window.
void Form4::keyPressEvent(QKeyEvent* e) {
    // The flag is tested first, so escPresses is not even called in a build without this key. When
    // it returns true the key is used up and the base class does not see it.
    if (app().profile().boatEntry.escPressesForm4Exit && ui::escPresses(e, OK43)) return;
    HandicapWindow::keyPressEvent(e);
}

void Form4::aiut4_Click() { app().mostraGuida(app().profile().boatEntry.help4); }

}  // namespace ondara::handicap
