// WebParticipantList: "webel.txt", the participants for the Internet, in
// record order and not grouped, with the BSF equivalent in ondatempo.
#pragma once

#include <vector>

#include "archive/boat_scan.h"
#include "archive/records.h"
#include "handicap/web/web_texts.h"
#include "ui_common/report_page.h"

namespace ondara::handicap {

class HandicapApp;

// The lines of the list, from the header and the live boats given.
void writeParticipantList(ui::ReportPage& page, const EventHeader& header,
                          const std::vector<const ScannedBoat*>& boats, const WebTexts& texts);

// Creates "webel.txt" in the current folder, then reads record 1 afresh
// for the event name and the boats with the bounded scan (RecPos is not
// touched). False after its message: the file cannot be made or written,
// the archive cannot be read, or it holds no record 1.
bool webParticipantList(HandicapApp& app);

}  // namespace ondara::handicap
