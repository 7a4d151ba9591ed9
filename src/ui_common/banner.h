// A small window without controls shown while a long run works
// ("ELABORAZIONE IN CORSO ATTENDERE...."). Runs are synchronous, so the
// banner is painted once when shown.
#pragma once

#include "ui_common/window_registry.h"

namespace ondara::ui {

class Banner : public Window {
    Q_OBJECT
public:
    Banner(const QString& objectName, const QString& caption);
    // Shows and paints it before the run goes on.
    void showNow();
};

}  // namespace ondara::ui
