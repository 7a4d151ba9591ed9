/*
 * Shows and closes windows by name through the application's registry, and queues steps on its
 * event loop.
 */
#include "ui_common/report_run.h"

#include <QMetaObject>

#include "ui_common/banner.h"
#include "ui_common/scorer_app.h"

namespace ondara::ui {

void closeWindowNamed(ScorerApp& app, const QString& name) {
    if (QWidget* w = app.windows().find(name)) w->close();
}

void showBanner(ScorerApp& app) {
    // showWindow() gives null for an unregistered name; the cast passes that on and nothing is
    // painted.
    if (auto* banner = qobject_cast<Banner*>(app.showWindow(QStringLiteral("Form12")))) banner->showNow();
}

void closeBanner(ScorerApp& app) { closeWindowNamed(app, QStringLiteral("Form12")); }

void afterClick(ScorerApp& app, std::function<void()> step) {
    // Queued, so step waits for the event loop and is dropped if app is destroyed first.
    QMetaObject::invokeMethod(&app, std::move(step), Qt::QueuedConnection);
}

}  // namespace ondara::ui
