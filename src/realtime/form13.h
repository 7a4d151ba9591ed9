// The discards window of reale's series standings: the number of discards,
// then ClassificaPuntiReale, printed or, as the chain's step, "webptd.txt".
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form13 : public RealWindow {
    Q_OBJECT
public:
    explicit Form13(RealApp& app);

    void onShown() override;
    void OK131_Click();
    void OKESCI_Click();
    void aiut13_Click();

private:
    void setRunning(bool running);

    QLineEdit* txtscarti_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esci_ = nullptr;
};

}  // namespace ondara::realtime
