// Where one report goes: a print job or a text file for the Internet.
// Begun before the report writes anything to its archive, so that a printer
// or a file that fails leaves the archive as it was; dropped whole when the
// run stops half-way.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "ui_common/report_page.h"
#include "ui_common/web_text_file.h"

namespace ondara::ui {

class ReportOutput {
public:
    // web: the file webName in webFolder (empty: the current folder); else
    // a print job named documentName.
    ReportOutput(platform::Platform& platform, bool web, QString documentName, std::string webName,
                 std::string webFolder = std::string());

    // Starts the job or creates the file; false after its message.
    bool begin();
    ReportPage& page();
    bool paper() const { return paper_ != nullptr; }
    // Nothing of it is printed or left on disk.
    void drop();
    // Ends the job or writes out and closes the file; a file that cannot be
    // completed is removed (false, after its message).
    bool finish();

private:
    std::unique_ptr<PrintedReport> paper_;
    std::unique_ptr<WebTextFile> file_;
};

}  // namespace ondara::ui
