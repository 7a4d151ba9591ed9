/*
 * Places report text by column and line on an exchangeable device, and breaks pages on paper.
 * ReportPage keeps the horizontal position, whether a line is open, the fonts and the row counter;
 * the device keeps the vertical position or the line being built. PrintedReport joins this to a
 * print job: begin opens it, text follows, and end or abort closes it. Page breaks come from two
 * places: ReportPage, which also draws the page head, and the printer device, which only moves on
 * when a line would cross the bottom edge.
 */
#include "ui_common/report_page.h"

#include <algorithm>
#include <cmath>

#include "platform/cp1252.h"

namespace ondara::ui {

namespace {

// Positions computed from widths in points may differ from a column by a
// rounding error; "past" means clearly past.
constexpr double kSlack = 1e-6;

// The printer back end. New pages are started lazily, at the first ink
// after a break, so a report never ends with an empty page; a line that
// would cross the bottom of the page goes to a new page of its own.
class PrinterDevice : public ReportDevice {
public:
    explicit PrinterDevice(platform::Printer& printer) : printer_(printer) {}

    bool paper() const override { return true; }
    double columnWidth() const override { return printer_.averageCharWidth(); }
    double lineRoom() const override { return printer_.pageWidth(); }
    // A text wider than its columns (capitals in a proportional face) ends
    // where it is drawn, so the item after it does not overlap it.
    double advance(const std::string& bytes) const override {
        return std::max(ReportDevice::advance(bytes), printer_.textWidth(fromCp1252(bytes)));
    }

    void put(double x, const std::string& bytes) override {
        // Runs before the checks below, so even an empty text can send the line to the next page,
        // yet it leaves no ink there.
        startLine();
        if (bytes.empty() || !open_) return;
        if (pending_) {
            printer_.newPage();
            pending_ = false;
        }
        // Long lines are clipped: what starts beyond the paper is not drawn.
        if (x < printer_.pageWidth()) printer_.drawText(x, y_, fromCp1252(bytes));
        ink_ = true;
    }

    void endLine() override {
        startLine();
        y_ += printer_.lineHeight();
        lineStarted_ = false;
    }

    // Only marks the break. Two calls in a row still give one new page, since the first clears
    // ink_; on a page without ink the position just goes back to the top.
    void newPage() override {
        if (ink_) {
            pending_ = true;
            ink_ = false;
        }
        y_ = 0;
    }

    void setFont(const platform::FontChoice& f) override {
        font_ = f;
        // Kept until begin applies it, because a font may be chosen before the job is open.
        fontSet_ = true;
        if (open_) printer_.setFont(f.name, f.size, f.bold, f.italic);
    }

    bool begin(const QString& name, QString* error) {
        if (open_) return true;
        if (!printer_.beginJob(name, error)) return false;
        open_ = true;
        y_ = 0;
        ink_ = pending_ = lineStarted_ = false;
        if (fontSet_) printer_.setFont(font_.name, font_.size, font_.bold, font_.italic);
        return true;
    }

    void end() {
        if (!open_) return;
        open_ = false;
        printer_.endJob();
    }

    void abort() {
        if (!open_) return;
        open_ = false;
        printer_.abortJob();
    }

    bool open() const { return open_; }

    bool roomForLine() const override { return !(y_ > 0 && y_ + printer_.lineHeight() > printer_.pageHeight()); }

private:
    void startLine() {
        if (lineStarted_) return;
        lineStarted_ = true;
        // On a page 800 high with lines of 12, a line at 780 still fits and one at 792 moves on. A
        // line at the very top stays, even one taller than the page.
        if (y_ > 0 && y_ + printer_.lineHeight() > printer_.pageHeight()) newPage();
    }

