// The help texts that ship with reale, and the help menus of its windows.
#include <QFile>
#include <filesystem>
#include <set>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "support/help_text_checks.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

// The complete list of the texts. A file added to the folder or taken from it must be changed here
// too, or the folder test fails.
const std::vector<std::string> kNames = {
    "GUIDE1.TXT",  "GUIDE2.TXT",  "GUIDE3.TXT",  "GUIDE4.TXT",  "GUIDE5.TXT",  "GUIDE6.TXT",
    "GUIDE7.TXT",  "GUIDE8.TXT",  "GUIDE9.TXT",  "GUIDE11.TXT", "GUIDE13.TXT", "GUIDE14.TXT",
    "GUIDE17.TXT", "GUIDE18.TXT", "GUIDE19.TXT", "GUIDE21.TXT", "guide.TXT",   "info.TXT"};

// Three steps up from this source file, out of realtime and tests, lead to the root that holds
// data/reale. The path comes from the build, so the sources must still be in place when the tests
// run.
std::filesystem::path sourceFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "reale";
}

QString shownOf(const std::string& name) {
    // Gives a text as the viewer shows it: without the final CR LF, decoded from code page 1252
    // and with plain newlines. The resize needs at least two bytes, since size() - 2 would wrap
    // round on a shorter text.
    std::string text = fileBytesOf(sourceFolder() / name);
    text.resize(text.size() - 2);
    return fromCp1252(text).replace("\r\n", "\n");
}

void installTexts(const TempInstall& inst) {
    // QFile::copy does not overwrite, so this needs an install that does not hold the texts yet. A
    // failed copy ends the helper, and the name is printed with it.
    for (const std::string& name : kNames)
        ASSERT_TRUE(QFile::copy(QString::fromStdString((sourceFolder() / name).string()),
                                QString::fromStdString(realPath(inst, name))))
            << name;
}

}  // namespace

TEST(RealHelpTexts, TheFolderHoldsItsNamesInTheSuitesForm) {
    std::set<std::string> present;
    for (const auto& e : std::filesystem::directory_iterator(sourceFolder())) present.insert(e.path().filename().string());
    // Comparing whole sets finds a missing text as well as one that is not in the list.
    EXPECT_EQ(present, std::set<std::string>(kNames.begin(), kNames.end()));
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        expectHelpTextForm(fileBytesOf(sourceFolder() / name));
        // reale's own archives and names, not the handicap scorers' (the
        // information text lists every program).
        if (name == "info.TXT") continue;
        const QString text = fromCp1252(fileBytesOf(sourceFolder() / name));
        for (const char* other : {"TCC", "TCF", ".CHS", "GUIDA1", "BARCHE2"})
            EXPECT_FALSE(text.contains(QLatin1String(other))) << other;
    }
}

TEST(RealHelpTexts, EveryHelpEntryShowsItsText) {
    TempInstall inst;
    installTexts(inst);
    // The later menus need an archive with event data and a boat, as an empty one would stop some
    // windows from opening.
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader("COPPA", 1), {makeRealBoat("ITA", "1")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The ASSERT leaves only the lambda, so the test goes on to the next text after a missing
    // viewer.
    auto shows = [&](const std::string& name) {
        ASSERT_NE(prog.window("Form15"), nullptr) << name;
        EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), shownOf(name)) << name;
    };
    // First each text is opened directly by name, to test the viewer apart from the menus.
    // info.TXT is left out because it has its own window, Form24.
    for (const std::string& name : kNames) {
        if (name == "info.TXT") continue;
        prog.app().mostraGuida(name);
        shows(name);
    }
    // The menus of the windows built so far.
    prog.click("Form1", "AIUT1");
    shows("GUIDE1.TXT");
    prog.click("Form1", "guida");
    shows("guide.TXT");
    prog.click("Form1", "info1");
    EXPECT_EQ(prog.text("Form24", "TXTinfo"), shownOf("info.TXT"));
    prog.click("Form1", "Label1");
    prog.click("Form2", "aiut2");
    shows("GUIDE2.TXT");
    prog.click("Form2", "Label7");
    prog.click("Form4", "aiut4");
    shows("GUIDE4.TXT");
    prog.click("Form2", "Label13");
    prog.click("Form19", "aiuto");
    shows("GUIDE19.TXT");
    prog.click("Form2", "Label6");
    // Form3 comes up through queued events, so its menu can be used only after they have run.
    ProgramDriver::runPending();
    prog.click("Form3", "aiut3");
    shows("GUIDE3.TXT");
    // The archive already holds an event, so the program asks before a new one. The Yes must be
    // queued before the clicks that lead to the question.
    prog.platform.answer(platform::Answer::Yes);
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label4");
    ProgramDriver::runPending();
    prog.click("Form18", "aiuto");
    shows("GUIDE18.TXT");
    // One message in the whole run also means that none of the menus reported a missing text.
    EXPECT_EQ(prog.platform.messages.size(), 1u);  // the question before a new event
}
