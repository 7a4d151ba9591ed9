/*
 * Asks whether arrivals are a first or a later entry and opens the matching window. The answer
 * travels in the shared EntryMode: 0 leads to Form9, 1 to Form22, which then asks for the race.
 */
#include "handicap/form21.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui_common/widgets.h"

namespace ondara::handicap {

Form21::Form21(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form21")) {
    const ArrivalTexts& t = app.profile().arrivals;
    setWindowTitle(QStringLiteral("ARRIVI NUOVA REGATA?"));

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("aiuto"), &Form21::aiuto_Click));
    option1_ = ui::option(this, QStringLiteral("Option3D1"), QStringLiteral("E' la prima immissione?"), this,
                          &Form21::Option3D1_Click);
    option2_ = ui::option(this, QStringLiteral("Option3D2"), QStringLiteral("E' una immissione successiva ?"), this,
                          &Form21::Option3D2_Click);
    // If the profile doesn't preselect the first option, neither is checked, and OK then just
    // closes the window.
    option1_->setChecked(t.firstEntryPreselected);

    auto* row = new QHBoxLayout;
    QPushButton* ok = ui::button(this, QStringLiteral("OK"), QStringLiteral("OK"), this, &Form21::ok_Click);
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(ui::button(this, QStringLiteral("ESCI"), QStringLiteral("ESCI"), this, &Form21::esci_Click));
    col->addLayout(row);
}

// EntryMode changes with the click itself, so it keeps the new value even if the user then leaves
// with ESCI.
void Form21::Option3D1_Click() { app().state().EntryMode = 0; }
void Form21::Option3D2_Click() { app().state().EntryMode = 1; }

void Form21::ok_Click() {
    HandicapApp& a = app();
    if (option1_->isChecked()) {
        // Set again because a preselected option may not have been clicked, and then its click
        // handler has not run.
        a.state().EntryMode = 0;
        close();
        a.showWindow(QStringLiteral("Form9"));
    } else if (option2_->isChecked()) {
        a.state().EntryMode = 1;
        a.showWindow(QStringLiteral("Form22"));
        close();
    } else {
        close();
    }
}

void Form21::esci_Click() { close(); }

void Form21::aiuto_Click() { app().mostraGuida(app().profile().arrivals.helpForm21); }

}  // namespace ondara::handicap
