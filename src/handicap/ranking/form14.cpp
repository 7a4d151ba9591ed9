/*
 * Takes a new position for a boat and whether it is a penalty or a redress. checkValue() turns the
 * typed text into a place and keeps it; apply() then gives that place to the boat's record through
 * givePlace().
 */
#include "handicap/ranking/form14.h"

#include <QGroupBox>

#include "archive/text.h"
#include "handicap/ranking/penalty_entry.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

Form14::Form14(HandicapApp& app) : PenaltyWindow(app, QStringLiteral("Form14")) {
    const PenaltyTexts& t = app.profile().raceRanking.penalties;
    TXTPOSG = ui::lineEdit(this, QStringLiteral("TXTPOSG"), 2);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Option1 = ui::option(frame, QStringLiteral("Option1"), QStringLiteral("PENALIZZAZIONE"));
    Option2 = ui::option(frame, QStringLiteral("Option2"), QStringLiteral("RIPARAZIONE"));
    // Penalty is preselected, so one of the two is chosen from the start.
    Option1->setChecked(true);
    layOut(t.caption14, QStringLiteral("NUOVA POSIZIONE "), TXTPOSG, nullptr, t.raceBoxLength, frame);
}

bool Form14::checkValue() {
    // A position that rounds to 0 would store place 0.
    const double v = readNumber(ui::boxText(TXTPOSG));
    // Written as !(v > 0) so that a NaN is refused too. 0.4 passes this first test but rounds to 0
    // and fails the second.
    if (!(v > 0) || roundToInt16(v) < 1) {
        refuse(QStringLiteral("IMMETTERE LA NUOVA POSIZIONE"), TXTPOSG, true);
        return false;
    }
    place_ = roundToInt16(v);
    return true;
}

// Option1 alone decides between penalty and redress. Nothing is refused at this stage.
bool Form14::apply(BoatRec& boat, int race) {
    givePlace(boat, race, place_, Option1->isChecked());
    return true;
}

}  // namespace ondara::handicap
