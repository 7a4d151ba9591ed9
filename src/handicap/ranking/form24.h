// Penalty by a percentage of the boat's time.
#pragma once

#include "handicap/ranking/penalty_window.h"

namespace ondara::handicap {

class Form24 : public PenaltyWindow {
    Q_OBJECT
public:
    explicit Form24(HandicapApp& app);

protected:
    bool checkValue() override;
    bool apply(BoatRec& boat, int race) override;
    QLineEdit* valueBox() const override { return TXTPERCENT; }

private:
    QLineEdit* TXTPERCENT = nullptr;
    int percent_ = 0;
};

}  // namespace ondara::handicap
