// Form9: the data of a new race (number, start time, date, miles,
// coefficient), handed to the arrivals window; nothing is written here.
#pragma once

#include <QLineEdit>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form9 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form9(HandicapApp& app);

    void OK91_Click();
    void OK92_Click();
    void Aiut9_Click();

private:

    QLineEdit* txtReg_ = nullptr;
    QLineEdit* txtNReg_ = nullptr;
    QLineEdit* txtHhp_ = nullptr;
    QLineEdit* txtMmp_ = nullptr;
    QLineEdit* txtSsp_ = nullptr;
    QLineEdit* txtData_ = nullptr;
    QLineEdit* txtMiglia_ = nullptr;
    QLineEdit* txtCoeff_ = nullptr;
};

}  // namespace ondara::handicap
