// The calculation of both calculators and its printed table.
#pragma once

#include <string>

#include "timediff/time_difference.h"
#include "ui_common/report_page.h"

namespace ondara::timediff {

class TimeDiffApp;
struct TimeDiffProfile;

// The calculation with the hypothesis of the last accepted CALCOLA, for
// the boat SailKey names (OneBoat 1) or for every boat (OneBoat 0), one
// print job per reference boat. The archive is only read; a read error or
// a damaged archive prints nothing. The banner and the busy pointer go on
// every way out.
void CalcolaDifferenze(TimeDiffApp& app);          // time-on-time
void CalcolaDifferenzeDistanza(TimeDiffApp& app);  // time-on-distance

// TimeDifferencePrint: the title block, the column heading and the rows of
// one reference boat, 69 rows a page.
void timeDifferencePrint(ui::ReportPage& page, const TimeDiffProfile& profile, const std::string& eventName,
                         const DifferenceTable& table, const platform::FontChoice& printFont);

}  // namespace ondara::timediff
