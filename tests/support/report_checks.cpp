/*
 * Gives report tests both sides of a comparison. paperLines groups a page's items by y and joins
 * each group at its columns, while ColumnLine and crlf build the expected text. CurrentFolder and
 * fileHeldOpen deal with the process itself: its working folder and its open files.
 */
#include "support/report_checks.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "platform/cp1252.h"

namespace ondara::testing {

// old is filled before setCurrent runs, so the destructor can go back; nested objects must end in
// reverse order.
CurrentFolder::CurrentFolder(const QString& path) : old(QDir::currentPath()) { QDir::setCurrent(path); }
CurrentFolder::~CurrentFolder() { QDir::setCurrent(old); }

QByteArray crlf(const std::vector<std::string>& lines) {
    QByteArray out;
    for (const auto& l : lines) out += QByteArray::fromStdString(l) + "\r\n";
    return out;
}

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
            EXPECT_LE(line.text.size(), col - 1) << "items overlap at column " << col;
            line.text.resize(std::max(line.text.size(), col - 1), ' ');
            line.text += toCp1252(item->text);
            line.size = item->font.size;
        }
        out.push_back(line);
    }
    return out;
}

ColumnLine& ColumnLine::at(int column, const std::string& text) {
    const auto col = static_cast<std::size_t>(column - 1);
    // Columns must rise from call to call: after at(1, "ABC") the next may be 4 or more.
    EXPECT_LE(line_.size(), col) << "expected texts overlap at column " << column;
    line_.resize(std::max(line_.size(), col), ' ');
    line_ += text;
    return *this;
}

bool fileHeldOpen(const QString& path) {
    // The links under /proc/self/fd name resolved paths, so path is resolved before comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == target) return true;
    return false;
}

}  // namespace ondara::testing
