// The platform layer: what the programs need of the desktop (message
// boxes, file and font dialogs, the printer, the clock, the system folder,
// starting a program). Qt implements it; tests use scripted fakes.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace ondara::platform {

enum class Buttons { Ok, YesNo, OkCancel };
enum class Icon { None, Question, Warning, Information, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer defaultButton = Answer::Ok;
    QString title;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;  // "text|pattern|" pairs, as "Tutti i file(*.CHS)|*.CHS|"
    QString startFolder;
    QString proposedName;
    QString defaultExtension;  // without the dot
    bool mustExist = false;
    bool confirmOverwrite = false;
};

struct FontChoice {
    QString name;
    double size = 11;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

// The printer as a raw device. Positions are in points (1/72 inch) from the
// top-left corner of the printable area.
class Printer {
public:
    virtual ~Printer() = default;
    // Starts a job; false when no job can be started (errorText says why).
    virtual bool beginJob(const QString& documentName, QString* errorText) = 0;
    virtual void setFont(const QString& name, double size, bool bold, bool italic) = 0;
    virtual double averageCharWidth() const = 0;
    // Width of text in the current font; by default the average width per
    // character.
    virtual double textWidth(const QString& text) const { return averageCharWidth() * text.size(); }
    virtual double lineHeight() const = 0;
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void newPage() = 0;
    // Ends the job; the printer then prints it.
    virtual void endJob() = 0;
    // Drops the job: nothing of it is printed.
    virtual void abortJob() = 0;
    // While held, what ended jobs have to say (where a PDF went) is kept
    // and said once, in one box, at the release.
    virtual void holdNotices() {}
    virtual void releaseNotices() {}
};

// Holds the printer's notices for a run of several jobs.
class PrintNoticeBatch {
public:
    explicit PrintNoticeBatch(Printer& printer) : printer_(printer) { printer_.holdNotices(); }
    ~PrintNoticeBatch() { printer_.releaseNotices(); }
    PrintNoticeBatch(const PrintNoticeBatch&) = delete;
    PrintNoticeBatch& operator=(const PrintNoticeBatch&) = delete;

private:
    Printer& printer_;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    virtual std::optional<QString> fileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<FontChoice> fontDialog(const QString& title, const FontChoice& initial) = 0;
    virtual Printer& printer() = 0;
    virtual const Clock& clock() const = 0;
    // Starts a program with its folder as the current folder, without waiting.
    virtual bool startProgram(const QString& program, const QString& workingFolder) = 0;
    virtual void setBusy(bool busy) = 0;

    // Shorthand for an OK-only box.
    void inform(const QString& text, Icon icon = Icon::None, const QString& title = QString()) {
        message({text, Buttons::Ok, icon, Answer::Ok, title});
    }
    Answer ask(const QString& text, Buttons buttons, Icon icon, Answer defaultButton,
               const QString& title = QString()) {
        return message({text, buttons, icon, defaultButton, title});
    }

    // Told after every file-error box (ui::showFileError), so a run that
    // chains several reports can stop at the failing one.
    std::function<void()> fileErrorShown;
};

}  // namespace ondara::platform
