// What the scorers' application objects share (ondatempo, ondadist,
// reale): the start-up from the settings file, the open archive of the run
// with its record access and the one file-error box, the archive gate, the
// help viewer, the banners, opening another archive, the exit. Each
// program derives its application object, state and window base from these.
#pragma once

#include <QObject>
#include <string>

#include "archive/archive_kind.h"
#include "archive/boat_append.h"
#include "archive/record_file.h"
#include "platform/platform.h"
#include "ui_common/first_key.h"
#include "ui_common/program_base.h"
#include "ui_common/window_registry.h"

namespace ondara::ui {

// The program-wide state every scorer has; each program's state derives
// from it and adds its record buffers and modes.
struct ScorerState {
    std::string InstallFolder;
    std::string DataFolder;   // ends with "/"
    QString ArchiveName;      // as shown in captions
    RecordFile archive;       // channel 1, open for the whole run

    int RecPos = 1;
    std::string HelpFile;

    // PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic.
    platform::FontChoice PrintFont{QStringLiteral("TIMES NEW ROMAN"), 11, false, false};

    // The boat entry's key table (slots 1..200, 9 characters each).
    int AddMode = 0;  // 1: the boat entry opens in add mode, 0: create mode
    SailKeyTable SailKeys{};
    int KeyCount = 0;

    // Armed (0) at a window's load and when a box loses the focus.
    ui::FirstKeyFlag FirstKey;

    // The file dialogs' start folder, CMD1's title, the names chosen last.
    std::string dialogFolder;
    QString cmd1Title;
    QString openName;
    QString copyName;
};

// What differs between the scorers for the shared part.
struct ScorerSetup {
    std::string dataFolderName;  // "ondatempo", "reale"
    std::string defaultArchive;  // "BARCHE2.CHS", "DERIVE.RAC"
    const ArchiveKind* kind = nullptr;
    // HelpFile is 12 characters blank-padded, or of any length.
    bool helpFilePadded = true;
    QString openTitle;      // CMD1's first title
    QString copyProposal;   // the copy dialog's first proposal
    QString helpCaption = QStringLiteral("GUIDA");
    QString helpPrintBanner;  // Form20
    QString sortBanner;       // Form16
    QString workBanner = QStringLiteral("ELABORAZIONE IN CORSO ATTENDERE....");  // Form12
};

class ScorerApp;

// Base of a scorer's windows.
class ScorerWindow : public Window {
    Q_OBJECT
public:
    ScorerWindow(ScorerApp& app, const QString& objectName);
    ScorerApp& scorer() const { return scorer_; }
    // Called on the open windows when another archive has been opened.
    virtual void archiveChanged() {}

private:
    ScorerApp& scorer_;
};

class ScorerApp : public ProgramBase {
    Q_OBJECT
public:
    ScorerApp(platform::Platform& platform, ScorerSetup setup);

    // Start-up: settings file, data folder, default archive, state; shows
    // Form1. False (after a message) when the program cannot start.
    bool start() override;
    QString pdfFolder() override;

    virtual ScorerState& scorerState() = 0;
    const ScorerSetup& setup() const { return setup_; }
    const ArchiveKind& kind() const { return *setup_.kind; }
    // Shows a window by name; a window this version lacks gets a message.
    QWidget* showWindow(const QString& name);

    // The archive gate: reads record 1 into the program's header buffer;
    // when the archive holds no record 1 it shows message and returns false
    // (a read error shows the file error instead).
    bool verificaArchivio(const QString& message);
    // A gated menu entry: the gate, then the window.
    void showAfterGate(const QString& message, const QString& window) {
        if (verificaArchivio(message)) showWindow(window);
    }

    // Record access on channel 1. False when the record is not there (the
    // end-of-file condition, silent) or on a file-system error, which is
    // shown naming the file. raw is changed only by a complete read.
    bool readRecord(int n, std::string& raw);
    bool writeRecord(int n, const std::string& raw);
    // The file error of the open archive, with its last reason.
    void archiveError();

    // One box naming the file for a file-system error.
    void fileError(const std::string& path, const std::string& reason);

    // Sets HelpFile and opens the help viewer.
    void mostraGuida(const std::string& helpFile);

    // Opens path as the archive of the run; the old one stays open when it
    // cannot be opened.
    bool openArchive(const std::string& path, const QString& shownName);
    QString archiveCaption(const QString& prefix);

protected:
    // The channels close after the windows.
    void aboutToExit() override;
    // Record 1 as the gate read it, into the program's header buffer.
    virtual void takeHeader(const std::string& raw) = 0;
    // The windows every scorer has: Form15 (help viewer), Form16 (sort
    // banner) and Form12 (work banner).
    void registerCommonWindows();

private:
    ScorerSetup setup_;
};

}  // namespace ondara::ui
