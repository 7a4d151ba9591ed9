// A chain of reports walked one step at a time: the export of the text
// files for the Internet. The steps are data, so each program lists its own.
//
// Each step has a pending flag in the program's state. A step without a
// window does its work at once; a step with a window waits there for the
// user, and its report hands over with next() once its file is written.
// The chain never leaves anything pending behind: it ends, with every flag
// cleared and the banner removed, when
// - the waiting step's window closes without its report having handed over;
// - someone else shows that window (it then serves that caller);
// - a file error is shown while the chain runs (the failing link); the
//   window stays as its report left it, and nothing later opens;
// - stop() is called.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "platform/platform.h"
#include "ui_common/window_registry.h"

namespace ondara::ui {

class StepChain : public QObject {
    Q_OBJECT
public:
    struct Step {
        // The step's window; empty for a step that runs at once.
        QString window;
        // True while the step is still to be made.
        std::function<bool()> pending;
        // Runs when the step begins: before its window is shown (it clears
        // the flag or sets the mode the window takes), or as the whole work
        // of a step without a window, which returns false when it failed
        // (after its message).
        std::function<bool()> begin;
        // Runs when the step's report hands over; may be empty.
        std::function<void()> done;
    };

    using ShowWindow = std::function<QWidget*(const QString& name)>;

    // show opens a step's window (nullptr: not there, after its message);
    // banner is the window removed when the chain ends; clearFlags sets
    // every flag to 0. The chain takes over platform.fileErrorShown.
    StepChain(WindowRegistry& windows, platform::Platform& platform, ShowWindow show, QString banner,
              std::vector<Step> steps, std::function<void()> clearFlags, QObject* parent = nullptr);
    ~StepChain() override;

    // The waiting step (if any) is done; then the steps without a window
    // that are pending run, and the first pending step with a window opens
    // once the caller's handler has returned. With nothing pending the
    // banner is removed: the chain is over.
    void next();
    // Ends the chain: every flag 0, the banner removed. closeWindows also
    // closes the waiting step's window and the window a failed step left.
    void stop(bool closeWindows);
    // Before a new chain is chosen: a chain still running stops with its
    // windows closed, a window a failed step left is closed; every flag 0.
    void reset();

    // A step waits in its window (or is about to open it).
    bool running() const { return waiting_ || opening_ || working_; }
    // The window of the step that waits; empty when none.
    QString waitingWindow() const;
    // The window of the step that waits or is being opened; empty when none.
    QString currentWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openStep(int index, int serial);
    void fail();
    void endChain();
    void watch(QWidget* w);
    void unwatch();
    void windowClosing(int serial);
    void shownByOthers(const QString& name);
    void removeBanner();

    WindowRegistry& windows_;
    platform::Platform& platform_;
    ShowWindow show_;
    QString banner_;
    std::vector<Step> steps_;
    std::function<void()> clearFlags_;

    int serial_ = 0;           // counts the steps begun, so late checks see theirs only
    int current_ = -1;         // index of the waiting (or opening) step
    bool waiting_ = false;
    bool opening_ = false;     // a step's window is to be shown after the caller returns
    bool working_ = false;     // a step without a window is at work
    bool showing_ = false;     // the chain itself is showing a window
    QPointer<QWidget> window_;       // the waiting step's window
    QPointer<QWidget> failedWindow_;  // the window a failed step left open
};

}  // namespace ondara::ui
