// The launcher's entries and the install layout, without widgets.
#pragma once

#include <string>
#include <vector>

namespace ondara::launcher {

struct ProgramEntry {
    std::string label;    // "Label1" ... "Label6"
    std::string folder;   // under the install folder, ending with "/"; empty = the install folder
    std::string program;  // program file name (no extension on Linux)
};

// In the order of the window, one line per program; the exit entry is not
// among them.
const std::vector<ProgramEntry>& programEntries();
const ProgramEntry* entryOf(const std::string& label);

// InstallFolder followed by the entry's folder, made absolute against
// currentFolder; ends with "/".
std::string programFolder(const std::string& installFolder, const ProgramEntry& entry,
                          const std::string& currentFolder);

enum class LaunchProblem { None, NoFolder, NoProgram };
// What stands in the way of starting folder + program.
LaunchProblem checkProgram(const std::string& folder, const std::string& program);

}  // namespace ondara::launcher
