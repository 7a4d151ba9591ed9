/*
 * Reads the install folder at start, shows the menu window and turns a clicked label's name into a
 * running program. launch finds the label's entry, works out the program's folder, checks it and
 * then starts the program. Each obstacle found on the way ends in a warning box and leaves the
 * state unchanged.
 */
#include "launcher/launcher_app.h"

#include <QDir>
#include <QFile>

#include "archive/settings.h"
#include "launcher/form1.h"
#include "launcher/program_entries.h"
#include "ui_common/settings_error.h"

namespace ondara::launcher {

LauncherApp::LauncherApp(platform::Platform& platform) : ui::ProgramBase(platform) {
    windows_.add(QStringLiteral("Form1"), [this] { return new Form1(*this); });
}

bool LauncherApp::start() {
    std::optional<std::string> install = ui::readInstallFolder(platform_);
    if (!install) {
        setExitCode(2);
        return false;
    }
    state_.InstallFolder = *install;
    windows_.show(QStringLiteral("Form1"));
    return true;
}

void LauncherApp::launch(const std::string& label) {
    // A name without an entry is ignored silently.
    const ProgramEntry* entry = entryOf(label);
    if (!entry) return;
    // The launcher's own current folder stays: the program gets its folder
    // as its working folder.
    const std::string folder =
        programFolder(state_.InstallFolder, *entry, QFile::encodeName(QDir::currentPath()).toStdString());
    // Plain joining works because programFolder returns a folder ending with "/".
    const std::string path = folder + entry->program;
    // Checked before the start because startProgram answers only true or false, which could not
    // tell a missing folder from a missing program.
    switch (checkProgram(folder, entry->program)) {
        case LaunchProblem::NoFolder:
            platform_.inform(QStringLiteral("La cartella del programma non esiste:\n") + QFile::decodeName(folder.c_str()),
                             platform::Icon::Warning);
            return;
        case LaunchProblem::NoProgram:
            platform_.inform(QStringLiteral("Il programma non e' installato:\n") + QFile::decodeName(path.c_str()),
                             platform::Icon::Warning);
            return;
        case LaunchProblem::None: break;
    }
    if (!platform_.startProgram(QFile::decodeName(path.c_str()), QFile::decodeName(folder.c_str()))) {
        platform_.inform(QStringLiteral("Impossibile avviare il programma:\n") + QFile::decodeName(path.c_str()),
                         platform::Icon::Warning);
        return;
    }
    // Reached only after a successful start, so a failed one leaves the previous folder here.
    state_.ProgramFolder = folder;
}

}  // namespace ondara::launcher
