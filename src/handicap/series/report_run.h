// Steps that the standings and the finals share around their reports: the
// banner, the windows closed once the click is over, a web file dropped.
#pragma once

#include <QString>
#include <functional>

#include "ui_common/web_text_file.h"

namespace ondara::handicap {

class HandicapApp;

void closeWindowNamed(HandicapApp& app, const QString& name);
// Shows the banner Form12 and paints it before the run goes on.
void showBanner(HandicapApp& app);
void closeBanner(HandicapApp& app);
// Runs after the handler that started a report has returned: windows are
// not closed under their own handler, and a chain step gets fresh windows.
void afterClick(HandicapApp& app, std::function<void()> step);
// A web file that could not be completed is removed rather than published
// half written.
void dropWebFile(ui::WebTextFile& file);

}  // namespace ondara::handicap
