/*
 * Prints a list of text lines as one report while a banner is on screen. The banner goes up before
 * the job starts and is closed on both outcomes, and the result tells whether the job could begin.
 * An empty list still begins and ends a job and returns true.
 */
#include "ui_common/help_text_print.h"

#include "ui_common/banner.h"
#include "ui_common/report_page.h"

namespace ondara::ui {

bool helpTextPrint(platform::Platform& platform, const std::vector<std::string>& lines,
                   const platform::FontChoice& printFont, const QString& bannerCaption,
                   const QString& documentName) {
    auto* banner = new Banner(QStringLiteral("Form20"), bannerCaption);
    banner->showNow();

    bool ok = false;
    {
        // The inner block destroys the report before the banner is closed.
        PrintedReport page(platform, documentName);
        if (page.begin()) {
            page.printFontSetup(printFont, 3);
            page.setPageHead([](ReportPage& p) { p.emptyLines(2); });
            page.startRows(linesPerPageFor(ReportKind::HelpText, RatingRule::TimeOnTime, printFont.size));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                page.tabColumn(8).text(lines[i].substr(0, 100)).endLine();
                // The page break comes only before a line that follows, so
                // a text that fills its last page ends there.
                if (i + 1 < lines.size()) page.pageBreak();
            }
            page.end();
            ok = true;
        }
    }
    banner->close();
    return ok;
}

}  // namespace ondara::ui
