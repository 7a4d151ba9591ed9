// Helpers for tests of reports: printed pages read back as lines of text,
// web files compared line by line, the current folder for a test.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace ondara::testing {

// The web files go into the current folder.
struct CurrentFolder {
    explicit CurrentFolder(const QString& path);
    ~CurrentFolder();
    QString old;
};

// Lines joined with CR LF, each line ended by it.
QByteArray crlf(const std::vector<std::string>& lines);

// A printed page as lines: items of one height, laid at their columns
// (the test fails when two items overlap).
struct PaperLine {
    std::string text;
    double size = 0;
    double y = 0;  // top of the line on the page, in points
};
std::vector<PaperLine> paperLines(const PrintedPage& page);

// An expected line built from texts at their columns:
//   ColumnLine().at(1, " 1 ").at(6, "ITA 101   ").str()
class ColumnLine {
public:
    ColumnLine& at(int column, const std::string& text);
    const std::string& str() const { return line_; }
    operator std::string() const { return line_; }

private:
    std::string line_;
};

// True while this process holds the file open.
bool fileHeldOpen(const QString& path);

}  // namespace ondara::testing
