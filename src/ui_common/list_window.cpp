/*
 * Builds a list window by fixed coordinates instead of a layout. The surface's size follows from
 * the shape's columns and lines in a fixed-pitch font, and the title, the button row and the
 * window size are all derived from that width and height. The caller gets back the surface to draw
 * on and the buttons in the order it passed them.
 */
#include "ui_common/list_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <algorithm>

#include "ui_common/widgets.h"

namespace ondara::ui {

namespace {
constexpr int kMargin = 8;
constexpr int kButtonWidth = 130;
}  // namespace

std::vector<ListWindowButton> participantListButtons(std::function<void()> next, std::function<void()> first,
                                                     std::function<void()> print, std::function<void()> exit) {
    return {{QStringLiteral("OK61"), QStringLiteral("pag. AVANTI"), std::move(next)},
            {QStringLiteral("OK62"), QStringLiteral("pag. INDIETRO"), std::move(first)},
            {QStringLiteral("OK64"), QStringLiteral("STAMPA"), std::move(print)},
            {QStringLiteral("OK63"), QStringLiteral("ESCI"), std::move(exit)}};
}

ListWindowParts buildListWindow(QWidget* window, QMenuBar* bar, const ListWindowShape& shape,
                                const std::vector<ListWindowButton>& buttons) {
    ListWindowParts parts;
    // The size hint gives the bar's height without waiting for the window to be shown.
    const int top = bar->sizeHint().height();
    parts.surface = new ReportSurface(window);
    // A small bold face, as the list was laid out for.
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(6.75);
    f.setBold(true);
    parts.surface->setFont(f);
    const int w = parts.surface->positionOf(0, shape.columns + 1).x() + kMargin;
    const int h = shape.lines * parts.surface->lineHeight();
    parts.surface->setGeometry(0, top, w, h);
    // The title overlaps the surface's first lines, so the surface goes to the bottom of the
    // stacking order.
    parts.surface->lower();

    QLabel* title = label(window, QStringLiteral("Label1"), shape.title);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 3);
    title->setFont(tf);
    title->adjustSize();
    // Centres the title over its empty lines: 4 lines of 12 pixels and a title 20 high put it 14
    // below the bar. The max keeps a taller title from sliding up under the bar.
    title->move((w - title->width()) / 2,
                top + std::max(0, (shape.titleLines * parts.surface->lineHeight() - title->height()) / 2));

    const int n = static_cast<int>(buttons.size());
    // Equal gaps at both ends and between buttons: w = 700 with 4 buttons gives (700 - 520) / 5 =
    // 36, so they start at 36, 202, 368 and 534. The row needs w above n * kButtonWidth to keep
    // the buttons apart.
    const int gap = (w - n * kButtonWidth) / (n + 1);
    for (int i = 0; i < n; ++i) {
        const ListWindowButton& entry = buttons[static_cast<std::size_t>(i)];
        QPushButton* b = button(window, entry.name, entry.caption);
        if (entry.click) QObject::connect(b, &QPushButton::clicked, window, entry.click);
        b->setGeometry(gap + i * (kButtonWidth + gap), top + h + 6, kButtonWidth, 28);
        parts.buttons.push_back(b);
    }
    // The 40 pixels hold 6 above the buttons, their height of 28 and 6 below.
    window->setFixedSize(w, top + h + 40);
    return parts;
}

}  // namespace ondara::ui
