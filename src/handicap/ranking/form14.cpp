#include "handicap/ranking/form14.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/text.h"
#include "handicap/ranking/penalty_entry.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form14::Form14(HandicapApp& app) : PenaltyWindow(app, QStringLiteral("Form14")) {
    const PenaltyTexts& t = app.profile().raceRanking.penalties;
    setWindowTitle(t.caption14);
    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(static_cast<PenaltyWindow*>(this), QStringLiteral("aiut14"),
                                    &PenaltyWindow::aiut14_Click));

    TXTPOSG = ui::lineEdit(this, QStringLiteral("TXTPOSG"), 2);
    TXTNRC = ui::lineEdit(this, QStringLiteral("TXTNRC"), t.raceBoxLength);
    auto* grid = new QGridLayout;
    grid->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral("N.  VELICO")), 0, 0);
    auto* sail = new QHBoxLayout;
    sail->addWidget(TXTNAZCOR);
    sail->addWidget(TXTNUMCOR);
    sail->addStretch();
    grid->addLayout(sail, 0, 1);
    grid->addWidget(ui::label(this, QStringLiteral("Label3"), QStringLiteral("NUOVA POSIZIONE ")), 1, 0);
    grid->addWidget(TXTPOSG, 1, 1, Qt::AlignLeft);
    grid->addWidget(ui::label(this, QStringLiteral("Label4"), QStringLiteral("REGATA N.")), 2, 0);
    grid->addWidget(TXTNRC, 2, 1, Qt::AlignLeft);
    col->addLayout(grid);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Option1 = ui::option(frame, QStringLiteral("Option1"), QStringLiteral("PENALIZZAZIONE"));
    Option2 = ui::option(frame, QStringLiteral("Option2"), QStringLiteral("RIPARAZIONE"));
    Option1->setChecked(true);
    col->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK141"), QStringLiteral("OK"), this, &Form14::OK141_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK142"), QStringLiteral("ESCI"),
                                  static_cast<PenaltyWindow*>(this), &PenaltyWindow::OK142_Click));
    col->addLayout(buttons);
}

bool Form14::checkValue() {
    // A position that rounds to 0 would store place 0.
    const double v = readNumber(ui::boxText(TXTPOSG));
    if (!(v > 0) || roundToInt16(v) < 1) {
        refuse(QStringLiteral("IMMETTERE LA NUOVA POSIZIONE"), TXTPOSG, true);
        return false;
    }
    place_ = roundToInt16(v);
    return true;
}

bool Form14::apply(BoatRec& boat, int race) {
    givePlace(boat, race, place_, Option1->isChecked());
    return true;
}

}  // namespace ondara::handicap
