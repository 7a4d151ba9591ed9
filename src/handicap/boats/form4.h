// The deletion window: marks one boat as deleted by nation and sail number.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form4 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form4(HandicapApp& app);

    void OK41_Click();
    void OK42_Click();
    void OK43_Click();
    void aiut4_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void resetBoxes();

    QLineEdit* TXTNAZCANC = nullptr;
    QLineEdit* TXTNVELCANC = nullptr;
    QPushButton* OK41 = nullptr;
    QPushButton* OK42 = nullptr;
    QPushButton* OK43 = nullptr;
};

}  // namespace ondara::handicap
