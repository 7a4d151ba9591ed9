/*
 * Walks the list of steps in order, driven by next(), which finishes the waiting step and looks
 * for the first one still pending. Steps without a window run inside that loop; a step with a
 * window is queued to openStep(), which shows it and watches it for closing. Failure, closing and
 * being shown by others all meet in endChain(). Both queued calls carry the value of serial_ they
 * were made with, and a changed serial_ makes them do nothing.
 */
#include "ui_common/step_chain.h"

#include <QEvent>
#include <QMetaObject>

namespace ondara::ui {

StepChain::StepChain(WindowRegistry& windows, platform::Platform& platform, ShowWindow show, QString banner,
                     std::vector<Step> steps, std::function<void()> clearFlags, QObject* parent)
    : QObject(parent),
      windows_(windows),
      platform_(platform),
      show_(std::move(show)),
      banner_(std::move(banner)),
      steps_(std::move(steps)),
      clearFlags_(std::move(clearFlags)) {
    windows_.addShowListener([this](const QString& name) { shownByOthers(name); });
    platform_.fileErrorShown = [this] { fail(); };
}

StepChain::~StepChain() {
    unwatch();
    platform_.fileErrorShown = nullptr;
}

QString StepChain::waitingWindow() const { return waiting_ ? steps_[current_].window : QString(); }

QString StepChain::currentWindow() const { return current_ >= 0 ? steps_[current_].window : QString(); }

void StepChain::next() {
    // A step is already on its way to its window.
    if (opening_) return;
    // The waiting state is cleared before done() runs, so done() sees a chain that no longer
    // waits. The new serial also cancels a close check already queued for this window.
    if (waiting_) {
        unwatch();
        waiting_ = false;
        const Step& done = steps_[current_];
        current_ = -1;
        ++serial_;
        if (done.done) done.done();
    }
    // The search restarts at step 0 each time, so a step's own work must clear its pending flag or
    // the step would be chosen again.
    for (int i = 0; i < static_cast<int>(steps_.size()); ++i) {
        const Step& st = steps_[i];
        if (!st.pending || !st.pending()) continue;
        if (st.window.isEmpty()) {
            // working_ makes running() true during begin(), so a file error shown by the step
            // reaches fail() instead of being ignored.
            working_ = true;
            const bool ok = !st.begin || st.begin();
            if (!ok) fail();
            working_ = false;
            if (!ok) return;
            continue;
        }
        // The window opens after the handler that called us has returned,
        // so a report that closes its own window after handing over does
        // not close the next step's window (which may be the same one).
        current_ = i;
        opening_ = true;
        const int serial = ++serial_;
        QMetaObject::invokeMethod(this, [this, i, serial] { openStep(i, serial); }, Qt::QueuedConnection);
        return;
    }
    removeBanner();
}

void StepChain::openStep(int index, int serial) {
    // stop() or an error may have ended the chain while this call was queued.
    if (serial != serial_ || !opening_) return;
    opening_ = false;
    const Step& st = steps_[index];
    if (st.begin) st.begin();
    // The show listeners run inside this call; showing_ stops shownByOthers() from taking the
    // chain's own request for someone else's.
    showing_ = true;
    QWidget* w = show_ ? show_(st.window) : windows_.show(st.window);
    showing_ = false;
    if (!w) {
        endChain();
        return;
    }
    // A window used again by this step is no longer a leftover of the failed one, so reset() must
    // not close it as such.
    if (w == failedWindow_) failedWindow_ = nullptr;
    current_ = index;
    waiting_ = true;
    watch(w);
}

void StepChain::stop(bool closeWindows) {
    // Both pointers are copied first because endChain() empties window_. Closing comes after the
    // chain has ended, so the event filter is already off.
    const QPointer<QWidget> waiting = window_;
    const QPointer<QWidget> failed = failedWindow_;
    failedWindow_ = nullptr;
    endChain();
    if (!closeWindows) return;
    for (const QPointer<QWidget>& w : {waiting, failed})
        if (w && w->isVisible()) w->close();
}

void StepChain::reset() {
    if (running()) {
        stop(true);
        return;
    }
    const QPointer<QWidget> failed = failedWindow_;
    failedWindow_ = nullptr;
    if (clearFlags_) clearFlags_();
    if (failed && failed->isVisible()) failed->close();
}

void StepChain::fail() {
    if (!running()) return;
    // Kept before endChain() clears window_, so that a later stop(true) or reset() can still close
    // it.
    failedWindow_ = waiting_ ? window_ : nullptr;
    endChain();
}

void StepChain::endChain() {
    unwatch();
    waiting_ = false;
    opening_ = false;
    current_ = -1;
    ++serial_;
    if (clearFlags_) clearFlags_();
    removeBanner();
}

void StepChain::removeBanner() {
    if (QWidget* b = windows_.find(banner_)) b->close();
}

void StepChain::watch(QWidget* w) {
    unwatch();
    window_ = w;
    w->installEventFilter(this);
}

void StepChain::unwatch() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
}

bool StepChain::eventFilter(QObject* watched, QEvent* event) {
    // The event is only noted, not consumed: the window may still refuse to close.
    if (event->type() == QEvent::Close && waiting_ && watched == window_.data()) {
        // Decided once the close is over: a report that hands over right
        // after closing its window continues the chain.
        const int serial = serial_;
        QMetaObject::invokeMethod(this, [this, serial] { windowClosing(serial); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StepChain::windowClosing(int serial) {
    if (serial != serial_ || !waiting_) return;
    auto* win = qobject_cast<Window*>(window_.data());
    // A refused close leaves the window visible and the chain waiting. Deleted, hidden or marked
    // closed counts as gone.
    const bool gone = !window_ || !window_->isVisible() || (win && win->isClosed());
    if (gone) endChain();
}

void StepChain::shownByOthers(const QString& name) {
    if (showing_) return;
    if (failedWindow_ && failedWindow_->objectName() == name) failedWindow_ = nullptr;
    // The waiting window now serves its new caller: the chain ends first.
    if (waiting_ && steps_[current_].window == name) endChain();
}

}  // namespace ondara::ui
