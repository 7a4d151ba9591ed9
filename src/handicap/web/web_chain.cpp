/*
 * Turns the web flags of HandicapState into an ordered list of steps for ui::StepChain, which runs
 * them with Form12 as the banner. A step holds its window name, the test of its flag, the action
 * that begins it and an optional action for when it hands over. The steps refer to the application
 * and its state, so both must outlive the chain.
 */
#include "handicap/web/web_chain.h"

#include "handicap/handicap_app.h"
#include "handicap/web/web_participant_list.h"

namespace ondara::handicap {

namespace {

// The files in their fixed order. The race and series flags are cleared
// when their step begins; the final's flag stays set while its window
// waits and is cleared when it hands over.
std::vector<ui::StepChain::Step> stepsOf(HandicapApp& app) {
    HandicapState& s = app.state();
    using Step = ui::StepChain::Step;
    // The flag is cleared before the mode is set, so the step's own test fails from then on and
    // the same file is not chosen twice. The lambdas refer to the int in HandicapState itself, not
    // to the parameter, and stay valid after this helper returns.
    auto windowStep = [](QString window, int& flag, std::function<void()> begin) {
        return Step{std::move(window), [&flag] { return flag == 1; },
                    [&flag, begin = std::move(begin)] {
                        flag = 0;
                        begin();
                        return true;
                    },
                    {}};
    };
    // Form11 and Form13 each serve two steps; the mode set at the beginning tells them apart, 11
    // for the general report and 12 for the groups.
    return {
        Step{QString(), [&s] { return s.WebList == 1; },
             [&app, &s] {
                 // A failed list returns before the flag is cleared, so WebList is still 1 at that
                 // moment.
                 if (!webParticipantList(app)) return false;
                 s.WebList = 0;
                 return true;
             },
             {}},
        windowStep(QStringLiteral("Form11"), s.WebRace, [&s] { s.RankingMode = 11; }),
        windowStep(QStringLiteral("Form11"), s.WebRaceGroups, [&s] { s.RankingMode = 12; }),
        windowStep(QStringLiteral("Form13"), s.WebSeries, [&s] { s.SeriesMode = 11; }),
        windowStep(QStringLiteral("Form13"), s.WebSeriesGroups, [&s] { s.SeriesMode = 12; }),
        Step{QStringLiteral("Form17"), [&s] { return s.WebTwoHeats == 1; }, [] { return true; },
             [&s] { s.WebTwoHeats = 0; }},
    };
}

void clearFlags(HandicapState& s) {
    s.WebList = s.WebRace = s.WebRaceGroups = s.WebSeries = s.WebSeriesGroups = s.WebTwoHeats = 0;
}

}  // namespace

// stepsOf takes its references to the state while the chain is being constructed, so app.state()
// must already exist.
WebExportChain::WebExportChain(HandicapApp& app)
    : chain_(app.windows(), app.platform(), [&app](const QString& name) { return app.showWindow(name); },
             QStringLiteral("Form12"), stepsOf(app), [&app] { clearFlags(app.state()); }) {}

bool WebExportChain::isCurrentStep(const QString& window) const { return chain_.currentWindow() == window; }

}  // namespace ondara::handicap
