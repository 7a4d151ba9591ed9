// Form21: first entry of a new race's arrivals, or a later entry.
#pragma once

#include <QRadioButton>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form21 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form21(HandicapApp& app);

    void Option3D1_Click();
    void Option3D2_Click();
    void ok_Click();
    void esci_Click();
    void aiuto_Click();

private:
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

}  // namespace ondara::handicap
