/*
 * Small helpers around a report run: they show and close windows by name, put a step off until the
 * event loop is reached again, and remove an unfinished web file.
 */
#include "handicap/series/report_run.h"

#include <QMetaObject>
#include <cstdio>

#include "handicap/handicap_app.h"
#include "ui_common/banner.h"

namespace ondara::handicap {

void closeWindowNamed(HandicapApp& app, const QString& name) {
    if (QWidget* w = app.windows().find(name)) w->close();
}

void showBanner(HandicapApp& app) {
    if (auto* banner = qobject_cast<ui::Banner*>(app.showWindow(QStringLiteral("Form12")))) banner->showNow();
}

void closeBanner(HandicapApp& app) { closeWindowNamed(app, QStringLiteral("Form12")); }

void afterClick(HandicapApp& app, std::function<void()> step) {
    QMetaObject::invokeMethod(&app, std::move(step), Qt::QueuedConnection);
}

// Closed before it is removed, because Windows normally refuses to delete an open file.
void dropWebFile(ui::WebTextFile& file) {
    if (file.active()) file.close();
    std::remove(file.path().c_str());
}

}  // namespace ondara::handicap
