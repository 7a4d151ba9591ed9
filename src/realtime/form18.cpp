/*
 * Takes the event data typed by the user, checks it and writes it as the header record of the open
 * archive, then passes on to the boat entry in Form3. The work runs in one line through
 * OK181_Click: checks, a header filled from the boxes, the write, the shared state, the next
 * window. The state is touched only once the write has succeeded. The scoring choice is read by a
 * free function that Form19 calls too, so both windows store the same numbers.
 */
#include "realtime/form18.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/text.h"
#include "ui_common/widgets.h"

namespace ondara::realtime {

// The result is the number stored in scoringSystem, and Form19 turns the same numbers back into a
// checked option. With MASSIMO alone checked, the first two tests fail and 3 is returned. Changing
// a number here would change the meaning of archives already written.
int chosenScoring(const QRadioButton* oli, const QRadioButton* min, const QRadioButton* max) {
    if (oli->isChecked()) return 1;
    if (min->isChecked()) return 2;
    if (max->isChecked()) return 3;
    return 0;
}

Form18::Form18(RealApp& app) : RealWindow(app, QStringLiteral("Form18")) {
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiuto"), &Form18::aiuto_Click));
    auto* fields = new QFormLayout;
    outer->addLayout(fields);
    TXTMANIFES = ui::lineEdit(this, QStringLiteral("TXTMANIFES"), 30);
    TXTCLASSE = ui::lineEdit(this, QStringLiteral("TXTCLASSE"), 10);
    TXTCIRCOLO = ui::lineEdit(this, QStringLiteral("TXTCIRCOLO"), 25);
    TXTMANCHE = ui::lineEdit(this, QStringLiteral("TXTMANCHE"), 1);
    fields->addRow(QStringLiteral("MANIFESTAZIONE"), TXTMANIFES);
    fields->addRow(QStringLiteral("CLASSE"), TXTCLASSE);
    fields->addRow(QStringLiteral("CIRCOLO  ORG."), TXTCIRCOLO);
    fields->addRow(QStringLiteral("MANCHE (1/2)"), TXTMANCHE);

    auto* scoring = new QGroupBox(QStringLiteral("PUNTEGGIO"), this);
    scoring->setObjectName(QStringLiteral("Frame1"));
    CHKOLI = ui::option(scoring, QStringLiteral("CHKOLI"), QStringLiteral(" OLIMPICO"));
    CHKMIN = ui::option(scoring, QStringLiteral("CHKMIN"), QStringLiteral(" MINIMO"));
    CHKMAX = ui::option(scoring, QStringLiteral("CHKMAX"), QStringLiteral(" MASSIMO"));
    // Preset, so a form whose options are left untouched stores scoring 1.
    CHKOLI->setChecked(true);
    outer->addWidget(scoring);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addWidget(ui::button(this, QStringLiteral("OK181"), QStringLiteral("OK"), this, &Form18::OK181_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK182"), QStringLiteral("ESCI"), this, &Form18::OK182_Click));

    setWindowTitle(QStringLiteral("CARICAMENTO  DATI  MANIFESTAZIONE      ") + app.state().ArchiveName);
}

// The window writes into whichever archive is open: its caption follows it.
void Form18::archiveChanged() {
    setWindowTitle(QStringLiteral("CARICAMENTO DATI MANIFESTAZIONE  ") + app().state().ArchiveName);
}

// The checks stop at the first failure, and nothing is written until all of them pass.
void Form18::OK181_Click() {
    platform::Platform& ui = app().platform();
    if (ui::boxBlank(TXTMANIFES)) {
        ui.inform(QStringLiteral("MANCA IL NOME MANIFESTAZIONE"));
        TXTMANIFES->setFocus();
        return;
    }
    if (ui::boxBlank(TXTCLASSE)) {
        ui.inform(QStringLiteral("MANCA LA CLASSE"));
        TXTCLASSE->setFocus();
        return;
    }
    // A fresh record: nothing of an earlier archive's header is carried over.
    RealEventHeader h;
    h.eventName = ui::boxText(TXTMANIFES);
    h.className = ui::boxText(TXTCLASSE);
    h.organizingClub = ui::boxText(TXTCIRCOLO);
    h.heatNumber = roundToInt16(readNumber(ui::boxText(TXTMANCHE)));
    h.scoringSystem = static_cast<std::int16_t>(chosenScoring(CHKOLI, CHKMIN, CHKMAX));
    if (h.scoringSystem == 0) {
        ui.inform(QStringLiteral("IMMETTERE IL TIPO PUNTEGGIO"));
        return;
    }
    // A new event starts with no races; the count can be edited later in Form19.
    h.racesRun = 0;
    // A failed write leaves the window open with the typed data, so OK can be pressed again.
    if (!app().writeHeader(h)) return;
    RealState& s = app().state();
    // Encoding and decoding gives the buffer the fields as the record's bytes hold them, not the
    // strings as typed.
    s.HeaderBuffer = RealEventHeader::decode(h.encode());
    // The boat entry then writes the boats from record 2 on, in create mode.
    s.AddMode = 0;
    // Set before Form3 is shown, since that window takes its mode from the state.
    s.RecPos = 2;
    close();
    app().showWindow(QStringLiteral("Form3"));
}

void Form18::OK182_Click() { close(); }

void Form18::aiuto_Click() { app().mostraGuida("GUIDE18.TXT"); }

}  // namespace ondara::realtime
