// The application object of reale: owns the program-wide state, the open
// real-time archive and the windows.
#pragma once

#include "realtime/real_state.h"
#include "ui_common/file_menu.h"
#include "ui_common/scorer_app.h"

namespace ondara::realtime {

class RealApp;

// Base of reale's windows.
class RealWindow : public ui::ScorerWindow {
    Q_OBJECT
public:
    RealWindow(RealApp& app, const QString& objectName);
    RealApp& app() const { return app_; }

private:
    RealApp& app_;
};

class RealApp : public ui::ScorerApp {
    Q_OBJECT
public:
    explicit RealApp(platform::Platform& platform);
    ~RealApp() override;

    RealState& state() { return state_; }
    ui::ScorerState& scorerState() override { return state_; }

    // Record access on channel 1: false when the record is not there
    // (silent) or on a file error, which is shown naming the file.
    bool readHeader(RealEventHeader& out);
    bool writeHeader(const RealEventHeader& h);
    bool readBoat(int n, RealBoatRec& out);
    bool writeBoat(int n, const RealBoatRec& b);

    // The dialogs of the File menu.
    static const ui::FileMenuTexts& fileMenu();

protected:
    void takeHeader(const std::string& raw) override;

private:
    void registerWindows();

    RealState state_;
};

// The gates' messages.
inline QString emptyBoats() { return QStringLiteral("L' archivio barche e' vuoto"); }
inline QString emptyDinghies() { return QStringLiteral("L' archivio derive e' vuoto"); }
// An archive whose records 2 to 200 hold no end marker.
inline QString damagedArchive() { return QStringLiteral("ARCHIVIO ROVINATO"); }

}  // namespace ondara::realtime
