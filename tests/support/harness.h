// The one way window tests are written.
//
//   TempInstall inst;                         // temp install folder + settings file
//   inst.writeArchive("BARCHE2.CHS", header, {boat1, boat2});  // optional fixture
//   HandicapProgram prog(inst);               // ondatempo (or Profile::timeOnDistance())
//   ASSERT_TRUE(prog.start());                // runs the start-up, shows Form1
//   prog.click("Form1", "Label4");            // labels, buttons, actions by object name
//   prog.type("Form3", "TXTNAZIONE", "ita");  // real key events into a text box
//   prog.press("Form19", "TEXT1(1)", Qt::Key_Return);  // one key
//   prog.platform.lastMessage();              // what the message boxes said
//
// Windows are found by name through the program's registry, controls by
// object name inside them. Each test runs headless (offscreen platform).
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/record_file.h"
#include "archive/records.h"
#include "handicap/handicap_app.h"
#include "support/scripted_platform.h"

namespace ondara::testing {

// A temporary install folder with ondatempo/, ondadist/ and reale/ data folders and
// the settings file pointing at it (XDG_CONFIG_HOME is set to a temp folder).
class TempInstall {
public:
    TempInstall();
    ~TempInstall();
    std::string root() const;          // temp folder
    std::string installFolder() const; // ends with "/"
    std::string dataFolder(const handicap::Profile& p = handicap::Profile::timeOnTime()) const;
    std::string configFolder() const;  // the settings file's folder, ends with "/"
    void writeSettings(const std::string& text);  // raw bytes of Ondara.INI
    void removeSettings();

    // Writes an archive into the data folder (or at an absolute path):
    // header, boats from record 2, then the EndMarker unless withMarker is false.
    std::string writeArchive(const std::string& name, const EventHeader& header, const std::vector<BoatRec>& boats,
                             BoatCut cut = BoatCut::Cut6, bool withMarker = true) const;
    std::string pathOf(const std::string& name, const handicap::Profile& p = handicap::Profile::timeOnTime()) const;

private:
    QTemporaryDir dir_;
    QByteArray oldConfig_;
    bool hadConfig_ = false;
};

// A boat record with the given key and name; other fields blank or zero.
BoatRec makeBoat(const std::string& nation, const std::string& sail, const std::string& name,
                 const std::string& rating = "1.000", BoatCut cut = BoatCut::Cut6);
// An event header with a name and default scoring.
EventHeader makeHeader(const std::string& name = "REGATA DI PROVA", int racesRun = 0);

// Reads record n of a file (empty when missing) and decodes helpers.
std::string readRecord(const std::string& path, int n, int recordLength = RecordLength);
BoatRec readBoatAt(const std::string& path, int n, BoatCut cut = BoatCut::Cut6);
EventHeader readHeaderAt(const std::string& path);
std::int64_t recordCountOf(const std::string& path, int recordLength = RecordLength);
QByteArray fileBytes(const std::string& path);

// The width a box has for its text, inside its frame, margins and cursor.
int textRoomOf(const QLineEdit* box);
// True when a shown window is wide enough for its caption in a bold title
// font with room for the title bar's buttons.
bool captionFits(QWidget* window);

// Drives any program's windows in-process: windows by name through the
// program's registry, controls by object name. A program's driver derives
// from it and supplies the registry.
class ProgramDriver {
public:
    virtual ~ProgramDriver() = default;
    virtual ui::WindowRegistry& registry() const = 0;

    QWidget* window(const QString& name) const;
    QObject* control(const QString& windowName, const QString& controlName) const;
    template <class T>
    T* control(const QString& windowName, const QString& controlName) const {
        return qobject_cast<T*>(control(windowName, controlName));
    }
    // Clicks a menu label, button or option, or triggers an action.
    void click(const QString& windowName, const QString& controlName);
    // Gives the box the focus and types the text as key presses. The
    // window is made active first, so the boxes see focus-in and focus-out.
    void type(const QString& windowName, const QString& controlName, const QString& text);
    // Moves the mouse over a control (or over the window itself when
    // controlName is empty), at a point of it (default its centre), as hover
    // effects see it.
    void hover(const QString& windowName, const QString& controlName, std::optional<QPoint> at = std::nullopt);
    // Gives the box the focus without typing (a click into it); the box
    // that had it loses it.
    void focus(const QString& windowName, const QString& controlName);
    // Gives the box the focus and presses one key (Enter, Esc, arrows,
    // Backspace, Ctrl+V...).
    void press(const QString& windowName, const QString& controlName, Qt::Key key,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Replaces the box's text at once, as a paste over the whole text would
    // (a user edit: the box's edit checks run).
    void setText(const QString& windowName, const QString& controlName, const QString& text);
    QString text(const QString& windowName, const QString& controlName) const;
    // Delivers pending deferred deletions, so closed windows are gone.
    static void settle();
    // Runs the calls that handlers queued for after their return (a window
    // closed at the end of a run), then settle().
    static void runPending();

    ScriptedPlatform platform;
};

// The driver of a program whose application object App is made with the
// driver's platform (and args): its registry, app(), state(), start(). The
// object goes first at the end, then what its closed windows left behind.
template <class App>
class AppDriver : public ProgramDriver {
public:
    template <class... Args>
    explicit AppDriver(Args&&... args) : app_(std::make_unique<App>(platform, std::forward<Args>(args)...)) {}
    ~AppDriver() override {
        app_.reset();
        settle();
    }

    bool start() { return app_->start(); }
    App& app() { return *app_; }
    auto& state() { return app_->state(); }
    ui::WindowRegistry& registry() const override { return app_->windows(); }

private:
    std::unique_ptr<App> app_;
};

// Runs a handicap scorer in-process against a TempInstall.
class HandicapProgram : public AppDriver<handicap::HandicapApp> {
public:
    explicit HandicapProgram(TempInstall& install,
                             const handicap::Profile& profile = handicap::Profile::timeOnTime())
        : AppDriver(profile), install_(install) {}

private:
    TempInstall& install_;
};

}  // namespace ondara::testing
