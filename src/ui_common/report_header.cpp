/*
 * Writes the title block in one of two ways, paper with font steps or plain file lines, from texts
 * that are built once beforehand. Lines are placed by tabColumn, which starts a new line when the
 * wanted column has already been passed, so within a line the layout's columns must rise from left
 * to right. The block finishes with the page's stored column block, which setColumnBlock must have
 * filled before; without it nothing is drawn there.
 */
#include "ui_common/report_header.h"

#include "archive/text.h"

namespace ondara::ui {

void reportHeader(ReportPage& page, const EventHeader& h, int race, const std::string& paperTitle,
                  const std::string& fileTitle, const ReportHeaderLayout& L) {
    const bool known = race >= 1 && race <= MaxRaces;
    // The header's arrays are read only for a race from 1 to MaxRaces; any other number gets a
    // blank date, 0 miles and a start of 0 0 0.
    const auto r = static_cast<std::size_t>(known ? race : 0);
    const std::string raceText = "REGATA  N. " + digits(race);
    const std::string date = padText(known ? h.raceDate[r] : std::string(), 10);
    const std::string miles = "MIGLIA:   " + formatNumber(known ? h.raceMiles[r] : 0.0);
    const std::string start = known ? "PARTENZA: " + digits(h.startHour[r]) + " " + digits(h.startMinute[r]) + " " +
                                          digits(h.startSecond[r])
                                    : std::string("PARTENZA: 0 0 0");
    const std::string heat = digits(h.heatNumber) + "^" + "  MANCHE";
    const std::string event = padText(h.eventName, 30);

    if (page.lineOpen()) page.endLine();
    if (page.paper()) {
        page.fontStep(10);
        page.endLine();
        page.tabColumn(L.paperTitleColumn).fittedText(paperTitle).endLine();
        page.tabColumn(L.paperRaceColumn).text(raceText).endLine();
        // Steps count from the print font's size, not from the last step, so 0 undoes the 10
        // above.
        page.fontStep(0);
        page.tabColumn(L.paperDateColumn).text(date).endLine();
        page.endLine();
        page.fontStep(L.eventStep);
        page.tabColumn(4).text(event);
        if (h.heatNumber >= 1) page.tabColumn(L.paperHeatColumn).text(heat);
        page.endLine();
        // Always a line of its own, also without the heat.
        page.tabColumn(L.paperMilesColumn).text(miles).endLine();
        page.runStamp().tabColumn(L.paperMilesColumn).text(start).endLine();
        page.fontStep(L.tableStep);
    } else {
        page.tabColumn(L.fileTitleColumn).text(fileTitle).endLine();
        if (L.fileTitleRule > 0)
            page.tabColumn(L.fileTitleColumn).text(std::string(static_cast<std::size_t>(L.fileTitleRule), '=')).endLine();
        switch (L.fileDate) {
            case ReportHeaderLayout::FileDate::SameLine:
                // With the default columns "REGATA  N. 12" fills columns 28 to 40, short of the
                // date at 50.
                page.tabColumn(L.fileRaceColumn).text(raceText).tabColumn(L.fileDateColumn).text(L.fileDatePrefix + date);
                page.endLine();
                break;
            case ReportHeaderLayout::FileDate::Joined:
                page.tabColumn(L.fileRaceColumn).text(raceText + "  Del " + date).endLine();
                page.endLine();
                break;
            case ReportHeaderLayout::FileDate::OwnLine:
                page.tabColumn(L.fileRaceColumn).text(raceText).endLine();
                // No empty line follows here, unlike in the two other cases.
                page.tabColumn(L.fileDateColumn).text(date).endLine();
                break;
        }
        page.tabColumn(4).text(event);
        if (h.heatNumber >= 1) page.tabColumn(L.fileHeatColumn).text(heat);
        page.endLine();
        page.tabColumn(L.fileMilesColumn).text(miles).endLine();
        // Without the run stamp the start time is left out too.
        if (L.fileRunStamp) page.runStamp().tabColumn(L.fileStartColumn).text(start).endLine();
    }
    page.columnBlock();
}

}  // namespace ondara::ui
