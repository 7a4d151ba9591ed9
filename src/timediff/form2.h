// Form2, the one-boat window: nation and sail number of the reference
// boat. Modeless; it stays open between calculations.
#pragma once

#include <QLineEdit>

#include "ui_common/window_registry.h"

namespace ondara::timediff {

class TimeDiffApp;

class Form2 : public ui::Window {
    Q_OBJECT
public:
    explicit Form2(TimeDiffApp& app);

    void OK_Click();
    void ESCI_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TimeDiffApp& app_;
    QLineEdit* TXTNAZIONE = nullptr;
    QLineEdit* TXTNVELA = nullptr;
};

}  // namespace ondara::timediff
