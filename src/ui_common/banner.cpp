#include "ui_common/banner.h"

#include <QCoreApplication>

namespace ondara::ui {

Banner::Banner(const QString& objectName, const QString& caption) : Window(objectName) {
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(420, 60);
}

void Banner::showNow() {
    show();
    raise();
    // Paint it now: the run that follows keeps the event loop busy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ondara::ui
