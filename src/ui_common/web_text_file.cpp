/*
 * Writes a report's finished lines to a file through a device that ReportPage owns. begin() must
 * open the file first, since lines that end while it is closed are dropped; close() ends the last
 * line, flushes and reports a failure. The destructor does the same silently.
 */
#include "ui_common/web_text_file.h"

#include <cerrno>
#include <cstring>

#include "ui_common/file_error.h"

namespace ondara::ui {

namespace {

class TextFileDevice : public CharacterDevice {
public:
    bool open(const std::string& path) {
        // Cleared so that begin() does not report the reason of an earlier, unrelated error.
        errno = 0;
        out_.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
        return out_.is_open();
    }
    bool isOpen() const { return out_.is_open(); }
    bool close() {
        if (!out_.is_open()) return true;
        errno = 0;
        out_.flush();
        // The flush forces buffered bytes out, so a write that fails late, on a full disk for
        // instance, still shows in the result.
        bool ok = out_.good();
        out_.close();
        return ok && !out_.fail();
    }

protected:
    void lineEnded(const std::string& line) override {
        if (!out_.is_open()) return;
        out_.write(line.data(), static_cast<std::streamsize>(line.size()));
        out_.write("\r\n", 2);
    }

private:
    std::ofstream out_;
};

std::string joinPath(const std::string& folder, const std::string& name) {
    // "out" and "a.txt" give "out/a.txt", as "out/" does; an empty folder leaves the bare name.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace

WebTextFile::WebTextFile(platform::Platform& platform, std::string name, std::string folder)
    : ReportPage(std::make_unique<TextFileDevice>(), &platform.clock()),
      platform_(platform),
      path_(joinPath(folder, name)) {}

WebTextFile::~WebTextFile() {
    if (lineOpen()) endLine();
    static_cast<TextFileDevice&>(device()).close();
}

bool WebTextFile::begin() {
    auto& dev = static_cast<TextFileDevice&>(device());
    // A second call keeps the open file; opening again would empty it.
    if (dev.isOpen()) return true;
    if (dev.open(path_)) return true;
    fileError(errno ? std::strerror(errno) : std::string());
    return false;
}

bool WebTextFile::close() {
    auto& dev = static_cast<TextFileDevice&>(device());
    if (!dev.isOpen()) return true;
    // A line still open is the file's last line.
    if (lineOpen()) endLine();
    if (dev.close()) return true;
    fileError(errno ? std::strerror(errno) : std::string());
    return false;
}

bool WebTextFile::active() const { return static_cast<const TextFileDevice&>(device()).isOpen(); }

void WebTextFile::fileError(const std::string& reason) { showFileError(platform_, path_, reason); }

}  // namespace ondara::ui
