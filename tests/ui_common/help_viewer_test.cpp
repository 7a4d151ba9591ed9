// The help viewer: loading a help text, reuse of an open viewer.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

#include "support/harness.h"
#include "ui_common/help_viewer.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Opened without the Text flag, so Qt translates no line breaks and the CR and LF bytes under test
// reach the disk as given. A failed assertion here ends only this helper, not the calling test.
void writeFile(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The captions of the print banners shown meanwhile.
class BannerSpy : public QObject {
public:
    // A filter on the application sees the events of all widgets, so the banner is found without a
    // pointer to it. The spy must exist before the click that prints.
    BannerSpy() { qApp->installEventFilter(this); }
    ~BannerSpy() override { qApp->removeEventFilter(this); }
    QStringList captions;

protected:
    // Notes the caption at the moment of showing, because the banner is gone again when the print
    // is over. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == "Form20")
            captions << static_cast<QWidget*>(o)->windowTitle();
        return false;
    }
};

// Settles first, so that the lookup sees the state after the last click has taken full effect.
bool viewerOpen(HandicapProgram& prog) {
    HandicapProgram::settle();
    return prog.window("Form15") != nullptr;
}

}  // namespace

// CR LF, LF and CR each count as one break, and just one is taken off the end: "UNO" with three CR
// LF keeps two of them and gives the lines "UNO", "" and "". A file holding one break has nothing
// left and counts as empty.
TEST(HelpText, LoadDropsOnlyTheFinalLineBreak) {
    using S = ui::HelpText::Status;
    struct Case {
        const char* what;
        // Keeps a missing file apart from an existing one of zero bytes, as the two give different
        // statuses.
        std::optional<std::string> bytes;  // nullopt: no file
        S status;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"final CR LF", std::string("RIGA UNO\r\nRIGA DUE\r\n"), S::Ok, "RIGA UNO\r\nRIGA DUE", {"RIGA UNO", "RIGA DUE"}},
        {"no final break", std::string("RIGA UNO\r\nRIGA DUE"), S::Ok, "RIGA UNO\r\nRIGA DUE", {"RIGA UNO", "RIGA DUE"}},
        {"LF only", std::string("UNO\nDUE\n"), S::Ok, "UNO\nDUE", {"UNO", "DUE"}},
        {"CR only", std::string("UNO\rDUE\r"), S::Ok, "UNO\rDUE", {"UNO", "DUE"}},
        {"empty lines inside and one final break kept", std::string("UNO\r\n\r\n\r\n"), S::Ok, "UNO\r\n\r\n",
         {"UNO", "", ""}},
        {"one character", std::string("X"), S::Ok, "X", {"X"}},
        {"missing", std::nullopt, S::Missing, "", {}},
        {"empty", std::string(), S::Empty, "", {}},
        {"a line break only", std::string("\r\n"), S::Empty, "", {}},
    };
    for (const Case& c : cases) {
        // A new folder per case; otherwise the "missing" case would find the file of the case
        // before it.
        TempInstall inst;
        const std::string path = inst.root() + "/GUIDA1.TXT";
        if (c.bytes) writeFile(path, *c.bytes);
        const ui::HelpText t = ui::loadHelpText(path);
        EXPECT_EQ(t.status, c.status) << c.what;
        EXPECT_EQ(t.text, c.text) << c.what;
        EXPECT_EQ(t.path, path) << c.what;
        if (c.status == S::Ok) {
            EXPECT_EQ(ui::helpLines(t.text), c.lines) << c.what;
        }
    }
}

TEST(HelpText, FileNameOfAPaddedHelpFile) {
    // 10 characters and 2 blanks make the padded 12; the blanks must go before the name is used as
    // a file name.
    EXPECT_EQ(ui::helpFileName("GUIDA1.TXT  ", true), "GUIDA1.TXT");
    EXPECT_EQ(ui::helpFileName("GUIDA21.TXT", true), "GUIDA21.TXT");
    // Padded names hold 12 characters; others are used as they are.
    EXPECT_EQ(ui::helpFileName("GUIDA_LUNGA.TXT", true), "GUIDA_LUNGA.");
    EXPECT_EQ(ui::helpFileName("GUIDA_LUNGA.TXT", false), "GUIDA_LUNGA.TXT");
}

TEST(HelpViewer, ShowsTheTextOfEachRequestInOneViewer) {
    TempInstall inst;
    const std::string folder = inst.dataFolder();
    // E8 and EC are single-byte accented letters; the viewer must show them as Unicode, with CR LF
    // turned into the plain line feed of the text widget.
    writeFile(folder + "GUIDA1.TXT", "MENU PRINCIPALE\r\nperch\xE8 s\xEC\r\n");
    writeFile(folder + "GUIDA2.TXT", "GESTIONE ARCHIVIO\r\nseconda riga");
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());

    prog.click("Form1", "AIUT1");
    QWidget* viewer = prog.window("Form15");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), "GUIDA");
    // The state keeps the name padded to 12 characters, though the file opened has no blanks in
    // its name.
    EXPECT_EQ(prog.state().HelpFile, "GUIDA1.TXT  ");
    EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), QString::fromUtf8("MENU PRINCIPALE\nperch\u00E8 s\u00EC"));
    EXPECT_TRUE(prog.control<QPlainTextEdit>("Form15", "TXTGUIDA")->isReadOnly());

    // The archive menu's help while the viewer is open: same viewer, new text.
    prog.click("Form1", "Label1");
    prog.click("Form2", "aiut2");
    EXPECT_EQ(prog.state().HelpFile, "GUIDA2.TXT  ");
    // Comparing the pointers shows that the open window was reused, not replaced by a second one.
    EXPECT_EQ(prog.window("Form15"), viewer);
    EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), "GESTIONE ARCHIVIO\nseconda riga");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(prog.platform.messages.empty());

    prog.click("Form15", "OK153");
    EXPECT_FALSE(viewerOpen(prog));
}

