/*
 * Collects the start data of a new race and hands it to the arrivals window. The constructor shows
 * the races already run as read from record 1. OK reads that record again, lets checkRaceData turn
 * the boxes into a RaceRow, asks before restarting a race that was already run, and then opens
 * Form8 and gives it the row. The shared RaceNo and EntryMode change only after all these steps
 * have passed, so a refused or abandoned form leaves them as they were.
 */
#include "handicap/arrivals/form9.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/text.h"
#include "handicap/arrivals/arrival_entry.h"
#include "handicap/arrivals/form8.h"
#include "ui_common/comma_guard.h"
#include "ui_common/race_restart.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form9::Form9(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form9")) {
    const ArrivalTexts& t = app.profile().arrivals;
    setWindowTitle(t.form9Caption);

    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(this, QStringLiteral("Aiut9"), &Form9::Aiut9_Click));
    auto* grid = new QGridLayout;
    col->addLayout(grid);
    // The label lambda reads row by reference and the widget added after it uses row++, so a label
    // must be added before its box; the other way round it would land one line too low.
    int row = 0;
    auto label = [&](const QString& name, const QString& text) {
        grid->addWidget(ui::label(this, name, text), row, 0);
    };
    auto box = [this](const QString& name, int width) { return ui::lineEdit(this, name, width); };

    label(QStringLiteral("Label1"), t.racesRunLabel);
    txtReg_ = box(t.racesRunBox, 0);
    txtReg_->setReadOnly(true);
    grid->addWidget(txtReg_, row++, 1);

    label(QStringLiteral("Label2"), QStringLiteral("   REGATA  N."));
    txtNReg_ = box(QStringLiteral("TXTNREG"), 3);
    txtNReg_->setText(t.raceNoInitial);
    grid->addWidget(txtNReg_, row++, 1);

    label(QStringLiteral("Label3"), QStringLiteral("  ORA  PARTENZA"));
    auto* times = new QHBoxLayout;
    txtHhp_ = box(QStringLiteral("TXTHHP"), 2);
    txtMmp_ = box(QStringLiteral("TXTMMP"), 2);
    txtSsp_ = box(QStringLiteral("TXTSSP"), 2);
    times->addWidget(txtHhp_);
    times->addWidget(txtMmp_);
    times->addWidget(txtSsp_);
    grid->addLayout(times, row++, 1);

    label(QStringLiteral("Label4"), t.dateLabel);
    txtData_ = box(QStringLiteral("TXTDATA"), 11);
    grid->addWidget(txtData_, row++, 1);

    label(QStringLiteral("Label5"), QStringLiteral("  MIGLIA"));
    txtMiglia_ = box(QStringLiteral("TXTMIGLIA"), 5);
    grid->addWidget(txtMiglia_, row++, 1);

    label(QStringLiteral("Label6"), QStringLiteral(" COEFFICIENTE"));
    txtCoeff_ = box(QStringLiteral("TXTCOEFF"), 4);
    // Preset to 1, so a race without a special coefficient needs no typing here.
    txtCoeff_->setText(QStringLiteral("   1"));
    txtCoeff_->setAlignment(Qt::AlignRight);
    grid->addWidget(txtCoeff_, row++, 1);

    ui::controllaVirgola(txtMiglia_, app.platform(), t.commaMessage);
    ui::controllaVirgola(txtCoeff_, app.platform(), t.commaMessage);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK91"), QStringLiteral("OK"), this, &Form9::OK91_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK92"), QStringLiteral("ESCI"), this, &Form9::OK92_Click));
    col->addLayout(buttons);

    // Load: record 1 as it is now; the race number is typed first.
    HandicapState& s = app.state();
    // When record 1 can't be read the box stays empty, and OK91_Click then refuses the data.
    if (app.readHeader(s.HeaderBuffer)) txtReg_->setText(QString::number(s.HeaderBuffer.racesRun));
    txtNReg_->setFocus();
}

void Form9::OK91_Click() {
    HandicapApp& a = app();
    HandicapState& s = a.state();
    // Read into a local header, so the shared HeaderBuffer stays untouched. The races run may have
    // changed since the window opened, and both the check and the restart question below need the
    // present number.
    EventHeader onDisk;
    if (!a.readHeader(onDisk)) {
        // Another, empty archive was opened meanwhile.
        a.platform().inform(QStringLiteral("L' archivio barche e' vuoto"));
        close();
        return;
    }
    RaceDataInput in;
    in.raceNo = ui::boxText(txtNReg_);
    in.hour = ui::boxText(txtHhp_);
    in.minute = ui::boxText(txtMmp_);
    in.second = ui::boxText(txtSsp_);
    in.date = ui::boxText(txtData_);
    in.miles = ui::boxText(txtMiglia_);
    in.coefficient = ui::boxText(txtCoeff_);
    RaceRow row;
    // Each error keeps the window open with the focus on the box to correct. A bad start time
    // empties all three time boxes because the check doesn't tell which one was wrong; a bad race
    // number is left to be edited.
    switch (checkRaceData(in, a.profile().arrivals.milesAtLeastOne, onDisk.racesRun, row)) {
        case RaceDataCheck::RaceBelowOne:
            a.platform().inform(QStringLiteral("Errore n. regata"));
            txtNReg_->setFocus();
            return;
        case RaceDataCheck::RaceAboveTwelve:
            a.platform().inform(QStringLiteral("Il numero di regate puo' essere al massimo 12"));
            txtNReg_->setFocus();
            return;
        case RaceDataCheck::BadStartTime:
            a.platform().inform(QStringLiteral(" ERRORE ORARIO PARTENZA"));
            txtHhp_->clear();
            txtMmp_->clear();
            txtSsp_->clear();
            txtHhp_->setFocus();
            return;
        case RaceDataCheck::BadMiles:
            a.platform().inform(QStringLiteral("Errore MIGLIA"));
            txtMiglia_->clear();
            txtMiglia_->setFocus();
            return;
        case RaceDataCheck::Ok: break;
    }

    // An arrivals window already open keeps its own race.
    if (a.windows().find(QStringLiteral("Form8"))) {
        close();
        a.showWindow(QStringLiteral("Form8"));
        return;
    }

    // A race with stored data: its first entry as a new race will reset
    // every boat's arrival for it.
    if (row.raceNo <= onDisk.racesRun && !ui::confirmRaceRestart(a.platform(), row.raceNo)) return;

    // Both values must be set before showWindow, because the constructor of Form8 copies them into
    // its session. Mode 0 marks a first entry, as in form21Setup.
    s.RaceNo = row.raceNo;
    s.EntryMode = 0;
    close();
    // The row can be handed over only now, since the session that keeps it is created with the
    // window. It is a local of this method, so closing Form9 first doesn't affect it.
    if (auto* f8 = qobject_cast<Form8*>(a.showWindow(QStringLiteral("Form8")))) f8->setNewRace(row);
}

void Form9::OK92_Click() { close(); }

void Form9::Aiut9_Click() { app().mostraGuida(app().profile().arrivals.helpForm9); }

}  // namespace ondara::handicap
