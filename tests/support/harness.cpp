/*
 * Sets up a throwaway install with its settings file and archives, and drives a program's windows
 * in-process as a user would. TempInstall points XDG_CONFIG_HOME at its own folder, so it must be
 * made before the program starts and outlive it. The driver looks up a window in the program's
 * registry, then a control inside it by object name, and passes clicks, keys and text to what it
 * finds. A failed lookup is recorded as a test failure and yields null, which the callers then
 * skip. Closed windows and queued calls need runPending() or settle() before a test can see their
 * effect.
 */
#include "support/harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextEdit>
#include <QPlainTextEdit>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "ui_common/menu_label.h"

namespace ondara::testing {

// The old setting is saved before it is replaced. hadConfig_ is kept apart from the value because
// an unset variable and an empty one both read as empty. The folders come before writeSettings(),
// which cannot create its file without them.
TempInstall::TempInstall() {
    hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    QDir d(dir_.path());
    d.mkpath(QStringLiteral("config/ondara"));
    d.mkpath(QStringLiteral("install/ondatempo"));
    d.mkpath(QStringLiteral("install/ondadist"));
    d.mkpath(QStringLiteral("install/reale"));
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    writeSettings(padText(installFolder(), 50));
}

// A variable that was unset before is removed again, not set to an empty string.
TempInstall::~TempInstall() {
    if (hadConfig_)
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

std::string TempInstall::root() const { return dir_.path().toStdString(); }
std::string TempInstall::installFolder() const { return root() + "/install/"; }
std::string TempInstall::dataFolder(const handicap::Profile& p) const { return installFolder() + p.dataFolderName + "/"; }
std::string TempInstall::configFolder() const { return root() + "/config/ondara/"; }

// Writes the bytes as given, with no line end added, so a test can store malformed settings. A
// failed open ends this function and marks the test as failed, but the caller goes on.
void TempInstall::writeSettings(const std::string& text) {
    QFile f(QString::fromStdString(configFolder() + "Ondara.INI"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

void TempInstall::removeSettings() { QFile::remove(QString::fromStdString(configFolder() + "Ondara.INI")); }

// A name starting with "/" is used as it stands, and others go into the profile's data folder. The
// check for an empty name comes first because it guards name[0].
std::string TempInstall::pathOf(const std::string& name, const handicap::Profile& p) const {
    return !name.empty() && name[0] == '/' ? name : dataFolder(p) + name;
}

std::string TempInstall::writeArchive(const std::string& name, const EventHeader& header,
                                      const std::vector<BoatRec>& boats, BoatCut cut, bool withMarker) const {
    // The cut also picks the folder: Cut6 archives go to the time-on-time program, others to
    // time-on-distance.
    const handicap::Profile& p =
        cut == BoatCut::Cut6 ? handicap::Profile::timeOnTime() : handicap::Profile::timeOnDistance();
    std::string path = pathOf(name, p);
    // Removing an older file first keeps its extra records from surviving behind a shorter new
    // archive.
    QFile::remove(QString::fromStdString(path));
    RecordFile f;
    EXPECT_TRUE(f.open(path, RecordLength));
    EXPECT_TRUE(f.write(1, header.encode()));
    // The header is record 1, so boats start at 2. After the loop n is the next free record: with
    // two boats they take 2 and 3 and the marker goes to 4.
    int n = 2;
    for (const auto& b : boats) EXPECT_TRUE(f.write(n++, b.encode(cut)));
    if (withMarker) {
        // The marker is a copy of the last boat with sail and rating replaced, so its other fields
        // still hold that boat's data. Without boats it starts from a blank record.
        BoatRec m = boats.empty() ? BoatRec(cut) : boats.back();
        m.sailNumber = EndMarkerSail;
        m.rating = "999";
        EXPECT_TRUE(f.write(n, m.encode(cut)));
    }
    return path;
}

// Yacht name and rating are padded to widths that depend on the cut, so the same cut must be used
// when the record is written or read back. raw is encoded last, from the finished fields.
BoatRec makeBoat(const std::string& nation, const std::string& sail, const std::string& name,
                 const std::string& rating, BoatCut cut) {
    BoatRec b(cut);
    b.nation = padText(nation, 3);
    b.sailNumber = padText(sail, 6);
    b.yachtName = padText(name, boatLayout(cut).yachtWidth);
    b.rating = padText(rating, boatLayout(cut).ratingWidth);
    b.raw = b.encode(cut);
    return b;
}

EventHeader makeHeader(const std::string& name, int racesRun) {
    EventHeader h;
    h.eventName = padText(name, 30);
    h.scoringSystem = 1;
    h.groupPointsSource = 2;
    h.penaltyMode = "2";
    h.racesRun = static_cast<std::int16_t>(racesRun);
    h.raw = h.encode();
    return h;
}

// A file that cannot be opened and a record that cannot be read both give an empty string.
std::string readRecord(const std::string& path, int n, int recordLength) {
    RecordFile f;
    std::string raw;
    if (!f.open(path, recordLength) || !f.read(n, raw)) return {};
    return raw;
}

BoatRec readBoatAt(const std::string& path, int n, BoatCut cut) { return BoatRec::decode(readRecord(path, n), cut); }
EventHeader readHeaderAt(const std::string& path) { return EventHeader::decode(readRecord(path, 1)); }

// 0 stands for an empty file as well as for one that cannot be opened.
std::int64_t recordCountOf(const std::string& path, int recordLength) {
    RecordFile f;
    return f.open(path, recordLength) ? f.recordCount() : 0;
}

QByteArray fileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- ProgramDriver ---------------------------------------------------------

QWidget* ProgramDriver::window(const QString& name) const { return registry().find(name); }

QObject* ProgramDriver::control(const QString& windowName, const QString& controlName) const {
    QWidget* w = window(windowName);
    if (!w) {
        ADD_FAILURE() << "window not open: " << windowName.toStdString();
        return nullptr;
    }
    // Searches nested children too, and as QObject, so that menu actions are found along with
    // widgets.
    QObject* c = w->findChild<QObject*>(controlName);
    if (!c) ADD_FAILURE() << "no control " << controlName.toStdString() << " in " << windowName.toStdString();
    return c;
}

// Tries the kinds in turn. click() on a disabled button does nothing, so without the check a test
// would carry on as if the click had worked.
void ProgramDriver::click(const QString& windowName, const QString& controlName) {
    QObject* c = control(windowName, controlName);
    if (!c) return;
    if (auto* l = qobject_cast<ui::MenuLabel*>(c)) {
        l->click();
    } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        ASSERT_TRUE(b->isEnabled()) << controlName.toStdString() << " is disabled";
        b->click();
    } else if (auto* a = qobject_cast<QAction*>(c)) {
        ASSERT_TRUE(a->isEnabled()) << controlName.toStdString() << " is disabled";
        a->trigger();
    } else {
        ADD_FAILURE() << controlName.toStdString() << " cannot be clicked";
    }
}

namespace {
// Focus changes reach the widgets (focus-in and focus-out) only in the
// active window.
QWidget* focusInto(QObject* c) {
    // A null object gives null here, so a control that was not found, already reported, ends the
    // call quietly. If the window does not become active in time, the failure is recorded and the
    // focus is still set.
    auto* w = qobject_cast<QWidget*>(c);
    if (!w) return nullptr;
    QWidget* top = w->window();
    if (!top->isActiveWindow()) {
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top)) ADD_FAILURE() << "window not active: " << top->objectName().toStdString();
    }
    w->setFocus(Qt::OtherFocusReason);
    return w;
}
}  // namespace

void ProgramDriver::type(const QString& windowName, const QString& controlName, const QString& text) {
    if (QWidget* w = focusInto(control(windowName, controlName))) QTest::keyClicks(w, text);
}

void ProgramDriver::focus(const QString& windowName, const QString& controlName) {
    focusInto(control(windowName, controlName));
}

void ProgramDriver::press(const QString& windowName, const QString& controlName, Qt::Key key,
                            Qt::KeyboardModifiers modifiers) {
    if (QWidget* w = focusInto(control(windowName, controlName))) QTest::keyClick(w, key, modifiers);
}

void ProgramDriver::hover(const QString& windowName, const QString& controlName, std::optional<QPoint> point) {
    QWidget* w = controlName.isEmpty() ? window(windowName) : qobject_cast<QWidget*>(control(windowName, controlName));
    if (!w) {
        ADD_FAILURE() << "nothing to hover: " << windowName.toStdString() << " " << controlName.toStdString();
        return;
    }
    // Without a point the centre is used: in a control 200 wide and 20 high that is (100, 10).
    const QPointF at = point ? QPointF(*point) : QPointF(w->width() / 2.0, w->height() / 2.0);
    // The event goes straight to the widget and is handled before the call returns. The real
    // pointer does not move, and no enter or leave event is sent.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void ProgramDriver::setText(const QString& windowName, const QString& controlName, const QString& text) {
    QObject* c = control(windowName, controlName);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        // As a paste over the whole text: the box sees a user edit.
        e->selectAll();
        // insert() replaces the selection and counts as an edit, so textEdited is emitted.
        // QLineEdit::setText() would not emit it.
        e->insert(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(c))
        t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(c))
        p->setPlainText(text);
    else
        ADD_FAILURE() << controlName.toStdString() << " holds no text";
}

// QWidget comes last because the boxes, labels and buttons are widgets too and would otherwise
// give their window title.
QString ProgramDriver::text(const QString& windowName, const QString& controlName) const {
    QObject* c = control(windowName, controlName);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* t = qobject_cast<QTextEdit*>(c)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return p->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* a = qobject_cast<QAction*>(c)) return a->text();
    if (auto* w = qobject_cast<QWidget*>(c)) return w->windowTitle();
    return {};
}

// Outside an event loop a plain sendPostedEvents() leaves deferred deletions waiting, so they are
// asked for by type.
void ProgramDriver::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void ProgramDriver::runPending() {
    // The queued calls go first, since they may close windows whose deletion settle() then
    // delivers.
    QCoreApplication::sendPostedEvents();
    settle();
}

}  // namespace ondara::testing

namespace ondara::testing {

// Shows the window, so that its final width is measured. Three font heights are reserved for the
// buttons: a caption 120 wide in a font 16 high needs 120 + 48 = 168.
bool captionFits(QWidget* w) {
    w->show();
    QApplication::processEvents();
    QFont f = w->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    return w->width() >= fm.horizontalAdvance(w->windowTitle()) + 3 * fm.height();
}

// The style works out the contents inside the frame, and the text margins and 4 more pixels are
// taken off: contents 100 wide without margins leave 96.
int textRoomOf(const QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    return contents.width() - box->textMargins().left() - box->textMargins().right() - 4;
}

}  // namespace ondara::testing
