#include "handicap/form21.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondara::handicap {

Form21::Form21(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form21")) {
    const ArrivalTexts& t = app.profile().arrivals;
    setWindowTitle(QStringLiteral("ARRIVI NUOVA REGATA?"));

    auto* bar = new QMenuBar(this);
    auto* help = new QAction(QStringLiteral("&Aiuto"), bar);
    help->setObjectName(QStringLiteral("aiuto"));
    connect(help, &QAction::triggered, this, &Form21::aiuto_Click);
    bar->addAction(help);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(bar);
    option1_ = new QRadioButton(QStringLiteral("E' la prima immissione?"), this);
    option1_->setObjectName(QStringLiteral("Option3D1"));
    option2_ = new QRadioButton(QStringLiteral("E' una immissione successiva ?"), this);
    option2_->setObjectName(QStringLiteral("Option3D2"));
    option1_->setChecked(t.firstEntryPreselected);
    connect(option1_, &QRadioButton::clicked, this, &Form21::Option3D1_Click);
    connect(option2_, &QRadioButton::clicked, this, &Form21::Option3D2_Click);
    col->addWidget(option1_);
    col->addWidget(option2_);

    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* esci = new QPushButton(QStringLiteral("ESCI"), this);
    esci->setObjectName(QStringLiteral("ESCI"));
    connect(ok, &QPushButton::clicked, this, &Form21::ok_Click);
    connect(esci, &QPushButton::clicked, this, &Form21::esci_Click);
    row->addWidget(ok);
    row->addWidget(esci);
    col->addLayout(row);
}

void Form21::Option3D1_Click() { app().state().EntryMode = 0; }
void Form21::Option3D2_Click() { app().state().EntryMode = 1; }

void Form21::ok_Click() {
    HandicapApp& a = app();
    if (option1_->isChecked()) {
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
