// Form10: the list of times of one race, 24 rows a page, drawn on the
// window's own surface.
#pragma once

#include "handicap/handicap_app.h"
#include "ui_common/paged_list.h"

namespace ondara::handicap {

class Form10 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form10(HandicapApp& app);

    // Orders the boats of race r as they stand now and shows the first page.
    void makeList(int race);

    void OK101_Click() { list_->OK101_Click(); }
    void OK102_Click() { list_->OK102_Click(); }
    void OK103_Click() { list_->OK103_Click(); }

    ui::ReportSurface* surface() const { return list_->surface(); }
    int race() const { return race_; }

private:
    // One row; the note at column 40 on the first page, 42 after.
    void drawRow(ui::ReportPage& page, int line, bool firstPage);

    ui::PagedList* list_ = nullptr;
    int race_ = 0;
};

}  // namespace ondara::handicap
