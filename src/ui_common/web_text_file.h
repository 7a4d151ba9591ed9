// WebTextFile: a report written as a text file for the Internet. A bare
// name in the current folder (or in the folder given), created or
// emptied; the bytes of the texts exactly as the records hold them
// (Windows-1252); every line ended by CR LF; never paged.
#pragma once

#include <fstream>
#include <string>

#include "ui_common/report_page.h"

namespace ondara::ui {

class WebTextFile : public ReportPage {
public:
    // An empty folder is the current folder.
    WebTextFile(platform::Platform& platform, std::string name, std::string folder = std::string());
    // Closes a file still open (without a message).
    ~WebTextFile() override;

    // Creates or empties the file; when that fails, shows the file error
    // naming the file and returns false. Call it before reading any record.
    bool begin();
    // Writes out and closes; a failed write shows the file error and
    // returns false.
    bool close();
    // A file that cannot be completed is removed rather than published
    // half written; nothing is shown.
    void drop();
    bool active() const;
    const std::string& path() const { return path_; }

private:
    void fileError(const std::string& reason);

    platform::Platform& platform_;
    std::string path_;
};

}  // namespace ondara::ui
