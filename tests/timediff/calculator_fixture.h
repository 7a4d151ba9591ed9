// Archives and printed-page readers for the calculators' window tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/timediff_program.h"

namespace ondara::testing {

// Both builds, for tests that run in each.
struct CalculatorBuild {
    const timediff::TimeDiffProfile* profile;
    BoatCut cut;
    const char* archive;  // file name in the program's folder
    const char* rating1;  // a usable rating and a second, faster/slower one
    const char* rating2;
    bool miles;
};
inline std::vector<CalculatorBuild> calculatorBuilds() {
    return {{&timediff::TimeDiffProfile::timeOnTime(), BoatCut::Cut6, "GARA.CHS", "1.000", "0.950", false},
            {&timediff::TimeDiffProfile::timeOnDistance(), BoatCut::Cut5, "GARA.CHD", "600", "650", true}};
}

// One printed line: its items by column.
struct PrintedLine {
    std::vector<const PrintedItem*> items;
    const PrintedItem* at(int column) const {
        for (const PrintedItem* i : items)
            if (RecordingPrinter::columnOf(*i) == column) return i;
        return nullptr;
    }
    QString textAt(int column) const {
        const PrintedItem* i = at(column);
        return i ? i->text : QString();
    }
    QString joined() const {
        QString s;
        for (const PrintedItem* i : items) s += i->text + QLatin1Char('/');
        return s;
    }
};

// The lines of a page, top to bottom.
inline std::vector<PrintedLine> linesOf(const PrintedPage& page) {
    std::map<double, PrintedLine> byY;
    for (const PrintedItem& i : page.items) byY[i.y].items.push_back(&i);
    std::vector<PrintedLine> out;
    for (auto& [y, line] : byY) out.push_back(line);
    return out;
}

// The row lines of a page: those with a difference column at 70 under a "|".
inline std::vector<PrintedLine> rowsOf(const PrintedPage& page) {
    std::vector<PrintedLine> rows;
    for (const PrintedLine& l : linesOf(page))
        if (l.textAt(68) == "|" && l.at(3) && l.at(20) && l.textAt(3) != "N. Vela") rows.push_back(l);
    return rows;
}

}  // namespace ondara::testing
