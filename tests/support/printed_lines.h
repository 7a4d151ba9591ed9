// A recorded printed page read back as lines of text: the items of one
// height joined at their character columns.
#pragma once

#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace ondara::testing {

struct PaperLine {
    std::string text;  // Windows-1252 bytes, blanks up to each item's column
    double size = 0;   // font size of the line's last item
    double y = 0;
};

// Lines top to bottom; items that overlap fail the test.
std::vector<PaperLine> paperLines(const PrintedPage& page);

// `text` placed at 1-based `column` of a line built so far.
std::string atColumn(std::string line, int column, const std::string& text);

}  // namespace ondara::testing
