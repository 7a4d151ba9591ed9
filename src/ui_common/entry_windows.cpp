/*
 * Leads the user from the choice between a first and a later arrivals entry to the window where
 * the entry goes on. A first entry goes straight to the window named in the setup; a later one
 * goes to Form22, which checks the race number and then opens Form8. The programs' differences
 * come in as callbacks in the setups, each tested before its call, so a setup may leave them
 * empty.
 */
#include "ui_common/entry_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/text.h"
#include "ui_common/widgets.h"

namespace ondara::ui {

EntryChooser::EntryChooser(ScorerApp& app, EntryChooserSetup setup)
    : ScorerWindow(app, QStringLiteral("Form21")), setup_(std::move(setup)) {
    setWindowTitle(QStringLiteral("ARRIVI NUOVA REGATA?"));
    auto* col = new QVBoxLayout(this);
    col->setMenuBar(helpMenuBar(this, QStringLiteral("aiuto"), &EntryChooser::aiuto_Click));
    option1_ = option(this, QStringLiteral("Option3D1"), QStringLiteral("E' la prima immissione?"), this,
                      &EntryChooser::Option3D1_Click);
    option2_ = option(this, QStringLiteral("Option3D2"), QStringLiteral("E' una immissione successiva ?"), this,
                      &EntryChooser::Option3D2_Click);
    option1_->setChecked(setup_.firstEntryPreselected);

    auto* row = new QHBoxLayout;
    QPushButton* ok = button(this, QStringLiteral("OK"), QStringLiteral("OK"), this, &EntryChooser::ok_Click);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &EntryChooser::esci_Click));
    col->addLayout(row);
    // Sets the first-entry mode whichever option is preselected; without setModeAtLoad the mode
    // waits for a click on an option or for OK.
    if (setup_.setModeAtLoad && setup_.setMode) setup_.setMode(false);
}

void EntryChooser::Option3D1_Click() {
    if (setup_.setMode) setup_.setMode(false);
}
void EntryChooser::Option3D2_Click() {
    if (setup_.setMode) setup_.setMode(true);
}

void EntryChooser::ok_Click() {
    ScorerApp& a = scorer();
    if (option1_->isChecked()) {
        // Set again at OK, because a preselected option can be accepted without ever being
        // clicked.
        if (setup_.setMode) setup_.setMode(false);
        close();
        a.showWindow(setup_.newRaceWindow);
    } else if (option2_->isChecked()) {
        if (setup_.setMode) setup_.setMode(true);
        a.showWindow(QStringLiteral("Form22"));
        close();
    } else {
        // With neither option checked OK only closes the window, as ESCI does.
        close();
    }
}

void EntryChooser::esci_Click() { close(); }

void EntryChooser::aiuto_Click() { scorer().mostraGuida(setup_.helpFile); }

RaceNumberWindow::RaceNumberWindow(ScorerApp& app, RaceNumberSetup setup)
    : ScorerWindow(app, QStringLiteral("Form22")), setup_(std::move(setup)) {
    setWindowTitle(QStringLiteral("NUM. REGATA"));
    auto* grid = new QGridLayout(this);
    QLabel* question = label(this, QStringLiteral("Label1"), setup_.question);
    question->setWordWrap(true);
    grid->addWidget(question, 0, 0, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Label2"), setup_.boxLabel), 1, 0);
    nrace_ = lineEdit(this, QStringLiteral("NRACE"), 3);
    grid->addWidget(nrace_, 1, 1);
    grid->addWidget(button(this, QStringLiteral("OK"), QStringLiteral("OK"), this, &RaceNumberWindow::ok_Click), 2, 0);
    grid->addWidget(button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &RaceNumberWindow::esci_Click),
                    2, 1);
}

void RaceNumberWindow::ok_Click() {
    ScorerApp& a = scorer();
    const double n = readNumber(boxText(nrace_));
    // Without a racesRun callback the count is 0, so a number within the range is refused as never
    // entered.
    const int racesRun = setup_.racesRun ? setup_.racesRun() : 0;
    QString refusal;
    // The range is tested first, to pick the message. With maxRace 12 and 5 races run, 13 is a
    // wrong number, 7 is a race never entered, and 3 passes.
    if (n < 1 || n > setup_.maxRace)
        refusal = QStringLiteral("ERRORE NUMERO REGATA");
    else if (n > racesRun)
        refusal = QStringLiteral("QUESTA REGATA NON E' MAI STATA IMMESSA.");
    if (!refusal.isEmpty()) {
        a.platform().inform(refusal);
        nrace_->clear();
        nrace_->setFocus();
        return;
    }
    // The tests above work on the number as typed; it is made a whole number only here, once it is
    // known to lie between 1 and maxRace.
    if (setup_.accepted) setup_.accepted(roundToInt16(n));
    close();
    a.showWindow(QStringLiteral("Form8"));
}

void RaceNumberWindow::esci_Click() { close(); }

}  // namespace ondara::ui
