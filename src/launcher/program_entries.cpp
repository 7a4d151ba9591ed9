/*
 * Maps the launcher's labels to programs and tests whether a program can be started. The folder
 * built by programFolder goes to checkProgram, which relies on its closing "/".
 */
#include "launcher/program_entries.h"

#include <sys/stat.h>
#include <unistd.h>

#include "archive/settings.h"

namespace ondara::launcher {

const std::vector<ProgramEntry>& programEntries() {
    static const std::vector<ProgramEntry> entries{
        {"Label1", "ondatempo/", "ondatempo"},   {"Label2", "ondadist/", "ondadist"},
        {"Label3", "reale/", "reale"},           {"Label4", "ondatempo/", "ondaritardo"},
        {"Label5", "ondadist/", "ondadistacco"}, {"Label6", "", "ondapasso"},
    };
    return entries;
}

// The pointer leads into the static table, so it stays valid and must not be deleted; null means
// an unknown label.
const ProgramEntry* entryOf(const std::string& label) {
    for (const ProgramEntry& e : programEntries())
        if (e.label == label) return &e;
    return nullptr;
}

std::string programFolder(const std::string& installFolder, const ProgramEntry& entry,
                          const std::string& currentFolder) {
    // Joined without a separator: "suite/" and "reale/" give "suite/reale/", which under "/home/u"
    // becomes "/home/u/suite/reale/".
    std::string folder = installFolder + entry.folder;
    if (folder.empty() || folder[0] != '/') {
        std::string base = currentFolder;
        addBackslash(base);
        folder = base + folder;
    }
    addBackslash(folder);
    return folder;
}

LaunchProblem checkProgram(const std::string& folder, const std::string& program) {
    if (!folderExists(folder)) return LaunchProblem::NoFolder;
    const std::string path = folder + program;
    struct stat st {};
    // A directory of that name, or a file this user may not execute, counts as not installed.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
        return LaunchProblem::NoProgram;
    return LaunchProblem::None;
}

}  // namespace ondara::launcher
