// Form10: the list of times of one race, 24 rows a page, drawn on the
// window's own surface.
#pragma once

#include <QPushButton>

#include "handicap/handicap_app.h"
#include "ui_common/report_surface.h"

namespace ondara::handicap {

class Form10 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form10(HandicapApp& app);

    // Orders the boats of race r as they stand now and shows the first page.
    void makeList(int race);

    void OK101_Click();
    void OK102_Click();
    void OK103_Click();

    ui::ReportSurface* surface() const { return surface_; }
    int race() const { return race_; }

private:
    // Rows from the page cursor on, 24 at most; the note at noteColumn.
    void drawPage(int noteColumn);

    ui::ReportSurface* surface_ = nullptr;
    QPushButton* avanti_ = nullptr;
    int race_ = 0;
    // The list line that the next page starts with, from 1.
    int cursor_ = 1;
};

}  // namespace ondara::handicap
