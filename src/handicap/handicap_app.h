// The application object of a handicap scorer: owns the program-wide
// state, the open archive and the windows. Start-up, exit, the gate, the
// file-error box, the help viewer and opening an archive are the scorers'
// common ones (ui::ScorerApp).
#pragma once

#include <QObject>
#include <memory>

#include "handicap/profile.h"
#include "handicap/state.h"
#include "platform/platform.h"
#include "ui_common/scorer_app.h"
#include "ui_common/window_registry.h"

namespace ondara::handicap {

class HandicapApp;
class WebExportChain;

// Base of the scorer's windows; archiveChanged() is called on the open
// windows when another archive has been opened.
class HandicapWindow : public ui::ScorerWindow {
    Q_OBJECT
public:
    HandicapWindow(HandicapApp& app, const QString& objectName);
    HandicapApp& app() const { return app_; }

private:
    HandicapApp& app_;
};

class HandicapApp : public ui::ScorerApp {
    Q_OBJECT
public:
    HandicapApp(platform::Platform& platform, const Profile& profile);
    ~HandicapApp() override;

    HandicapState& state() { return state_; }
    ui::ScorerState& scorerState() override { return state_; }
    const Profile& profile() const { return profile_; }
    // The web export chain; state().FileWebSeguente is its next step.
    WebExportChain& webChain() { return *webChain_; }

    // Record access on channel 1. False when the record is not there (the
    // end-of-file condition, silent) or on a file-system error, which is
    // shown naming the file. out is changed only by a complete read.
    bool readHeader(EventHeader& out);
    bool writeHeader(const EventHeader& h);
    bool readBoat(int n, BoatRec& out);
    bool writeBoat(int n, const BoatRec& b);

    QString archiveCaption(const QString& prefix) const { return prefix + state_.ArchiveName; }

protected:
    void takeHeader(const std::string& raw) override;

private:
    void registerWindows();

    const Profile& profile_;
    HandicapState state_;
    std::unique_ptr<WebExportChain> webChain_;
};

}  // namespace ondara::handicap
