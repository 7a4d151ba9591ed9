// The choice of the text files for the Internet; its OK starts the chain.
#pragma once

#include <QCheckBox>
#include <array>

#include "handicap/handicap_app.h"

namespace ondara::handicap {

class Form23 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form23(HandicapApp& app);

    // The load: a chain still waiting ends; every flag 0.
    void onShown() override;

    void ok_Click();
    void esci_Click();

private:
    // elpart, clgen, clgr, clpugen, clpugr, cl2manche, in the order of the files.
    std::array<QCheckBox*, 6> boxes_{};
};

}  // namespace ondara::handicap
