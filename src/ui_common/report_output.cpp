/*
 * Holds either a print job or a text file, chosen once in the constructor, and passes each call to
 * the one that exists. begin comes first, writing goes through page, and finish or drop closes the
 * run.
 */
#include "ui_common/report_output.h"

namespace ondara::ui {

ReportOutput::ReportOutput(platform::Platform& platform, bool web, QString documentName, std::string webName,
                           std::string webFolder) {
    if (web)
        file_ = std::make_unique<WebTextFile>(platform, std::move(webName), std::move(webFolder));
    else
        paper_ = std::make_unique<PrintedReport>(platform, std::move(documentName));
}

bool ReportOutput::begin() { return paper_ ? paper_->begin() : file_->begin(); }

ReportPage& ReportOutput::page() {
    if (paper_) return *paper_;
    return *file_;
}

void ReportOutput::drop() {
    if (paper_)
        paper_->abort();
    else
        file_->drop();
}

bool ReportOutput::finish() {
    if (paper_) {
        // Ending a print job reports no failure, so paper counts as finished.
        paper_->end();
        return true;
    }
    if (file_->close()) return true;
    file_->drop();
    return false;
}

}  // namespace ondara::ui
