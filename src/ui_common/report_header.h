// ReportHeader: the title block of the single-race classifications, on
// paper (with its font steps) or in the text file, ending with the
// ColumnBlock set on the page beforehand.
#pragma once

#include <string>

#include "archive/records.h"
#include "ui_common/report_page.h"

namespace ondara::ui {

// Race r's date, miles and start time, the event name and the heat come
// from header. On paper the print font must have been set up
// (printFontSetup); the block leaves the size at the print font - 2.
void reportHeader(ReportPage& page, const EventHeader& header, int race, const std::string& paperTitle,
                  const std::string& fileTitle);

}  // namespace ondara::ui
