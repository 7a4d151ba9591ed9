/*
 * Takes the arrivals of one race through a form that is filled again for each boat. The window
 * owns an ArrivalSession, which holds the race, the entry mode, the key table and a new race still
 * waiting to be written; the buttons pass it the box texts and turn its answers into messages and
 * focus moves. OK stores one boat and empties the boxes, ESCI leaves, and LISTA TEMPI closes this
 * window and opens Form10 for the same race. Both ways out refuse to go on while the sail number
 * box holds text.
 */
#include "handicap/arrivals/form8.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "handicap/arrivals/form10.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
const QString kNotStored = QStringLiteral("L' ultimo dato non e' stato memorizzato con OK");

}  // namespace

Form8::Form8(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form8")) {
    HandicapState& s = app.state();
    // RaceNo and EntryMode must be set in the shared state before this window is created. The
    // session takes them as plain numbers, so a later change in the state doesn't move an open
    // window to another race.
    session_ = std::make_unique<ArrivalSession>(s.archive, app.profile().cut, s.RaceNo, s.EntryMode);
    const ArrivalTexts& t = app.profile().arrivals;
    setWindowTitle(QStringLiteral("ARRIVI"));

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiut8"), &Form8::aiut8_Click));
    const ui::SailRow sail = ui::sailRow(this, col, QStringLiteral("NUMERO VELICO"), QStringLiteral("TXTITA"),
                                         QStringLiteral("TXTNUMVEL"));
    QGridLayout* grid = sail.grid;
    txtIta_ = sail.nation;
    txtNumVel_ = sail.sail;
    // Each row of boxes is a line of its own, evenly spaced from the left.
    auto boxRow = [&](std::initializer_list<QLineEdit*> boxes, int row) {
        auto* line = new QHBoxLayout;
        for (QLineEdit* b : boxes) line->addWidget(b);
        line->addStretch();
        grid->addLayout(line, row, 1);
    };

    grid->addWidget(ui::label(this, QStringLiteral("Label2"), t.arrivalLabel), 1, 0);
    txtOra_ = ui::lineEdit(this, QStringLiteral("TXTORA"), 2);
    txtMinuti_ = ui::lineEdit(this, QStringLiteral("TXTMINUTI"), 2);
    txtSecondi_ = ui::lineEdit(this, QStringLiteral("TXTSECONDI"), 2);
    boxRow({txtOra_, txtMinuti_, txtSecondi_}, 1);

    grid->addWidget(ui::label(this, QStringLiteral("Label3"), QStringLiteral("GIORNO")), 2, 0);
    txtGiorno_ = ui::lineEdit(this, QStringLiteral("TXTGIORNO"), 1);
    boxRow({txtGiorno_}, 2);

    notes_ = std::make_unique<ui::NoteOptions>(this);
    col->addWidget(notes_->frame());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK81"), QStringLiteral("OK"), this, &Form8::OK81_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK82"), QStringLiteral("ESCI"), this, &Form8::OK82_Click));
    buttons->addWidget(
        ui::button(this, QStringLiteral("OK83"), QStringLiteral("LISTA TEMPI"), this, &Form8::OK83_Click));
    col->addLayout(buttons);

    // Load: the key table afresh, no entry yet.
    session_->loadKeys();
    txtNumVel_->setFocus();
}

void Form8::onShown() {
    // Only the race windows open this one, with a checked race; anything
    // else must not index the race arrays.
    if (!validRace(session_->race())) {
        app().platform().inform(QStringLiteral("ERRORE NUMERO REGATA"));
        close();
    }
}

void Form8::archiveChanged() {
    // A new race not yet on disk was typed for the archive that was open:
    // its first entry must not write that row, nor mark every boat, in
    // another one. Closing drops it, as leaving before any entry does.
    if (session_->entryMode() != 1 && !session_->started()) {
        close();
        return;
    }
    // The table maps keys to record numbers of the archive it was built from; without a rebuild, a
    // typed boat could lead to another boat's record.
    session_->loadKeys();
}

