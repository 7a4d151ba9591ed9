// The help viewer Form15, shared by every program of the suite: shows the
// help text named by the program's HelpFile and prints it.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui_common/window_registry.h"

namespace ondara::ui {

// The file name a HelpFile value stands for: a blank-padded HelpFile is
// cut to its 12 characters and opened without its trailing blanks.
std::string helpFileName(const std::string& helpFile, bool padded);

struct HelpText {
    enum class Status { Ok, Missing, Unreadable, Empty };
    Status status = Status::Missing;
    std::string path;
    std::string text;  // Windows-1252 bytes, without the final line break
};

// Reads the whole file, dropping only a final line break (CR LF, LF or
// CR). A text that is then empty counts as empty.
HelpText loadHelpText(const std::string& path);
// The lines of a text, broken at CR LF, LF or CR.
std::vector<std::string> helpLines(const std::string& text);
// The message for a help text that cannot be shown; names the file.
QString helpTextProblem(const HelpText& t);
// The text as a box shows it: Windows-1252 converted, lines broken at "\n".
QString helpTextForBox(const HelpText& t);

struct HelpViewerSetup {
    platform::Platform* platform = nullptr;
    // Folder of the help texts, ending with "/"; empty for the current folder.
    std::string folder;
    // The program-wide HelpFile, read each time the viewer is shown.
    std::function<std::string()> helpFile;
    bool helpFilePadded = true;
    // The program-wide print font, read when printing.
    std::function<platform::FontChoice()> printFont;
    QString caption = QStringLiteral("GUIDA");
    QString printBannerCaption;  // Form20
};

class Form15 : public Window {
    Q_OBJECT
public:
    explicit Form15(HelpViewerSetup setup);

    // Loads the text HelpFile names now; a text that cannot be shown gives
    // its message and closes the viewer.
    void onShown() override;

    void OK153_Click();
    // Prints the text shown, whatever HelpFile names meanwhile.
    void STAMPA_Click();

    // What the viewer shows (the text printing prints).
    const HelpText& shown() const { return shown_; }

private:
    HelpViewerSetup setup_;
    QPlainTextEdit* box_ = nullptr;
    HelpText shown_;
};

}  // namespace ondara::ui
