// A list drawn page by page on a window's own surface, with the three
// buttons "pag. AVANTI" (OK101), "pag. INDIETRO" (OK102) and "OK" (OK103):
// the list of times of the handicap scorers and reale's list of arrivals.
// The window owns the rows; the list owns the surface, the headings, the
// buttons and the page cursor.
//
//   list_ = new PagedList(this, setup);
//   list_->setRows(count, [this](ReportPage& page, int row, bool first) { ... });
//   list_->firstPage();
#pragma once

#include <QObject>
#include <QPushButton>
#include <functional>
#include <vector>

#include "ui_common/report_page.h"
#include "ui_common/report_surface.h"

namespace ondara::ui {

struct PagedHeading {
    QString name;  // object name of its label
    QString text;
    int column = 1;
};

struct PagedListSetup {
    int rowsPerPage = 24;
    int firstPageBlankLines = 5;  // above the rows of the first page
    int laterPageBlankLines = 4;  // above the rows of the pages drawn by OK101 and OK102
    int columns = 50;             // width of the surface in characters
    std::vector<PagedHeading> headings;  // on the surface's second line, a rule under them
    // The end of the list is seen right after a row is drawn (a full page
    // that ends the list turns AVANTI off), or only when the next row to
    // draw is past the end (AVANTI then shows an empty page first).
    bool endSeenAfterRow = true;
};

class PagedList : public QObject {
    Q_OBJECT
public:
    using DrawRow = std::function<void(ReportPage& page, int row, bool firstPage)>;

    // Builds the surface, headings and buttons into window and fixes its size.
    PagedList(QWidget* window, PagedListSetup setup, std::function<void()> close);

    // Rows 1..count, drawn by draw.
    void setRows(int count, DrawRow draw);
    // The first page on a cleared surface, AVANTI enabled.
    void firstPage();

    void OK101_Click();  // the next page
    void OK102_Click();  // the first page again
    void OK103_Click();  // close

    ReportSurface* surface() const { return surface_; }
    QPushButton* avanti() const { return avanti_; }
    // The row that the next page starts with.
    int cursor() const { return cursor_; }

private:
    void drawPage(bool firstPage);

    PagedListSetup setup_;
    std::function<void()> close_;
    ReportSurface* surface_ = nullptr;
    QPushButton* avanti_ = nullptr;
    int count_ = 0;
    DrawRow draw_;
    int cursor_ = 1;
};

}  // namespace ondara::ui
