// A window's own drawing surface for report lines: the list of times and
// the on-screen participant lists write their rows here through the same
// line model as paper, at character columns of a fixed-pitch font. Lines
// accumulate from the top until clear().
//
//   auto* surface = new ReportSurface(this);      // covers the window
//   surface->setGeometry(rect()); surface->lower();
//   surface->page().emptyLines(5);
//   surface->page().tabColumn(5).text(key).tabColumn(23).text(time).endLine();
//   surface->clear();                             // and start again at the top
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui_common/report_page.h"

namespace ondara::ui {

class ReportSurface : public QWidget {
    Q_OBJECT
public:
    explicit ReportSurface(QWidget* parent = nullptr);
    ~ReportSurface() override;

    ReportPage& page();
    // Removes every line; the next item goes to column 1 of the top line.
    void clear();

    // What the surface shows, line by line: every ended line and the line
    // being written, if it holds anything. Bytes as written, or as text.
    std::vector<std::string> lineBytes() const;
    QStringList lines() const;

    // Where character column `column` (1-based) of line `line` (0-based)
    // begins, in widget coordinates: for laying controls out over it.
    QPoint positionOf(int line, int column) const;
    int lineHeight() const;
    int columnWidth() const;

    // Offset of the first line's first column from the widget's corner.
    void setOrigin(QPoint origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SurfaceDevice;
    void addLine(std::string line);

    class Page;
    std::unique_ptr<Page> page_;
    std::vector<std::string> lines_;
    QPoint origin_{4, 0};
};

}  // namespace ondara::ui
