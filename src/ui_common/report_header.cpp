#include "ui_common/report_header.h"

#include "archive/text.h"

namespace ondara::ui {

void reportHeader(ReportPage& page, const EventHeader& h, int race, const std::string& paperTitle,
                  const std::string& fileTitle) {
    const bool known = race >= 1 && race <= MaxRaces;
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
        page.tabColumn(16).text(paperTitle).endLine();
        page.tabColumn(25).text(raceText).endLine();
        page.fontStep(0);
        page.tabColumn(56).text(date).endLine();
        page.endLine();
        page.fontStep(-1);
        page.tabColumn(4).text(event);
        if (h.heatNumber >= 1) page.tabColumn(60).text(heat);
        page.endLine();
        // Always a line of its own, also without the heat.
        page.tabColumn(105).text(miles).endLine();
        page.runStamp().tabColumn(105).text(start).endLine();
        page.fontStep(-2);
    } else {
        page.tabColumn(28).text(fileTitle).endLine();
        page.tabColumn(28).text(raceText).tabColumn(50).text("DEL  " + date).endLine();
        page.tabColumn(4).text(event);
        if (h.heatNumber >= 1) page.tabColumn(60).text(heat);
        page.endLine();
        page.tabColumn(116).text(miles).endLine();
        page.runStamp().tabColumn(116).text(start).endLine();
    }
    page.columnBlock();
}

}  // namespace ondara::ui
