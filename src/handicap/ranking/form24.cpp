#include "handicap/ranking/form24.h"

#include <cmath>

#include "archive/text.h"
#include "handicap/ranking/penalty_entry.h"
#include "handicap/ranking/race_scoring.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form24::Form24(HandicapApp& app) : PenaltyWindow(app, QStringLiteral("Form24")) {
    TXTPERCENT = ui::lineEdit(this, QStringLiteral("TXTPERCENT"), 2);
    // The race box takes three characters in both programs here.
    layOut(app.profile().raceRanking.penalties.caption24, QStringLiteral("CORREZZIONE PERCENTUALE"), TXTPERCENT,
           ui::label(this, QStringLiteral("Label2"), QStringLiteral("%")), 3, nullptr);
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
