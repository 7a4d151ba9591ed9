// The settings file and the path helpers shared by the programs.
#pragma once

#include <optional>
#include <string>

namespace ondara {

// The text up to its first NUL character.
std::string cutAtNul(const std::string& s);
// Ends the path with a separator unless it already ends (blanks aside)
// in "/" or "\"; trailing blanks are dropped when one is added.
void addBackslash(std::string& path);

// The per-user configuration folder that stands in for the system folder:
// $XDG_CONFIG_HOME/ondara/ (default ~/.config/ondara/), ending with "/";
// empty when neither variable tells it.
std::string getWindowsFolder();

// The settings file's path: the system folder followed by "/Ondara.INI".
std::string settingsFilePath();

struct InstallFolderResult {
    std::optional<std::string> folder;  // ends with "/" (or empty text)
    std::string error;                  // system reason when not read
};

// Reads up to the first 50 characters of the settings file; the install
// folder is the text before the first blank, line break, tab or NUL,
// passed through addBackslash when not empty.
InstallFolderResult leggiCartellaInstallazione(const std::string& settingsPath);
InstallFolderResult leggiCartellaInstallazione();

// The install folder from the first 50 characters of a settings text.
std::string installFolderFromSettings(const std::string& text);

bool folderExists(const std::string& path);

}  // namespace ondara
