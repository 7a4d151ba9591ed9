/*
 * Asks which race a later entry of arrivals belongs to, checks it against the races run, and hands
 * it to Form8 through RaceNo and EntryMode in the shared state.
 */
#include "handicap/form22.h"

#include <QGridLayout>

#include "archive/text.h"
#include "handicap/arrival_entry.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form22::Form22(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form22")) {
    setWindowTitle(QStringLiteral("NUM. REGATA"));
    auto* grid = new QGridLayout(this);
    QLabel* question = ui::label(this, QStringLiteral("Label1"),
                                 QStringLiteral("DI QUALE REGATA VUOI AGGIUNGERE                       GLI ARRIVI?"));
    question->setWordWrap(true);
    grid->addWidget(question, 0, 0, 1, 2);
    grid->addWidget(ui::label(this, QStringLiteral("Label2"), QStringLiteral("REGATA N.")), 1, 0);
    nrace_ = ui::lineEdit(this, QStringLiteral("NRACE"), 3);
    grid->addWidget(nrace_, 1, 1);
    grid->addWidget(ui::button(this, QStringLiteral("OK"), QStringLiteral("OK"), this, &Form22::ok_Click), 2, 0);
    grid->addWidget(ui::button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &Form22::esci_Click), 2, 1);
}

void Form22::ok_Click() {
    HandicapApp& a = app();
    HandicapState& s = a.state();
    const double n = readNumber(ui::boxText(nrace_));
    // The races run as they stand on disk now; an archive that lost its
    // record 1 meanwhile has none.
    int racesRun = 0;
    // If the header can't be read, racesRun stays 0 and every number from 1 up is refused as not
    // yet entered. A successful read also refreshes the shared HeaderBuffer.
    if (a.readHeader(s.HeaderBuffer)) racesRun = s.HeaderBuffer.racesRun;
    QString refusal;
    // Compared before rounding: with 2 races run, 2.3 is refused and not taken as race 2.
    if (n < 1 || n > MaxRaces)
        refusal = QStringLiteral("ERRORE NUMERO REGATA");
    else if (n > racesRun)
        refusal = QStringLiteral("QUESTA REGATA NON E' MAI STATA IMMESSA.");
    if (!refusal.isEmpty()) {
        a.platform().inform(refusal);
        // Unlike a correction in place, the refused number is wiped and the user starts over.
        nrace_->clear();
        nrace_->setFocus();
        return;
    }
    // An arrivals window already open keeps its own race.
    if (!a.windows().find(QStringLiteral("Form8"))) {
        s.RaceNo = roundToInt16(n);
        s.EntryMode = 1;
    }
    close();
    // If Form8 was already open, it is shown with the race it had, and the number typed here is
    // not used.
    a.showWindow(QStringLiteral("Form8"));
}

void Form22::esci_Click() { close(); }

}  // namespace ondara::handicap
