/*
 * Creates windows on demand from factories stored by name and remembers the open ones through
 * QPointer, which turns null when a window is deleted. Closing marks a Window as closed at once
 * while its deletion comes later, so find() skips it and show() can build a new one in the
 * meantime.
 */
#include "ui_common/window_registry.h"

#include <QCloseEvent>

namespace ondara::ui {

Window::Window(const QString& objectName, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(objectName);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Window::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // A subclass may have ignored the event; the window then stays open and must still be found.
    if (e->isAccepted()) closed_ = true;
}

void WindowRegistry::add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

QWidget* WindowRegistry::find(const QString& name) const {
    auto it = open_.find(name);
    if (it == open_.end() || !*it) return nullptr;
    // A closed window waits for its deferred deletion: it is gone already.
    if (auto* win = qobject_cast<Window*>(it->data()); win && win->isClosed()) return nullptr;
    return *it;
}

QWidget* WindowRegistry::show(const QString& name) {
    // A listener may close windows; a copy stays valid if it adds another.
    const auto listeners = showListeners_;
    for (const auto& l : listeners) l(name);
    QWidget* w = find(name);
    if (!w) {
        auto f = factories_.find(name);
        if (f == factories_.end()) return nullptr;
        w = (*f)();
        if (!w) return nullptr;
        if (w->objectName().isEmpty()) w->setObjectName(name);
        // Replaces the entry of a window closed earlier under this name.
        open_[name] = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
    // Runs after the window is visible, also when it was already open, so onShown() must bear
    // repeated calls.
    if (auto* win = qobject_cast<Window*>(w)) win->onShown();
    return w;
}

QList<QWidget*> WindowRegistry::openWindows() const {
    QList<QWidget*> out;
    // Unlike find(), this includes windows closed but not yet deleted.
    for (auto it = open_.begin(); it != open_.end(); ++it)
        if (*it) out.append(*it);
    return out;
}

void WindowRegistry::addShowListener(std::function<void(const QString& name)> listener) {
    showListeners_.push_back(std::move(listener));
}

void WindowRegistry::closeAll() {
    for (QWidget* w : openWindows()) w->close();
}

}  // namespace ondara::ui
