/*
 * Shows the arrivals of one race as a paged list. makeList scans the archive, sorts the arrivals
 * and puts them into arrays of the shared HandicapState; drawPage prints from those arrays and
 * reads each boat again by its record number. cursor_ links the pages: drawPage leaves it on the
 * first arrival not yet handled, so makeList has to run before the page buttons have a list to
 * show.
 */
#include "handicap/form10.h"

#include <QFrame>
#include <QLabel>

#include "archive/boat_scan.h"
#include "handicap/arrival_entry.h"
#include "handicap/list_of_times.h"
#include "ui_common/widgets.h"

namespace ondara::handicap {

namespace {
constexpr int kColumns = 50;
constexpr int kSurfaceLines = 5 + ArrivalRowsPerPage + 1;
constexpr int kLaterPageBlankLines = 4;
}  // namespace

Form10::Form10(HandicapApp& app) : HandicapWindow(app, QStringLiteral("Form10")) {
    setWindowTitle(QStringLiteral("LISTA  ARRIVI"));
    surface_ = new ui::ReportSurface(this);
    const int lh = surface_->lineHeight();
    const int w = surface_->positionOf(0, kColumns).x() + 8;
    const int h = kSurfaceLines * lh;
    surface_->setGeometry(0, 0, w, h);
    surface_->lower();

    // The headings lie over the surface's first lines, which the pages
    // leave empty.
    auto heading = [&](const QString& name, const QString& text, int column) {
        QLabel* l = ui::label(this, name, text);
        l->setFont(surface_->font());
        l->adjustSize();
        l->move(surface_->positionOf(1, column));
        return l;
    };
    heading(QStringLiteral("Label1"), QStringLiteral(" N. VELICO"), 4);
    heading(QStringLiteral("Label2"), QStringLiteral("  ARRIVO"), 22);
    heading(QStringLiteral("Label3"), QStringLiteral(" NOTE"), 39);
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(surface_->positionOf(2, 1).x(), surface_->positionOf(2, 1).y() + lh / 2,
                      w - 2 * surface_->positionOf(2, 1).x(), 2);

    auto button = [&](const QString& name, const QString& text, int i, void (Form10::*slot)()) {
        QPushButton* b = ui::button(this, name, text, this, slot);
        // Three equal buttons with gaps of 10: at w = 430 each is 130 wide and they start at 10,
        // 150 and 290, which leaves 10 at the right edge.
        const int bw = (w - 40) / 3;
        b->setGeometry(10 + i * (bw + 10), h + 6, bw, 28);
        return b;
    };
    avanti_ = button(QStringLiteral("OK101"), QStringLiteral("pag. AVANTI"), 0, &Form10::OK101_Click);
    button(QStringLiteral("OK102"), QStringLiteral("pag. INDIETRO"), 1, &Form10::OK102_Click);
    button(QStringLiteral("OK103"), QStringLiteral("OK"), 2, &Form10::OK103_Click);
    setFixedSize(w, h + 40);
}

void Form10::makeList(int race) {
    HandicapApp& a = app();
    if (!validRace(race)) {
        a.platform().inform(QStringLiteral("ERRORE NUMERO REGATA"));
        close();
        return;
    }
    race_ = race;
    HandicapState& s = a.state();
    std::vector<ArrivalLine> lines = collectArrivals(scanBoats(s.archive, a.profile().cut), race);
    sortArrivals(lines);
    s.ArrivalCount = static_cast<int>(lines.size());
    // The shared arrays count from 1, so lines[0] goes to element 1. EndKey follows the last key
    // where the array still has room for it.
    for (int i = 0; i < s.ArrivalCount; ++i) {
        s.ArrivalKeys[i + 1] = lines[i].key;
        s.ArrivalRecNos[i + 1] = static_cast<std::int16_t>(lines[i].recNo);
        s.ArrivalTimes[i + 1] = lines[i].time;
    }
    if (s.ArrivalCount + 1 < static_cast<int>(s.ArrivalKeys.size())) s.ArrivalKeys[s.ArrivalCount + 1] = EndKey;

    cursor_ = 1;
    surface_->clear();
    surface_->page().emptyLines(a.profile().arrivals.firstPageBlankLines);
    // Has to come before drawPage, which can disable the button but does not enable it.
    avanti_->setEnabled(true);
    drawPage(40);
}

void Form10::drawPage(int noteColumn) {
    HandicapApp& a = app();
    const HandicapState& s = a.state();
    ui::ReportPage& page = surface_->page();
    // With 30 arrivals and 24 rows, the first page ends with cursor_ at 25 and the second at 31,
    // which disables the forward button. Exactly 24 arrivals, or none, disable it on the first
    // page.
    for (int rows = 0; rows < ArrivalRowsPerPage && cursor_ <= s.ArrivalCount; ++rows, ++cursor_) {
        BoatRec b(a.profile().cut);
        // A boat that can't be read prints nothing but still uses up its row, so that page comes
        // out one line shorter.
        if (!a.readBoat(s.ArrivalRecNos[cursor_], b)) continue;
        page.tabColumn(5).text(b.nation + " " + b.sailNumber);
        page.tabColumn(23).text(arrivalTimeText(b, race_));
        page.tabColumn(noteColumn).text(b.raceNote[race_]).endLine();
    }
    if (cursor_ > s.ArrivalCount) avanti_->setEnabled(false);
}

void Form10::OK101_Click() {
    surface_->clear();
    surface_->page().emptyLines(kLaterPageBlankLines);
    drawPage(42);
}

void Form10::OK102_Click() {
    surface_->clear();
    surface_->page().emptyLines(kLaterPageBlankLines);
    avanti_->setEnabled(true);
    avanti_->setFocus();
    // Goes back to the first arrival from whichever page is showing. If the whole list fits on one
    // page, drawPage disables the forward button again.
    cursor_ = 1;
    drawPage(42);
}

void Form10::OK103_Click() { close(); }

}  // namespace ondara::handicap