    platform::Printer& printer_;
    platform::FontChoice font_;
    bool fontSet_ = false;
    bool open_ = false;
    double y_ = 0;
    bool lineStarted_ = false;
    bool ink_ = false;     // something drawn on the current page
    bool pending_ = false; // a new page asked for, not yet started
};

}  // namespace

// ---- character lines -------------------------------------------------------

void CharacterDevice::put(double x, const std::string& bytes) {
    auto col = static_cast<std::size_t>(std::max(0L, std::lround(x)));
    // Only pads: a text placed left of the line's present end is appended there and overwrites
    // nothing.
    if (line_.size() < col) line_.resize(col, ' ');
    line_ += bytes;
}

void CharacterDevice::endLine() {
    std::string done;
    done.swap(line_);
    lineEnded(done);
}

// ---- the page model --------------------------------------------------------

ReportPage::ReportPage(std::unique_ptr<ReportDevice> device, const platform::Clock* clock)
    : device_(std::move(device)), clock_(clock) {}

ReportPage::~ReportPage() = default;

ReportPage& ReportPage::tabColumn(int n) {
    if (n < 1) n = 1;
    double target = (n - 1) * device_->columnWidth();
    // At width 1, twelve characters leave x_ at 12. Column 13 then starts right there, while
    // column 10 lies behind it and is taken on the next line.
    if (x_ > target + kSlack) {
        device_->endLine();
        x_ = 0;
    }
    x_ = target;
    // In a file the move writes its blanks, also when the line ends here.
    if (!device_->paper()) device_->put(x_, std::string());
    lineOpen_ = true;
    return *this;
}

ReportPage& ReportPage::blanks(int n) {
    if (n > 0) text(std::string(static_cast<std::size_t>(n), ' '));
    // Also for 0 blanks the line counts as open, so emptyLines will end it first.
    lineOpen_ = true;
    return *this;
}

ReportPage& ReportPage::text(const std::string& bytes) {
    device_->put(x_, bytes);
    x_ += device_->advance(bytes);
    lineOpen_ = true;
    return *this;
}

ReportPage& ReportPage::fittedText(const std::string& bytes) {
    const double room = device_->lineRoom();
    if (room <= 0 || x_ + device_->advance(bytes) <= room + kSlack) return text(bytes);
    platform::FontChoice smaller = font_;
    // Tries half a point less at a time and stops at 1, where the text is printed even if it is
    // still too wide. font_ stays unchanged, and text runs before it is set again so that x_
    // advances by the width at the smaller size.
    while (smaller.size > 1 && x_ + device_->advance(bytes) > room + kSlack) {
        smaller.size = std::max(1.0, smaller.size - 0.5);
        device_->setFont(smaller);
    }
    text(bytes);
    device_->setFont(font_);
    return *this;
}

ReportPage& ReportPage::number(long long v) { return text(numberItem(v)); }
ReportPage& ReportPage::number(double v) { return text(numberItem(v)); }

ReportPage& ReportPage::endLine() {
    device_->endLine();
    x_ = 0;
    lineOpen_ = false;
    return *this;
}

ReportPage& ReportPage::emptyLines(int n) {
    if (lineOpen_) endLine();
    for (int i = 0; i < n; ++i) endLine();
    return *this;
}

int ReportPage::column() const {
    double w = device_->columnWidth();
    if (w <= 0) return 1;
    return static_cast<int>(std::lround(x_ / w)) + 1;
}

ReportPage& ReportPage::runStamp(RunStampForm form) {
    return runStamp(clock_ ? clock_->now() : QDateTime::currentDateTime(), form);
}

ReportPage& ReportPage::runStamp(const QDateTime& now, RunStampForm form) {
    return tabColumn(runStampColumn(form)).text(runStampText(now, form));
}

void ReportPage::ruleLine(int length) {
    // A negative length would become a huge size in the cast; it gives an empty rule line instead.
    tabColumn(1).text(std::string(static_cast<std::size_t>(std::max(0, length)), '=')).endLine();
}

void ReportPage::groupRule(int length) {
    tabColumn(1).text(std::string(static_cast<std::size_t>(std::max(0, length)), '-')).endLine();
}

void ReportPage::setColumnBlock(int ruleLength, std::vector<ColumnTitle> titles) {
    ruleLength_ = ruleLength;
    titles_ = std::move(titles);
}

void ReportPage::columnBlock() {
    if (ruleLength_ <= 0 && titles_.empty()) return;
    if (lineOpen_) endLine();
    ruleLine(ruleLength_);
    // Titles must be stored from left to right, or tabColumn spreads them over several lines.
    for (const ColumnTitle& t : titles_) tabColumn(t.column).text(t.text);
    endLine();
    ruleLine(ruleLength_);
    // ruleLine has ended its own line, so this adds an empty one under the block.
    endLine();
}

void ReportPage::printFontSetup(const platform::FontChoice& printFont, double step) {
    // fontStep counts from base_, while font_ carries the current size. With a base of 10, steps
    // of 10, 0 and -2 give 20, 10 and 8, whatever order they come in.
    base_ = printFont;
    font_ = printFont;
    fontStep(step);
}

void ReportPage::fontStep(double n) {
    float size = static_cast<float>(base_.size + n);
    // Written as a negation so that NaN also ends up as 1.
    if (!(size >= 1.0f)) size = 1.0f;
    font_.size = size;
    device_->setFont(font_);
}

void ReportPage::setBold(bool bold) {
    font_.bold = bold;
    device_->setFont(font_);
}

void ReportPage::startRows(int linesPerPage) {
    counter_ = 1;
    linesPerPage_ = linesPerPage;
}

bool ReportPage::pageBreak() {
    if (!paper()) return false;
    // Counts first, then compares: after startRows(50) the counter goes from 1 to 50 in 49 calls,
    // and the 49th breaks. The test is for equality, so the limit must be above 1.
    ++counter_;
    if (counter_ != linesPerPage_) return false;
    newPage();
    return true;
}

bool ReportPage::pageBreakTestFirst() {
    if (!paper()) return false;
    // Compares first, so with the same 50 it is the 50th call that breaks; the 49 before it only
    // count.
    if (counter_ != linesPerPage_) {
        ++counter_;
        return false;
    }
    newPage();
    return true;
}

void ReportPage::newPage() {
    if (!paper()) return;
    // The open line still belongs to the old page. The head is drawn after the device's break and
    // must not call newPage itself, or the two would recurse.
    if (lineOpen_) endLine();
    device_->newPage();
    if (head_)
        head_(*this);
    else
        columnBlock();
    counter_ = 1;
}

void ReportPage::setPageHead(std::function<void(ReportPage&)> head) { head_ = std::move(head); }

// ---- the printed report ----------------------------------------------------

PrintedReport::PrintedReport(platform::Platform& platform, QString documentName)
    : ReportPage(std::make_unique<PrinterDevice>(platform.printer()), &platform.clock()),
      platform_(platform),
      documentName_(std::move(documentName)) {}

// A job still open is printed, not thrown away; to discard it, abort has to be called before.
PrintedReport::~PrintedReport() { end(); }

bool PrintedReport::begin() {
    // The constructor makes a PrinterDevice, which is what lets this and the casts below be
    // static.
    auto& dev = static_cast<PrinterDevice&>(device());
    QString error;
    if (dev.begin(documentName_, &error)) return true;
    QString text = QStringLiteral("Errore sulla stampante");
    if (!error.isEmpty()) text += QStringLiteral("\n") + error;
    platform_.inform(text, platform::Icon::Critical);
    return false;
}

void PrintedReport::end() {
    auto& dev = static_cast<PrinterDevice&>(device());
    if (!dev.open()) return;
    if (lineOpen()) endLine();
    dev.end();
}

void PrintedReport::abort() { static_cast<PrinterDevice&>(device()).abort(); }

bool PrintedReport::active() const { return static_cast<const PrinterDevice&>(device()).open(); }

// ---- font check and lines per page -------------------------------------------

bool printFontCheck(platform::Platform& platform, const platform::FontChoice& printFont) {
    // Only the name is tested; the size plays no part.
    if (!printFont.name.isEmpty()) return true;
    platform.inform(QStringLiteral("NON E' IMPOSTATO NESSUN TIPO CARATTERE"));
    return false;
}

LinesPerPageEntry linesPerPageEntry(ReportKind report, RatingRule rule) {
    const bool dist = rule == RatingRule::TimeOnDistance;
    switch (report) {
        case ReportKind::RaceGeneral: return {50, 60};
        case ReportKind::RaceGroups: return {50, 60};
        case ReportKind::PercentGeneral: return dist ? LinesPerPageEntry{50, 60} : LinesPerPageEntry{50, 56};
        case ReportKind::PercentGroupsInside: return dist ? LinesPerPageEntry{45, 58} : LinesPerPageEntry{50, 60};
        case ReportKind::PercentGroupsGeneral: return dist ? LinesPerPageEntry{45, 58} : LinesPerPageEntry{45, 55};
        case ReportKind::Series: return dist ? LinesPerPageEntry{50, 60} : LinesPerPageEntry{55, 62};
        case ReportKind::SeriesGroups: return dist ? LinesPerPageEntry{48, 58} : LinesPerPageEntry{50, 60};
        case ReportKind::TwoHeatsGeneral: return dist ? LinesPerPageEntry{45, 58} : LinesPerPageEntry{50, 60};
        case ReportKind::TwoHeatsGroups: return dist ? LinesPerPageEntry{43, 60} : LinesPerPageEntry{50, 60};
        case ReportKind::ParticipantList: return {50, 60};
        case ReportKind::ArrivalSheet: return {28, 28};
        case ReportKind::HelpText: return {40, 40};
        // The real-time scorer has one build.
        case ReportKind::RealRace: return {48, 63};
        case ReportKind::RealSeries: return {50, 63};
        case ReportKind::RealParticipantList: return {50, 63};
        case ReportKind::TimeDifference: return {70, 70};
    }
    return {50, 60};
}

int linesPerPageFor(ReportKind report, RatingRule rule, double printFontSize) {
    LinesPerPageEntry e = linesPerPageEntry(report, rule);
    // The limit is inclusive: a size of 11 takes large, 10.5 takes small.
    return printFontSize >= 11 ? e.large : e.small;
}

bool hasPrintFontCheck(ReportKind report) {
    switch (report) {
        case ReportKind::ArrivalSheet:
        case ReportKind::HelpText:
        case ReportKind::RealRace:
        case ReportKind::RealSeries:
        case ReportKind::RealParticipantList:
        case ReportKind::TimeDifference: return false;
        // A kind not listed above has the check, so a new one gets it unless it is added there.
        default: return true;
    }
}

}  // namespace ondara::ui
