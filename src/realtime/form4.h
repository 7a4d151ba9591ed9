// reale's deletion window: marks one boat deleted by nation and sail number.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form4 : public RealWindow {
    Q_OBJECT
public:
    explicit Form4(RealApp& app);

    void OK41_Click();
    void OK42_Click();  // FINE
    void OK43_Click();  // ESCI
    void aiut4_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void resetBoxes();

    QLineEdit* TXTNAZ = nullptr;
    QLineEdit* TXTNVELCANC = nullptr;
    QPushButton* OK43 = nullptr;
};

}  // namespace ondara::realtime
