/*
 * Rebuilds text lines from positioned print items by grouping them by height and sorting each
 * group by x, and overwrites text at a column of an expected line.
 */
#include "support/printed_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/cp1252.h"

namespace ondara::testing {

std::vector<PaperLine> paperLines(const PrintedPage& page) {
    std::map<double, std::vector<const PrintedItem*>> byY;
    for (const auto& item : page.items) byY[item.y].push_back(&item);
    std::vector<PaperLine> out;
    for (auto& [y, items] : byY) {
        std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
        PaperLine line;
        line.y = y;
        for (const PrintedItem* item : items) {
            const auto col = static_cast<std::size_t>(RecordingPrinter::columnOf(*item));
            // An item at column 6 after 3 characters pads the line to 5, so its text starts at
            // index 5.
            EXPECT_LE(line.text.size(), col - 1) << "items overlap at column " << col;
            line.text.resize(std::max(line.text.size(), col - 1), ' ');
            line.text += toCp1252(item->text);
            line.size = item->font.size;
        }
        out.push_back(line);
    }
    return out;
}

// Replaces as many characters as text has and keeps the rest: "ABCDEF" with "xy" at column 3 gives
// "ABxyEF". A column below 1 counts as 1.
std::string atColumn(std::string line, int column, const std::string& text) {
    const auto col = static_cast<std::size_t>(std::max(column, 1) - 1);
    if (line.size() < col) line.resize(col, ' ');
    return line.substr(0, col) + text + (line.size() > col + text.size() ? line.substr(col + text.size()) : "");
}

}  // namespace ondara::testing
