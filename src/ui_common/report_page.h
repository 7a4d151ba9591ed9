// The line model that every report writes through, on paper, into a text
// file for the Internet (web_text_file.h) or onto a window (report_surface.h).
//
// A report line is a sequence of items written one after the other with
// nothing in between; the line ends only with endLine(), so a statement
// that continues the current line simply writes more items first:
//
//   PrintedReport page(platform, "Classifica");
//   if (!printFontCheck(platform, state.PrintFont)) return;
//   if (!page.begin()) return;                    // before any record is read
//   page.printFontSetup(state.PrintFont);         // name, bold, italic, size + 0
//   page.setColumnBlock(142, {{6, "N.Vel"}, {20, "Gr."}, ...});
//   reportHeader(page, header, race, paperTitle, fileTitle);  // report_header.h
//   page.startRows(linesPerPageFor(ReportKind::RaceGeneral, rule, state.PrintFont.size));
//   for (...) {
//       page.tabColumn(1).number(place).tabColumn(6).text(key)
//           .tabColumn(123).text(pointsFormat(points)).endLine();
//       page.pageBreak();                         // counts the row on paper
//   }
//   page.end();
//
// Columns are 1-based. On paper column n lies (n - 1) average character
// widths of the font in force from the left edge of the printable area;
// in a file or on a window it is character n. Texts are Windows-1252
// bytes, exactly as the record fields hold them.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui_common/report_format.h"

namespace ondara::ui {

// Where the lines of a report go. Positions are in points on paper and in
// characters elsewhere; columnWidth() is one column at the font in force.
class ReportDevice {
public:
    virtual ~ReportDevice() = default;
    virtual bool paper() const { return false; }
    virtual double columnWidth() const { return 1.0; }
    // The width a line may fill from its left edge (0: no limit).
    virtual double lineRoom() const { return 0; }
    // How far a text moves the print position: one column a character,
    // on paper at least the text's own width.
    virtual double advance(const std::string& bytes) const { return static_cast<double>(bytes.size()) * columnWidth(); }
    // Writes bytes at offset x of the current line.
    virtual void put(double x, const std::string& bytes) = 0;
    virtual void endLine() = 0;
    virtual void newPage() {}
    virtual void setFont(const platform::FontChoice&) {}
    // False when one more line at the font in force would run off the page.
    virtual bool roomForLine() const { return true; }
};

// Lines of characters, for the text file and the window surface.
class CharacterDevice : public ReportDevice {
public:
    void put(double x, const std::string& bytes) override;
    void endLine() override;
    const std::string& openLine() const { return line_; }

protected:
    virtual void lineEnded(const std::string& line) = 0;
    void dropOpenLine() { line_.clear(); }

private:
    std::string line_;
};

// One title of the column-header line.
struct ColumnTitle {
    int column = 1;
    std::string text;
};

class ReportPage {
public:
    explicit ReportPage(std::unique_ptr<ReportDevice> device, const platform::Clock* clock = nullptr);
    virtual ~ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    // True for the printer; font and paging calls do nothing elsewhere.
    bool paper() const { return device_->paper(); }

    // ---- items of the current line
    // TabColumn: moves to column n; when the position is already past it,
    // to column n of the next line. n <= 0 counts as 1.
    ReportPage& tabColumn(int n);
    ReportPage& blanks(int n);
    // A text exactly as it is, trailing blanks included.
    ReportPage& text(const std::string& bytes);
    // A title: as text(), but on paper a title that would run past the
    // edge of the paper is written in the largest smaller size that fits
    // (half a point at a time); the font in force stays as it was.
    ReportPage& fittedText(const std::string& bytes);
    // A number printed as a number: " 3 ", "-3 ", " 5.7 ".
    ReportPage& number(long long v);
    ReportPage& number(int v) { return number(static_cast<long long>(v)); }
    ReportPage& number(double v);
    // Ends the current line; with no item written it is an empty line.
    ReportPage& endLine();
    // Ends the current line when it holds items, then writes n empty lines.
    ReportPage& emptyLines(int n);
    // 1-based column of the print position (on paper, in whole average
    // widths of the font in force).
    int column() const;
    bool lineOpen() const { return lineOpen_; }

