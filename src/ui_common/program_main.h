// The start of every program of the suite: the Qt application, Qt's
// Italian texts, the Qt platform, the program's application object and the
// event loop. A program's main() names the program and makes its object.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace ondara::platform {
class QtPlatform;
}

namespace ondara::ui {

// What the start routine needs of a program's application object.
class ProgramApp {
public:
    virtual ~ProgramApp() = default;
    // Runs the program's start-up and shows its first window; false (after
    // the program's own message) when it cannot start.
    virtual bool start() = 0;
    virtual int exitCode() const = 0;
    // Called once, with the exit status, when the program ends itself.
    virtual void onExit(std::function<void(int)> handler) = 0;
    // Where printouts go as PDF files when the system has no printer;
    // empty for the current folder. Asked after a successful start.
    virtual QString pdfFolder() = 0;
    // The window that boxes and dialogs stand over; asked after a
    // successful start.
    virtual QWidget* mainWindow() = 0;
};

using ProgramAppFactory = std::function<std::unique_ptr<ProgramApp>(platform::QtPlatform&)>;

// Runs the program to its end; returns the exit status.
int runProgram(int argc, char* argv[], const QString& programName, const ProgramAppFactory& makeApp);

}  // namespace ondara::ui
