// Penalty or redress by a new place.
#pragma once

#include <QRadioButton>

#include "handicap/ranking/penalty_window.h"

namespace ondara::handicap {

// checkValue() must have succeeded before apply(), which uses the place kept from it and does not
// read the box again.
class Form14 : public PenaltyWindow {
    Q_OBJECT
public:
    explicit Form14(HandicapApp& app);

protected:
    bool checkValue() override;
    bool apply(BoatRec& boat, int race) override;
    QLineEdit* valueBox() const override { return TXTPOSG; }

private:
    QLineEdit* TXTPOSG = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    // 0 until a position has been accepted, then 1 or more.
    std::int16_t place_ = 0;
};

}  // namespace ondara::handicap