    // ---- standard lines
    // RunStamp at its column; the line stays open for what a report adds
    // after the time. The clock is the platform's (current time without one).
    ReportPage& runStamp(RunStampForm form = RunStampForm::Handicap);
    ReportPage& runStamp(const QDateTime& now, RunStampForm form = RunStampForm::Handicap);
    // RuleLine: "=" x length from column 1, as a line of its own.
    void ruleLine(int length);
    // GroupRule: "-" x length from column 1, as a line of its own.
    void groupRule(int length);
    // ColumnBlock: rule, column-header line, rule, one empty line.
    void setColumnBlock(int ruleLength, std::vector<ColumnTitle> titles);
    void columnBlock();

    // ---- font (paper only)
    // PrintFontSetup: name, bold and italic from printFont, size
    // printFont.size + step.
    void printFontSetup(const platform::FontChoice& printFont, double step = 0);
    // Size := the print font's size + n, as a single-precision number;
    // a size below 1 point becomes 1.
    void fontStep(double n);
    void setBold(bool bold);
    const platform::FontChoice& font() const { return font_; }

    // ---- paging (paper only; text files are never paged)
    // Line counter := 1 and the report's LinesPerPage.
    void startRows(int linesPerPage);
    // PageBreak after a row: counter + 1, and when it then equals
    // LinesPerPage a new page with its head and the counter at 1.
    // True when a page was started.
    bool pageBreak();
    // The test-first order: at LinesPerPage a new page and the counter at
    // 1, else counter + 1 (a page carries LinesPerPage rows).
    bool pageBreakTestFirst();
    // A new page, its head, counter := 1.
    void newPage();
    // What a new page starts with; the ColumnBlock unless set.
    void setPageHead(std::function<void(ReportPage&)> head);
    int lineCounter() const { return counter_; }
    // False on paper when the next line would no longer fit on the page.
    bool roomForLine() const { return device_->roomForLine(); }
    int linesPerPage() const { return linesPerPage_; }

protected:
    // Back to column 1 of a new line, nothing open (a cleared surface).
    void resetLine() {
        x_ = 0;
        lineOpen_ = false;
    }
    ReportDevice& device() { return *device_; }
    const ReportDevice& device() const { return *device_; }

private:
    std::unique_ptr<ReportDevice> device_;
    const platform::Clock* clock_;
    double x_ = 0;
    bool lineOpen_ = false;
    platform::FontChoice base_;
    platform::FontChoice font_;
    int ruleLength_ = 0;
    std::vector<ColumnTitle> titles_;
    std::function<void(ReportPage&)> head_;
    int counter_ = 1;
    int linesPerPage_ = 0;
};

// A report on the platform's printer, one print job.
class PrintedReport : public ReportPage {
public:
    PrintedReport(platform::Platform& platform, QString documentName);
    // Ends a job still open.
    ~PrintedReport() override;
    // Starts the print job; when it cannot start, shows the printer's
    // message and returns false. Call it before reading any record.
    bool begin();
    // Ends the job once; the printer then prints it.
    void end();
    // Drops a job that cannot be completed: nothing of it is printed.
    void abort();
    bool active() const;

private:
    platform::Platform& platform_;
    QString documentName_;
};

// PrintFontCheck: false, after "NON E' IMPOSTATO NESSUN TIPO CARATTERE",
// when no print font name is set.
bool printFontCheck(platform::Platform& platform, const platform::FontChoice& printFont);

// The reports, for their LinesPerPage and whether they check the font.
enum class ReportKind {
    RaceGeneral,
    RaceGroups,
    PercentGeneral,
    PercentGroupsInside,   // points inside the group
    PercentGroupsGeneral,  // general points
    Series,
    SeriesGroups,
    TwoHeatsGeneral,
    TwoHeatsGroups,
    ParticipantList,
    ArrivalSheet,
    HelpText,
    RealRace,
    RealSeries,  // real-time series standings and final of two heats
    RealParticipantList,
    TimeDifference,
};

// The handicap rule of the build a report runs in.
enum class RatingRule { TimeOnTime, TimeOnDistance };

struct LinesPerPageEntry {
    int large;  // PrintFontSize >= 11
    int small;  // PrintFontSize < 11
};
LinesPerPageEntry linesPerPageEntry(ReportKind report, RatingRule rule);
// Chosen once when the report starts, from the print font size then.
int linesPerPageFor(ReportKind report, RatingRule rule, double printFontSize);
bool hasPrintFontCheck(ReportKind report);

}  // namespace ondara::ui
