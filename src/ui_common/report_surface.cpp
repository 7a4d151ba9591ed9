/*
 * Collects report lines as bytes and paints them on a widget in a fixed character grid. Items
 * written through the page reach SurfaceDevice, which gathers them in its open line; an ended line
 * goes to addLine() and is kept in lines_. Painting and lines() both read lineBytes(), which adds
 * the open line, so unfinished text shows as well. Writing, clearing and moving the origin only
 * schedule a repaint with update().
 */
#include "ui_common/report_surface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include "platform/cp1252.h"

namespace ondara::ui {

class SurfaceDevice : public CharacterDevice {
public:
    explicit SurfaceDevice(ReportSurface& surface) : surface_(surface) {}
    void put(double x, const std::string& bytes) override {
        CharacterDevice::put(x, bytes);
        surface_.update();
    }
    void clear() { dropOpenLine(); }

protected:
    void lineEnded(const std::string& line) override { surface_.addLine(line); }

private:
    ReportSurface& surface_;
};

class ReportSurface::Page : public ReportPage {
public:
    explicit Page(ReportSurface& surface) : ReportPage(std::make_unique<SurfaceDevice>(surface)) {}
    SurfaceDevice& surfaceDevice() { return static_cast<SurfaceDevice&>(device()); }
    const SurfaceDevice& surfaceDevice() const { return static_cast<const SurfaceDevice&>(device()); }
    void clear() {
        surfaceDevice().clear();
        // The page keeps its own print position beside the device's text; without this reset the
        // next item would still be placed from the old column.
        resetLine();
    }
};

// page_ is constructed before lines_ and origin_, so nothing may be written to the page while it
// is being built; SurfaceDevice only stores the reference.
ReportSurface::ReportSurface(QWidget* parent) : QWidget(parent), page_(std::make_unique<Page>(*this)) {
    setObjectName(QStringLiteral("reportSurface"));
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    // Drawn under the window's own controls, which keep their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

ReportSurface::~ReportSurface() = default;

ReportPage& ReportSurface::page() { return *page_; }

void ReportSurface::clear() {
    lines_.clear();
    page_->clear();
    update();
}

std::vector<std::string> ReportSurface::lineBytes() const {
    std::vector<std::string> out = lines_;
    if (page_->lineOpen() || !page_->surfaceDevice().openLine().empty())
        out.push_back(page_->surfaceDevice().openLine());
    return out;
}

QStringList ReportSurface::lines() const {
    QStringList out;
    for (const std::string& l : lineBytes()) out << fromCp1252(l);
    return out;
}

int ReportSurface::lineHeight() const { return QFontMetrics(font()).lineSpacing(); }
int ReportSurface::columnWidth() const { return QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')); }

QPoint ReportSurface::positionOf(int line, int column) const {
    return origin_ + QPoint((std::max(column, 1) - 1) * columnWidth(), line * lineHeight());
}

void ReportSurface::setOrigin(QPoint origin) {
    origin_ = origin;
    update();
}

void ReportSurface::addLine(std::string line) {
    lines_.push_back(std::move(line));
    update();
}

void ReportSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    QFontMetrics fm(font());
    const int w = columnWidth();
    std::vector<std::string> all = lineBytes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        QPoint at = positionOf(static_cast<int>(i), 1);
        if (at.y() > height()) break;
        // Character by character, so that every character keeps its column
        // whatever the font's own widths.
        QString text = fromCp1252(all[i]);
        for (int c = 0; c < text.size(); ++c) {
            if (text[c] == QLatin1Char(' ')) continue;
            // drawText() takes the baseline, so the ascent is added to the top of the line.
            p.drawText(at.x() + c * w, at.y() + fm.ascent(), QString(text[c]));
        }
    }
}

}  // namespace ondara::ui
