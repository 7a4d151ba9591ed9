/*
 * Draws a list of numbered rows one page at a time on a surface behind the window's widgets, and
 * lets three buttons move through it. setRows stores the row count and the drawing function
 * without drawing anything, so firstPage has to follow it. The cursor is the whole paging state: a
 * drawn row moves it on by one, the next page starts wherever it stands, and going back means
 * setting it to 1.
 */
#include "ui_common/paged_list.h"

#include <QFrame>
#include <QLabel>

#include "ui_common/widgets.h"

namespace ondara::ui {

PagedList::PagedList(QWidget* window, PagedListSetup setup, std::function<void()> close)
    : QObject(window), setup_(std::move(setup)), close_(std::move(close)) {
    surface_ = new ReportSurface(window);
    const int lh = surface_->lineHeight();
    const int w = surface_->positionOf(0, setup_.columns).x() + 8;
    // Room for the larger blank top, a full page of rows and one spare line: with the defaults 5 +
    // 24 + 1 = 30 lines.
    const int lines = std::max(setup_.firstPageBlankLines, setup_.laterPageBlankLines) + setup_.rowsPerPage + 1;
    const int h = lines * lh;
    surface_->setGeometry(0, 0, w, h);
    surface_->lower();

    // The headings lie over the surface's first lines, which the pages
    // leave empty.
    for (const PagedHeading& hd : setup_.headings) {
        QLabel* l = label(window, hd.name, hd.text);
        l->setFont(surface_->font());
        l->adjustSize();
        l->move(surface_->positionOf(1, hd.column));
    }
    auto* rule = new QFrame(window);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    const QPoint left = surface_->positionOf(2, 1);
    rule->setGeometry(left.x(), left.y() + lh / 2, w - 2 * left.x(), 2);

    auto addButton = [&](const QString& name, const QString& text, int i, void (PagedList::*slot)()) {
        QPushButton* b = button(window, name, text, this, slot);
        // The 40 are two outer margins and two gaps of 10 each, so the three equal buttons fill
        // the width.
        const int bw = (w - 40) / 3;
        b->setGeometry(10 + i * (bw + 10), h + 6, bw, 28);
        return b;
    };
    avanti_ = addButton(QStringLiteral("OK101"), QStringLiteral("pag. AVANTI"), 0, &PagedList::OK101_Click);
    addButton(QStringLiteral("OK102"), QStringLiteral("pag. INDIETRO"), 1, &PagedList::OK102_Click);
    addButton(QStringLiteral("OK103"), QStringLiteral("OK"), 2, &PagedList::OK103_Click);
    window->setFixedSize(w, h + 40);
}

void PagedList::setRows(int count, DrawRow draw) {
    count_ = count;
    draw_ = std::move(draw);
    cursor_ = 1;
}

void PagedList::firstPage() {
    cursor_ = 1;
    surface_->clear();
    surface_->page().emptyLines(setup_.firstPageBlankLines);
    avanti_->setEnabled(true);
    drawPage(true);
}

void PagedList::drawPage(bool firstPage) {
    ReportPage& page = surface_->page();
    bool endReached = false;
    for (int rows = 0; rows < setup_.rowsPerPage; ++rows) {
        if (cursor_ > count_) {
            endReached = true;
            break;
        }
        if (draw_) draw_(page, cursor_, firstPage);
        ++cursor_;
    }
    // Overrides the loop's result: 24 rows at 24 a page leave the cursor at 25, past the end,
    // though the loop never met a missing row.
    if (setup_.endSeenAfterRow) endReached = cursor_ > count_;
    if (endReached) avanti_->setEnabled(false);
}

void PagedList::OK101_Click() {
    surface_->clear();
    surface_->page().emptyLines(setup_.laterPageBlankLines);
    drawPage(false);
}

void PagedList::OK102_Click() {
    surface_->clear();
    surface_->page().emptyLines(setup_.laterPageBlankLines);
    // Enabled first, since Qt gives no focus to a disabled widget.
    avanti_->setEnabled(true);
    avanti_->setFocus();
    cursor_ = 1;
    drawPage(false);
}

void PagedList::OK103_Click() {
    if (close_) close_();
}

}  // namespace ondara::ui
