// Steps that every scorer's reports share around their run: the banner
// Form12, the windows closed once the click is over.
#pragma once

#include <QString>
#include <functional>

namespace ondara::ui {

class ScorerApp;

void closeWindowNamed(ScorerApp& app, const QString& name);
// Shows the banner Form12 and paints it before the run goes on.
void showBanner(ScorerApp& app);
void closeBanner(ScorerApp& app);
// Runs after the handler that started a report has returned: windows are
// not closed under their own handler, and a chain step gets fresh windows.
void afterClick(ScorerApp& app, std::function<void()> step);

}  // namespace ondara::ui
