// The web export chain of the handicap scorer: "webel.txt" at once, then
// one report at a time, each in its own window and written as its text
// file. FileWebSeguente (HandicapState) is its next step.
#pragma once

#include <QString>

#include "ui_common/step_chain.h"

namespace ondara::handicap {

class HandicapApp;

class WebExportChain {
public:
    explicit WebExportChain(HandicapApp& app);

    // FileWebSeguente: the waiting report's file is written; the next one.
    void fileWebSeguente() { chain_.next(); }
    // Form23's load: a chain still waiting at a step ends (its window
    // closes, the banner goes); every flag 0.
    void reset() { chain_.reset(); }
    // The chain is opening, or waits in, this window: the window takes its
    // web mode when shown (the final of two heats has no mode of its own).
    bool isCurrentStep(const QString& window) const;

private:
    ui::StepChain chain_;
};

}  // namespace ondara::handicap
