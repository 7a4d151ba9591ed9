// Form22: the race of a later arrivals entry.
#pragma once

#include <QLineEdit>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form22 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form22(HandicapApp& app);

    void ok_Click();
    void esci_Click();

private:
    QLineEdit* nrace_ = nullptr;
};

}  // namespace ondara::handicap
