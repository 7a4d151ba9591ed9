#include "handicap/ranking/form24.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "archive/text.h"
#include "handicap/ranking/penalty_entry.h"
#include "handicap/ranking/race_scoring.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form24::Form24(HandicapApp& app) : PenaltyWindow(app, QStringLiteral("Form24")) {
    const PenaltyTexts& t = app.profile().raceRanking.penalties;
    setWindowTitle(t.caption24);
    auto* col = new QVBoxLayout(this);
    col->setMenuBar(ui::helpMenuBar(static_cast<PenaltyWindow*>(this), QStringLiteral("aiut14"),
                                    &PenaltyWindow::aiut14_Click));

    TXTPERCENT = ui::lineEdit(this, QStringLiteral("TXTPERCENT"), 2);
    TXTNRC = ui::lineEdit(this, QStringLiteral("TXTNRC"), 3);
    auto* grid = new QGridLayout;
    grid->addWidget(ui::label(this, QStringLiteral("Label1"), QStringLiteral("N.  VELICO")), 0, 0);
    auto* sail = new QHBoxLayout;
    sail->addWidget(TXTNAZCOR);
    sail->addWidget(TXTNUMCOR);
    sail->addStretch();
    grid->addLayout(sail, 0, 1);
    grid->addWidget(ui::label(this, QStringLiteral("Label3"), QStringLiteral("CORREZZIONE PERCENTUALE")), 1, 0);
    auto* pct = new QHBoxLayout;
    pct->addWidget(TXTPERCENT);
    pct->addWidget(ui::label(this, QStringLiteral("Label2"), QStringLiteral("%")));
    pct->addStretch();
    grid->addLayout(pct, 1, 1);
    grid->addWidget(ui::label(this, QStringLiteral("Label4"), QStringLiteral("REGATA N.")), 2, 0);
    grid->addWidget(TXTNRC, 2, 1, Qt::AlignLeft);
    col->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui::button(this, QStringLiteral("OK141"), QStringLiteral("OK"), this, &Form24::OK141_Click));
    buttons->addWidget(ui::button(this, QStringLiteral("OK142"), QStringLiteral("ESCI"),
                                  static_cast<PenaltyWindow*>(this), &PenaltyWindow::OK142_Click));
    col->addLayout(buttons);
}

bool Form24::checkValue() {
    // Whole numbers only: a fraction would lengthen the time by more than
    // the percentage stored.
    const double p = readNumber(ui::boxText(TXTPERCENT));
    if (!(p >= 1 && p <= 50) || p != std::floor(p)) {
        refuse(QStringLiteral("ERRORE PERCENTUALE"), TXTPERCENT, true);
        return false;
    }
    percent_ = static_cast<int>(p);
    return true;
}

bool Form24::apply(BoatRec& boat, int race) {
    if (lengthenTime(boat, race, raceStart(app().state().HeaderBuffer, race), percent_)) return true;
    refuse(QStringLiteral("LA BARCA NON HA UN TEMPO VALIDO IN QUESTA REGATA"), TXTNUMCOR, true);
    return false;
}

}  // namespace ondara::handicap