void Form8::OK81_Click() {
    ArrivalInput in;
    in.nation = ui::boxText(txtIta_);
    in.sail = ui::boxText(txtNumVel_);
    in.code = resultCodeText(notes_->chosen());
    in.hour = ui::boxText(txtOra_);
    in.minute = ui::boxText(txtMinuti_);
    in.second = ui::boxText(txtSecondi_);
    in.day = ui::boxText(txtGiorno_);
    // Each failure returns with the boxes as typed, so that the user can correct one value and
    // press OK again. Only Stored goes on to the clearing below. An unknown boat puts the focus in
    // the sail number and a bad time in the hour.
    switch (session_->store(in)) {
        case StoreResult::UnknownBoat:
            app().platform().inform(QStringLiteral("ERRORE NUMERO VELICO"));
            txtNumVel_->setFocus();
            return;
        case StoreResult::BadTime:
            app().platform().inform(QStringLiteral("ERRORE ORARIO D' ARRIVO"));
            txtOra_->setFocus();
            return;
        case StoreResult::BadRace: app().platform().inform(QStringLiteral("ERRORE NUMERO REGATA")); return;
        case StoreResult::FileError:
            app().fileError(app().state().archive.path(), session_->errorText());
            return;
        case StoreResult::Stored: break;
    }
    txtOra_->clear();
    txtMinuti_->clear();
    txtSecondi_->clear();
    txtNumVel_->clear();
    txtGiorno_->clear();
    // The nation goes back to ITA rather than empty, so for the next Italian boat the sail number
    // is enough.
    txtIta_->setText(QStringLiteral("ITA"));
    notes_->clear();
    txtNumVel_->setFocus();
}

void Form8::OK82_Click() {
    HandicapApp& a = app();
    // The sail number alone tells whether an entry is pending: a typed time without it doesn't
    // hold the window, while a single blank in the box does, since the text isn't trimmed here.
    if (!txtNumVel_->text().isEmpty()) {
        if (a.platform().ask(kNotStored, platform::Buttons::OkCancel, platform::Icon::None, platform::Answer::Ok) ==
            platform::Answer::Cancel) {
            txtOra_->clear();
            txtMinuti_->clear();
            txtSecondi_->clear();
            txtGiorno_->clear();
            txtNumVel_->clear();
            notes_->clear();
            if (a.profile().arrivals.cancelResetsNation) {
                txtIta_->setText(QStringLiteral("ITA"));
                txtNumVel_->setFocus();
            }
        }
        // Both answers keep the window open. Ok leaves the entry there to be stored, and Cancel
        // empties the boxes, so the next press of ESCI gets past this test.
        return;
    }
    // A new race that no OK has stored yet is forgotten.
    a.readHeader(a.state().HeaderBuffer);
    session_->dropNewRace();
    // The question is asked only after an entry has started, because && skips it otherwise. Any
    // answer but Yes keeps the window open with started still set, so the next ESCI asks again.
    if (session_->started() &&
        a.platform().ask(QStringLiteral("Sei sicuro di uscire senza fare la lista tempi?"), platform::Buttons::YesNo,
                         platform::Icon::Question, platform::Answer::Yes) != platform::Answer::Yes)
        return;
    session_->clearStarted();
    close();
}

void Form8::OK83_Click() {
    HandicapApp& a = app();
    if (!txtNumVel_->text().isEmpty()) {
        a.platform().inform(kNotStored);
        return;
    }
    // The race is copied before close(), so that the call to makeList needs nothing from this
    // window or its session once it is closed.
    const int race = session_->race();
    session_->clearStarted();
    close();
    if (auto* f10 = qobject_cast<Form10*>(a.showWindow(QStringLiteral("Form10")))) f10->makeList(race);
}

void Form8::aiut8_Click() { app().mostraGuida(app().profile().arrivals.helpForm8); }

}  // namespace ondara::handicap
