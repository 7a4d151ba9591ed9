/*
 * Resolves a test's file names against the reale/ folder, leaving names that begin with a slash as
 * they are.
 */
#include "support/real_program.h"

namespace ondara::testing {

std::string realFolder(const TempInstall& install) { return install.installFolder() + "reale/"; }

std::string realPath(const TempInstall& install, const std::string& name) {
    return !name.empty() && name[0] == '/' ? name : realFolder(install) + name;
}

}  // namespace ondara::testing
