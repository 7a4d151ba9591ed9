// ReportHeader: the title block of the single-race classifications, on
// paper (with its font steps) or in the text file, ending with the
// ColumnBlock set on the page beforehand.
#pragma once

#include <string>

#include "archive/records.h"
#include "ui_common/report_page.h"

namespace ondara::ui {

// Where a classification puts the lines of its title block. The defaults
// are the general classification's; the others move columns, change the
// font steps or the race line of the file.
struct ReportHeaderLayout {
    // Paper: title and race number at +10, the date at +0.
    int paperTitleColumn = 16;
    int paperRaceColumn = 25;
    int paperDateColumn = 56;
    int paperHeatColumn = 60;
    int paperMilesColumn = 105;  // "MIGLIA:" and "PARTENZA:" after the run stamp
    double eventStep = -1;       // event, miles and run-stamp lines
    double tableStep = -2;       // from the column block on

    // File.
    enum class FileDate {
        SameLine,  // the race, then at fileDateColumn fileDatePrefix + date
        Joined,    // one text: race + "  Del " + date, then an empty line
        OwnLine,   // the date alone on the next line, at fileDateColumn
    };
    int fileTitleColumn = 28;
    int fileTitleRule = 0;  // a line of "=" under the title at its column; 0: none
    int fileRaceColumn = 28;
    FileDate fileDate = FileDate::SameLine;
    int fileDateColumn = 50;
    std::string fileDatePrefix = "DEL  ";
    int fileHeatColumn = 60;
    int fileMilesColumn = 116;
    bool fileRunStamp = true;
    int fileStartColumn = 116;
};

// Race r's date, miles and start time, the event name and the heat come
// from header. On paper the print font must have been set up
// (printFontSetup); the block leaves the size at the layout's table step.
void reportHeader(ReportPage& page, const EventHeader& header, int race, const std::string& paperTitle,
                  const std::string& fileTitle, const ReportHeaderLayout& layout = ReportHeaderLayout());

}  // namespace ondara::ui
