// reale's participant list on screen: the list built by Form7 in key
// order, 22 boats a page. The window keeps its own slot cursor.
#pragma once

#include <QPushButton>

#include "realtime/real_app.h"
#include "ui_common/report_surface.h"

namespace ondara::realtime {

class Form6 : public RealWindow {
    Q_OBJECT
public:
    explicit Form6(RealApp& app);

    // Another archive: this list is no longer its list.
    void archiveChanged() override;

    // The first page of the list in ListKeys, afresh.
    void firstPage();
    void OK61_Click();
    void OK62_Click();
    void OK63_Click();
    void OK64_Click();
    void aiut6_Click();

    ui::ReportSurface* surface() const { return surface_; }
    int cursor() const { return cursor_; }

private:
    void drawPage();

    ui::ReportSurface* surface_ = nullptr;
    QPushButton* avanti_ = nullptr;
    int cursor_ = 0;
};

}  // namespace ondara::realtime
