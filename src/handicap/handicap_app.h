// The application object of a handicap scorer: owns the program-wide
// state, the open archive and the windows.
#pragma once

#include <QObject>
#include <memory>

#include "handicap/profile.h"
#include "handicap/state.h"
#include "platform/platform.h"
#include "ui_common/window_registry.h"

namespace ondara::handicap {

class HandicapApp;
class WebExportChain;

// Base of the scorer's windows.
class HandicapWindow : public ui::Window {
    Q_OBJECT
public:
    HandicapWindow(HandicapApp& app, const QString& objectName);
    HandicapApp& app() const { return app_; }
    // Called on the open windows when another archive has been opened.
    virtual void archiveChanged() {}

private:
    HandicapApp& app_;
};

class HandicapApp : public QObject {
    Q_OBJECT
public:
    HandicapApp(platform::Platform& platform, const Profile& profile);
    ~HandicapApp() override;

    // Start-up: settings file, data folder, default archive, state; shows
    // Form1. False (after a message) when the program cannot start.
    bool start();
    bool hasExited() const { return exited_; }
    int exitCode() const { return exitCode_; }
    // Closes the channels and every window; ends the program.
    void exit(int code = 0);

    HandicapState& state() { return state_; }
    const Profile& profile() const { return profile_; }
    platform::Platform& platform() { return platform_; }
    ui::WindowRegistry& windows() { return windows_; }
    // Shows a window by name; a window this version lacks gets a message.
    QWidget* showWindow(const QString& name);
    // The web export chain; state().FileWebSeguente is its next step.
    WebExportChain& webChain() { return *webChain_; }

    // The archive gate: reads record 1 into HeaderBuffer; when the archive
    // holds no record 1 it shows message and returns false (a read error
    // shows the file error instead).
    bool verificaArchivio(const QString& message);

    // Record access on channel 1. False when the record is not there (the
    // end-of-file condition, silent) or on a file-system error, which is
    // shown naming the file. out is changed only by a complete read.
    bool readHeader(EventHeader& out);
    bool writeHeader(const EventHeader& h);
    bool readBoat(int n, BoatRec& out);
    bool writeBoat(int n, const BoatRec& b);

    // One box naming the file for a file-system error.
    void fileError(const std::string& path, const std::string& reason);

    // Sets HelpFile and opens the help viewer.
    void mostraGuida(const std::string& helpFile);

    // Opens path as the archive of the run; the old one stays open when it
    // cannot be opened.
    bool openArchive(const std::string& path, const QString& shownName);
    QString archiveCaption(const QString& prefix) const;

signals:
    void exited(int code);

private:
    void registerWindows();

    platform::Platform& platform_;
    const Profile& profile_;
    HandicapState state_;
    ui::WindowRegistry windows_;
    std::unique_ptr<WebExportChain> webChain_;
    bool exiting_ = false;
    bool exited_ = false;
    int exitCode_ = 0;
};

}  // namespace ondara::handicap
