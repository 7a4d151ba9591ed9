// reale's choice of the text files for the Internet; its OK starts the
// export chain with the files ticked.
#pragma once

#include <QCheckBox>
#include <array>

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form23 : public RealWindow {
    Q_OBJECT
public:
    explicit Form23(RealApp& app);

    // Load: a chain still waiting ends; every flag 0.
    void onShown() override;
    void ok_Click();
    void esci_Click();

private:
    std::array<QCheckBox*, 4> boxes_{};
};

}  // namespace ondara::realtime
