// Windows by name: shown modeless, brought to the front when asked for
// again, deleted later (never inside their own handler) when closed.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace ondara::ui {

// Base of the programs' windows.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QString& objectName, QWidget* parent = nullptr);
    // Runs every time the window is shown through the registry, the first
    // time included (after construction).
    virtual void onShown() {}
    bool isClosed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool closed_ = false;
};

class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    void add(const QString& name, Factory factory);
    bool has(const QString& name) const { return factories_.contains(name); }
    // Shows the window, creating it when it is not open; nullptr when no
    // window of that name exists in this program.
    QWidget* show(const QString& name);
    // The open window of that name, or nullptr.
    QWidget* find(const QString& name) const;
    template <class T>
    T* find(const QString& name) const {
        return qobject_cast<T*>(find(name));
    }
    QList<QWidget*> openWindows() const;
    void closeAll();
    // Called at the start of every show(name), before the window is found
    // or made, so a chain of windows sees its step's window asked for.
    void addShowListener(std::function<void(const QString& name)> listener);

private:
    QHash<QString, Factory> factories_;
    std::vector<std::function<void(const QString&)>> showListeners_;
    QHash<QString, QPointer<QWidget>> open_;
};

}  // namespace ondara::ui
