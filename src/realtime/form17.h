// reale's final of two heats: the File menu chooses the two heat archives,
// "STAMPA  CLASSIFICA" prints the final or, as the chain's step, writes
// "web2md.txt".
#pragma once

#include "realtime/real_app.h"

namespace ondara::realtime {

class Form17 : public RealWindow {
    Q_OBJECT
public:
    explicit Form17(RealApp& app);

    void manche1_Click();
    void CM3D1_Click();
    void OKESCI_Click();
    void aiut17_Click();
};

}  // namespace ondara::realtime
