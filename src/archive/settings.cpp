/*
 * Finds the install folder by reading the start of a per-user settings file whose path is built
 * from the environment. The text before the first delimiter becomes the folder. An unset folder in
 * the result means the file could not be opened or read; an empty one means it was read but held
 * nothing or began with a delimiter.
 */
#include "archive/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "archive/text.h"

namespace ondara {

std::string cutAtNul(const std::string& s) {
    std::size_t p = s.find('\0');
    return p == std::string::npos ? s : s.substr(0, p);
}

void addBackslash(std::string& path) {
    // Only this trimmed copy is tested, so a path ending in "/" and blanks is left as it is; an
    // empty path becomes "/".
    std::string t = trim(path);
    if (!t.empty() && (t.back() == '/' || t.back() == '\\')) return;
    path = trimRight(path) + "/";
}

std::string getWindowsFolder() {
    std::string folder;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
        folder = x;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        folder = std::string(h) + "/.config";
    } else {
        return {};
    }
    addBackslash(folder);
    folder += "ondara";
    addBackslash(folder);
    return folder;
}

std::string settingsFilePath() { return getWindowsFolder() + "/Ondara.INI"; }

std::string installFolderFromSettings(const std::string& text) {
    std::string first = text.substr(0, 50);
    // The length 5 keeps the NUL in the set; without it the text would end at the tab.
    std::size_t end = first.find_first_of(std::string(" \r\n\t\0", 5));
    std::string folder = end == std::string::npos ? first : first.substr(0, end);
    // An empty text must stay empty, and addBackslash would make it "/".
    if (!folder.empty()) addBackslash(folder);
    return folder;
}

InstallFolderResult leggiCartellaInstallazione(const std::string& settingsPath) {
    InstallFolderResult res;
    int fd = ::open(settingsPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        res.error = std::strerror(errno);
        return res;
    }
    // Up to 50 characters; a shorter file gives what it holds.
    std::string buf(50, '\0');
    std::size_t got = 0;
    while (got < buf.size()) {
        ssize_t r = ::read(fd, buf.data() + got, buf.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            // errno is turned into text before close, which may change it.
            res.error = std::strerror(errno);
            ::close(fd);
            return res;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    buf.resize(got);
    res.folder = installFolderFromSettings(buf);
    return res;
}

InstallFolderResult leggiCartellaInstallazione() { return leggiCartellaInstallazione(settingsFilePath()); }

bool folderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace ondara
