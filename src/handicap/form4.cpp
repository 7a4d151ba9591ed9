/*
 * Deletes boats from the archive one after another by nation and sail number. OK41 checks the two
 * boxes, lets deleteBoat do the work and acts on its result; after a deletion the boxes are reset
 * for the next boat. An empty sail number box thus means that nothing is pending, and OK42 relies
 * on this before it closes.
 */
#include "handicap/form4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "handicap/boat_entry.h"
#include "platform/cp1252.h"

namespace ondara::handicap {

Form4::Form4(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form4")) {
    const BoatEntryTexts& t = app.profile().boatEntry;
    setWindowTitle(QStringLiteral("CANCELLAZIONE  YACHT DA ARCHIVIO"));

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    auto* help = new QAction(QStringLiteral("&Aiuto"), bar);
    help->setObjectName(QStringLiteral("aiut4"));
    connect(help, &QAction::triggered, this, &Form4::aiut4_Click);
    bar->addAction(help);

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(bar);
    auto* label = new QLabel(QStringLiteral("NUMERO VELICO DA CANCELLARE"), this);
    label->setObjectName(QStringLiteral("Label1"));
    outer->addWidget(label);

    TXTNAZCANC = new QLineEdit(this);
    TXTNAZCANC->setObjectName(QStringLiteral("TXTNAZCANC"));
    TXTNAZCANC->setMaxLength(3);
    TXTNVELCANC = new QLineEdit(this);
    TXTNVELCANC->setObjectName(QStringLiteral("TXTNVELCANC"));
    TXTNVELCANC->setMaxLength(6);
    TXTNAZCANC->setMaximumWidth(60);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(TXTNAZCANC);
    boxes->addWidget(TXTNVELCANC);
    outer->addLayout(boxes);

    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    OK41 = button("OK41", QStringLiteral("OK"));
    OK42 = button("OK42", QStringLiteral("FINE"));
    OK43 = button("OK43", t.form4Exit);
    connect(OK41, &QPushButton::clicked, this, &Form4::OK41_Click);
    connect(OK42, &QPushButton::clicked, this, &Form4::OK42_Click);
    connect(OK43, &QPushButton::clicked, this, &Form4::OK43_Click);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {OK41, OK42, OK43}) buttons->addWidget(b);
    outer->addLayout(buttons);

    // Comes last because it fills boxes that have to exist by then.
    resetBoxes();
}

// The state between two boats: the nation goes back to ITA, and the sail number is emptied, which
// is what lets OK42 close.
void Form4::resetBoxes() {
    TXTNAZCANC->setText(QStringLiteral("ITA"));
    TXTNVELCANC->clear();
}

void Form4::OK41_Click() {
    HandicapState& s = app().state();
    s.RecPos = 2;
    // The texts go to deleteBoat as typed; trimming serves only to find a box that is empty or all
    // blanks.
    const std::string nation = toCp1252(TXTNAZCANC->text());
    const std::string sail = toCp1252(TXTNVELCANC->text());
    if (TXTNAZCANC->text().trimmed().isEmpty()) {
        app().platform().inform(QStringLiteral("Inserisci la Nazione"));
        TXTNAZCANC->setFocus();
        return;
    }
    if (TXTNVELCANC->text().trimmed().isEmpty()) {
        app().platform().inform(QStringLiteral("INSERISCI N. VELICO"));
        TXTNVELCANC->setFocus();
        return;
    }
    BoatRec deleted(app().profile().cut);
    switch (deleteBoat(s.archive, app().profile().cut, nation, sail, &deleted)) {
        case DeleteResult::Deleted:
            // The deleted boat is kept in the shared buffer. On the other results the buffer stays
            // as it was.
            s.BoatBuffer = deleted;
            resetBoxes();
            TXTNVELCANC->setFocus();
            break;
        case DeleteResult::NotFound:
            app().platform().inform(QStringLiteral("ERRORE N. VELICO"));
            // A boat not found also resets the nation, so a foreign one has to be typed again.
            resetBoxes();
            TXTNVELCANC->setFocus();
            break;
        // The boxes keep their content and the window stays open here, in contrast to the read and
        // write failures below, which close it.
        case DeleteResult::NoEndMarker: app().platform().inform(app().profile().boatEntry.noEndMarker); break;
        case DeleteResult::ReadFailed:
        case DeleteResult::WriteFailed:
            app().platform().inform(QStringLiteral("ERRORE GENERICO RIPARTIRE"));
            s.RecPos = 2;
            close();
            break;
    }
}

void Form4::OK42_Click() {
    // A number typed but not yet deleted holds the window open, so the user can't take it for
    // done. OK43 closes without this check.
    if (!TXTNVELCANC->text().trimmed().isEmpty()) {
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

// Esc anywhere in the window presses OK43 where the build says so; the
// boxes and buttons pass the key on to the window.
void Form4::keyPressEvent(QKeyEvent* e) {
    // Esc together with Shift, Ctrl or another modifier doesn't count and goes to the base class
    // like any other key.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier &&
        app().profile().boatEntry.escPressesForm4Exit) {
        // Going through the button runs the same handler as a mouse click, so RecPos is set here
        // too.
        OK43->click();
        return;
    }
    HandicapWindow::keyPressEvent(e);
}

void Form4::aiut4_Click() { app().mostraGuida(app().profile().boatEntry.help4); }

}  // namespace ondara::handicap
