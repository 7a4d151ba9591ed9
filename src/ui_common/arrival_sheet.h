// The blank arrival sheet on which the finishing times of a race are
// written by hand: "COURIER NEW" whatever the print font, the title at 24
// points, the race lines at 12, one boat a line at 20, 28 boats a page.
// The scorers differ only in the race lines and two columns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui_common/report_page.h"

namespace ondara::ui {

struct ArrivalSheetRow {
    std::string key;   // nation, one blank, sail number
    std::string name;  // the hull or yacht name as the sheet shows it
};

struct ArrivalSheetLayout {
    // The lines at 12 points above the rule (event, start time, miles).
    std::function<void(ReportPage&)> raceLines;
    int nameColumn = 12;
    int timeColumn = 36;
};

// The whole sheet onto a begun print job; the caller ends it.
void printArrivalSheet(ReportPage& page, const ArrivalSheetLayout& layout, const std::vector<ArrivalSheetRow>& rows);

}  // namespace ondara::ui
