// reale's export of the text files for the Internet (FileWebSeguenteReale):
// "webeld.txt" at once, then the race classification, the series standings
// and the final of two heats, each in its own window, in that order. Each
// flag stays 1 until its file is written; a chain that ends early leaves
// all four at 0.
#pragma once

#include <QString>

#include "ui_common/step_chain.h"

namespace ondara::realtime {

class RealApp;

class RealWebChain {
public:
    explicit RealWebChain(RealApp& app);

    // The waiting report's file is written: its flag 0, then the next one.
    void fileWebSeguenteReale() { chain_.next(); }
    // Form23's load: a chain still waiting ends (its window closes).
    void reset() { chain_.reset(); }
    // A failing link: the chain ends, the step's window stays as it is.
    void stop() { chain_.stop(false); }
    // The chain opened this window as its current step: its report writes
    // its file; shown any other way it prints.
    bool isCurrentStep(const QString& window) const { return chain_.currentWindow() == window; }
    bool running() const { return chain_.running(); }

private:
    ui::StepChain chain_;
};

}  // namespace ondara::realtime
