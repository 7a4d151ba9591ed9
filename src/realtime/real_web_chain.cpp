/*
 * Builds the steps of the web export and hands them to a step chain that runs them in order. A
 * step is wanted while its flag in the shared state is 1; the first does its work directly, the
 * other three only name a window and leave the writing to its report. The steps hold references
 * into the application and its state, so both must outlive the chain.
 */
#include "realtime/real_web_chain.h"

#include "realtime/real_app.h"
#include "realtime/real_lists.h"

namespace ondara::realtime {

namespace {

// The participant list is written at once; the other files wait in their
// window, whose report clears the flag when its file is written.
std::vector<ui::StepChain::Step> stepsOf(RealApp& app) {
    RealState& s = app.state();
    using Step = ui::StepChain::Step;
    // The inner lambdas capture the state's own flag through the reference parameter, so they stay
    // valid after this helper returns. The action just reports success, because the work happens
    // in the window.
    auto windowStep = [](QString window, int& flag) {
        return Step{std::move(window), [&flag] { return flag == 1; }, [] { return true; }, [&flag] { flag = 0; }};
    };
    return {
        Step{QString(), [&s] { return s.WebList == 1; },
             [&app, &s] {
                 const ListBuild build = buildParticipantList(s.archive);
                 if (build.failed()) {
                     app.fileError(s.archive.path(), build.error);
                     return false;
                 }
                 if (build.damaged) {
                     app.platform().inform(realDamagedArchive());
                     return false;
                 }
                 s.ListKeys = build.list;
                 s.RecPos = 1;
                 RealReportRequest r;
                 r.web = true;
                 r.printFont = s.PrintFont;
                 // A false return leaves the flag at 1; the chain's closing callback below is what
                 // zeroes it.
                 if (stampaElencoReale(app.platform(), s.archive, s.ListKeys, r) != RealReportResult::Done)
                     return false;
                 // Cleared by the action itself, as this step has no clearing function of its own.
                 s.WebList = 0;
                 return true;
             },
             {}},
        windowStep(QStringLiteral("Form9"), s.WebRace),
        windowStep(QStringLiteral("Form13"), s.WebSeries),
        windowStep(QStringLiteral("Form17"), s.WebTwoHeats),
    };
}

}  // namespace

RealWebChain::RealWebChain(RealApp& app)
    : chain_(app.windows(), app.platform(), [&app](const QString& name) { return app.showWindow(name); },
             QStringLiteral("Form12"), stepsOf(app), [&app] {
                 RealState& s = app.state();
                 s.WebList = s.WebRace = s.WebSeries = s.WebTwoHeats = 0;
             }) {}

}  // namespace ondara::realtime
