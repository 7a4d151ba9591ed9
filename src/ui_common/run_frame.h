// The frame every classification run of the scorers shares: its output
// (the web file or the print job) begun before any record is written and
// dropped when the run fails; the banner while it works; and its end, once
// the click that started it is over: the banner and the chooser closed,
// then the web export chain going on.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "ui_common/report_page.h"
#include "ui_common/web_text_file.h"
#include "ui_common/window_registry.h"

namespace ondara::ui {

class RunOutput {
public:
    // webFolder empty: the current folder.
    RunOutput(platform::Platform& platform, bool web, std::string webFile, QString documentName,
              std::string webFolder = std::string());
    ~RunOutput();

    bool web() const { return web_; }
    // Creates the file or starts the print job; a failure is shown.
    bool begin();
    ReportPage& page();
    // A failed run: the job is dropped, the file closed and removed.
    void drop();
    // Closes the file (a failed close is shown) or ends the job.
    bool finish();

private:
    platform::Platform& platform_;
    bool web_;
    std::string webFile_, webFolder_;
    QString documentName_;
    std::unique_ptr<WebTextFile> file_;
    std::unique_ptr<PrintedReport> paper_;
};

// Shows the banner window by name and paints it at once.
void showBanner(WindowRegistry& windows, const QString& banner);
void closeWindow(WindowRegistry& windows, const QString& name);

// After the current click: closes the banner and the chooser, then calls
// next (the web export chain) when it is set. The chooser is not closed
// under its own handler, and a chain that shows it again gets a new one.
void finishRunLater(QObject* context, WindowRegistry& windows, const QString& banner, const QString& chooser,
                    std::function<void()> next);

}  // namespace ondara::ui
