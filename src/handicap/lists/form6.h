// The participant list on screen, page by page and group by group, drawn
// on the window's own report surface. The window keeps its own page cursor:
// other windows moving the program-wide RecPos between two pages change
// nothing here.
#pragma once

#include <QPushButton>

#include "handicap/handicap_app.h"
#include "handicap/lists/participant_list.h"
#include "ui_common/report_surface.h"

namespace ondara::handicap {

class Form6 : public HandicapWindow {
    Q_OBJECT
public:
    explicit Form6(HandicapApp& app);

    void archiveChanged() override;

    // "STAMPA ELENCO COMPLETO" of the list menu: the first page afresh.
    void firstPageFromMenu();
    void OK61_Click();
    void OK62_Click();
    void OK63_Click();
    void OK64_Click();
    void aiut6_Click();

    ui::ReportSurface* surface() const { return surface_; }
    const ListCursor& cursor() const { return cursor_; }

private:
    void drawPage(int rows, int dashes);

    ui::ReportSurface* surface_ = nullptr;
    QPushButton* avanti_ = nullptr;
    ListCursor cursor_;
};

}  // namespace ondara::handicap
