/*
 * Sends a run's report to a web text file or to a print job, and closes the run's windows
 * afterwards. begin() creates the one output that web_ selects; page(), drop() and finish() then
 * work on whichever pointer is set, so page() must not be called before begin().
 */
#include "ui_common/run_frame.h"

#include <QMetaObject>
#include <QPointer>
#include <cstdio>

#include "ui_common/banner.h"

namespace ondara::ui {

RunOutput::RunOutput(platform::Platform& platform, bool web, std::string webFile, QString documentName,
                     std::string webFolder)
    : platform_(platform),
      web_(web),
      webFile_(std::move(webFile)),
      webFolder_(std::move(webFolder)),
      documentName_(std::move(documentName)) {}

RunOutput::~RunOutput() = default;

bool RunOutput::begin() {
    if (web_) {
        file_ = std::make_unique<WebTextFile>(platform_, webFile_, webFolder_);
        return file_->begin();
    }
    paper_ = std::make_unique<PrintedReport>(platform_, documentName_);
    return paper_->begin();
}

ReportPage& RunOutput::page() {
    if (file_) return *file_;
    return *paper_;
}

void RunOutput::drop() {
    if (paper_) paper_->abort();
    // Only a file still active is removed, and it is closed first because some systems refuse to
    // delete an open file.
    if (file_ && file_->active()) {
        file_->close();
        std::remove(file_->path().c_str());
    }
}

bool RunOutput::finish() {
    if (file_) return file_->close();
    if (paper_) paper_->end();
    return true;
}

void showBanner(WindowRegistry& windows, const QString& banner) {
    if (auto* b = qobject_cast<Banner*>(windows.show(banner))) b->showNow();
}

void closeWindow(WindowRegistry& windows, const QString& name) {
    if (QWidget* w = windows.find(name)) w->close();
}

void finishRunLater(QObject* context, WindowRegistry& windows, const QString& banner, const QString& chooser,
                    std::function<void()> next) {
    // windows is captured by reference and must outlive the queued call, while the names are
    // copied. If context is destroyed first, the call is dropped and next never runs.
    QMetaObject::invokeMethod(
        context,
        [&windows, banner, chooser, next = std::move(next)] {
            closeWindow(windows, banner);
            closeWindow(windows, chooser);
            if (next) next();
        },
        Qt::QueuedConnection);
}

}  // namespace ondara::ui