TEST(HelpViewer, MissingOrEmptyTextGivesAMessageAndNoViewer) {
    TempInstall inst;
    const std::string folder = inst.dataFolder();
    // Exists but holds nothing, so its message must say "vuoto" and not report a missing file.
    writeFile(folder + "GUIDA.TXT", "");
    writeFile(folder + "INFO.TXT", "Ondara\r\n");
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());

    prog.click("Form1", "AIUT1");  // GUIDA1.TXT is not there
    // The message count runs on through the whole test: 1 here, then 2 and 3.
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().contains(QString::fromStdString(folder + "GUIDA1.TXT")))
        << prog.platform.lastMessage().toStdString();
    EXPECT_FALSE(viewerOpen(prog));

    prog.click("Form1", "guida");  // GUIDA.TXT is empty
    ASSERT_EQ(prog.platform.messages.size(), 2u);
    EXPECT_TRUE(prog.platform.lastMessage().contains("vuoto"));
    EXPECT_TRUE(prog.platform.lastMessage().contains(QString::fromStdString(folder + "GUIDA.TXT")));
    EXPECT_FALSE(viewerOpen(prog));

    // An open viewer asked for a missing text does not stay with the old one.
    prog.click("Form1", "INFO");
    ASSERT_TRUE(viewerOpen(prog));
    EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), "Ondara");
    // The missing text must close the viewer, or the reader would take the old "Ondara" text for
    // the help asked for.
    prog.click("Form1", "AIUT1");
    EXPECT_EQ(prog.platform.messages.size(), 3u);
    EXPECT_FALSE(viewerOpen(prog));
}

// This profile uses help names without padding or cutting. "GUIDA_LUNGA.TXT" has 15 characters;
// cut to 12 it would become "GUIDA_LUNGA." and the file would not be found.
TEST(HelpViewer, TimeOnDistanceNamesAreNotCut) {
    TempInstall inst;
    const Profile& p = Profile::timeOnDistance();
    // The data folder depends on the profile, so the same profile goes to the folder and to the
    // program.
    writeFile(inst.dataFolder(p) + "GUIDAD2.TXT", "ARCHIVIO ONDADIST\r\n");
    writeFile(inst.dataFolder(p) + "GUIDA_LUNGA.TXT", "lunga\r\n");
    HandicapProgram prog(inst, p);
    ASSERT_TRUE(prog.start());
    prog.click("Form1", "Label1");
    prog.click("Form2", "aiut2");
    EXPECT_EQ(prog.state().HelpFile, "GUIDAD2.TXT");
    EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), "ARCHIVIO ONDADIST");
    // Called directly to pass a name longer than 12 characters.
    prog.app().mostraGuida("GUIDA_LUNGA.TXT");
    EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), "lunga");
    EXPECT_TRUE(prog.platform.messages.empty());

    // The print banner of this build.
    BannerSpy banner;
    prog.click("Form15", "stampa");
    EXPECT_EQ(banner.captions, QStringList{"STAMPA IN CORSO ATTENDERE....."});
    ASSERT_EQ(prog.platform.printerDevice.jobs.size(), 1u);
    ASSERT_EQ(prog.platform.printerDevice.jobs[0].pages.size(), 1u);
    // One item only: the final line break of the file adds no further line to the print.
    ASSERT_EQ(prog.platform.printerDevice.jobs[0].pages[0].items.size(), 1u);
    EXPECT_EQ(prog.platform.printerDevice.jobs[0].pages[0].items[0].text, "lunga");
}

TEST(HelpViewer, PrintsTheShownTextInThePrintFont) {
    TempInstall inst;
    std::string text;
    // 80 lines are enough for three pages: 39 + 39 + 2.
    for (int k = 1; k <= 80; ++k) text += "riga " + std::to_string(k) + "\r\n";
    writeFile(inst.dataFolder() + "GUIDA1.TXT", text);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The print adds 3 to the size, so the 9 set here is expected as 12 on the last page.
    prog.state().PrintFont = {QStringLiteral("COURIER NEW"), 9, false, true};
    prog.click("Form1", "AIUT1");
    ASSERT_NE(prog.window("Form15"), nullptr);
    EXPECT_EQ(prog.text("Form15", "stampa"), "&Stampa Guida");

    // HelpFile names another text, and the shown one is gone from disk:
    // the print is still the text on screen.
    prog.state().HelpFile = "GUIDA2.TXT  ";
    QFile::remove(QString::fromStdString(inst.dataFolder() + "GUIDA1.TXT"));
    BannerSpy banner;
    prog.click("Form15", "stampa");
    EXPECT_EQ(banner.captions, QStringList{"STAMPA IN CORSO....."});
    // No message although the file has been removed: printing does not read it again.
    EXPECT_TRUE(prog.platform.messages.empty());
    ASSERT_EQ(prog.platform.printerDevice.jobs.size(), 1u);
    const auto& pages = prog.platform.printerDevice.jobs[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].items.size(), 39u);
    EXPECT_EQ(pages[1].items.size(), 39u);
    ASSERT_EQ(pages[2].items.size(), 2u);
    EXPECT_EQ(pages[0].items.front().text, "riga 1");
    EXPECT_EQ(pages[2].items.back().text, "riga 80");
    EXPECT_EQ(pages[2].items.back().font, (platform::FontChoice{QStringLiteral("COURIER NEW"), 12, false, true}));
    // The viewer stays open with its text.
    EXPECT_NE(prog.window("Form15"), nullptr);
}
