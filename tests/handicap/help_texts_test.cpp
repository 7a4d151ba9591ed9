// The help texts that ship with ondatempo and ondadist, and the help menus
// that open them.
#include <QAction>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/cp1252.h"
#include "support/harness.h"
#include "support/help_text_checks.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;
using platform::Answer;

namespace {

// Each build's folder of texts: one per window number, the general guide
// and the information text.
struct Folder {
    const Profile& profile;
    const char* prefix;   // "GUIDA" + window number + ".TXT"
    const char* general;  // "&Guida generale"
    const char* calculator;  // the time-difference calculator's text, same folder
};
const Folder kFolders[] = {{Profile::timeOnTime(), "GUIDA", "GUIDA.TXT", "GUIDIF1.TXT"},
                           {Profile::timeOnDistance(), "GUIDAD", "guidad.TXT", "GUIDIFD1.TXT"}};
const int kWindowNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 17, 18, 19, 21};

std::string windowText(const Folder& f, int n) { return f.prefix + std::to_string(n) + ".TXT"; }

std::vector<std::string> namesOf(const Folder& f) {
    std::vector<std::string> names = {f.general, "INFO.TXT"};
    for (int n : kWindowNumbers) names.push_back(windowText(f, n));
    return names;
}

// The folder the install step copies into the program's data folder.
std::filesystem::path sourceFolder(const Folder& f) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" /
           f.profile.dataFolderName;
}

std::string bytesOf(const std::filesystem::path& p) { return fileBytesOf(p); }

// What the viewer shows of a text: its lines without the final line break.
QString shownOf(const Folder& f, const std::string& name) {
    std::string text = bytesOf(sourceFolder(f) / name);
    text.resize(text.size() - 2);
    return fromCp1252(text).replace("\r\n", "\n");
}

void installTexts(const TempInstall& inst, const Folder& f) {
    for (const std::string& name : namesOf(f))
        ASSERT_TRUE(QFile::copy(QString::fromStdString((sourceFolder(f) / name).string()),
                                QString::fromStdString(inst.dataFolder(f.profile) + name)))
            << name;
}

}  // namespace

TEST(HelpTexts, BothFoldersHoldTheirNamesAsWindows1252WithCrLfLinesOfAtMost100) {
    for (const Folder& f : kFolders) {
        SCOPED_TRACE(f.profile.dataFolderName);
        // Exactly these names: the install copies the whole folder.
        std::set<std::string> present;
        for (const auto& e : std::filesystem::directory_iterator(sourceFolder(f)))
            present.insert(e.path().filename().string());
        std::vector<std::string> names = namesOf(f);
        names.push_back(f.calculator);
        EXPECT_EQ(present, std::set<std::string>(names.begin(), names.end()));

        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            expectHelpTextForm(bytesOf(sourceFolder(f) / name));
        }
    }
}

// The window texts of ondadist speak of its own rating and archives, not
// of ondatempo's (the information text names both programs).
TEST(HelpTexts, OndadistTextsNameItsRatingAndArchives) {
    const Folder& f = kFolders[1];
    for (const std::string& name : namesOf(f)) {
        if (name == "INFO.TXT") continue;
        SCOPED_TRACE(name);
        const QString text = fromCp1252(bytesOf(sourceFolder(f) / name));
        for (const char* other : {"TCC", "TCF", ".CHS", "GUIDA1", "ondatempo", "compiuter"})
            EXPECT_FALSE(text.contains(QLatin1String(other))) << other;
    }
    const auto has = [&f](const std::string& name, const char* what) {
        return fromCp1252(bytesOf(sourceFolder(f) / name)).contains(QString::fromLatin1(what));
    };
    EXPECT_TRUE(has("GUIDAD3.TXT", "\"ERRORE BSF/GPH-ILC\""));
    EXPECT_TRUE(has("GUIDAD3.TXT", "da 400 a 980"));
    EXPECT_TRUE(has("GUIDAD9.TXT", "\"Errore MIGLIA\""));
    EXPECT_TRUE(has("GUIDAD11.TXT", "3600 + (426 - 600) x 10 = 1860"));
    EXPECT_TRUE(has("GUIDAD5.TXT", "\"PRIMA CERCA UN NUMERO VELLICO ESISTENTE\""));
    EXPECT_TRUE(has("GUIDAD2.TXT", "\"L' archivipo barche e' vuoto\""));
    EXPECT_TRUE(has("GUIDAD21.TXT", "nessuna delle due scelte"));
    EXPECT_TRUE(has("INFO.TXT", "BARCHE2.CHD"));
    // The boat view's refusals of a changed sail number, in the words the
    // window uses; a damaged archive prints no list.
    EXPECT_TRUE(has("GUIDAD5.TXT", "\"NUMERO VELICO GIA' PRESENTE\""));
    EXPECT_TRUE(has("GUIDAD5.TXT", ("\"" + f.profile.boatEntry.markerSail + "\"").toLatin1().constData()));
    EXPECT_TRUE(has("GUIDAD6.TXT", "\"ERRORE FILE BARCHE\""));
    EXPECT_TRUE(has("GUIDAD6.TXT", "non si stampa nulla"));
}

TEST(HelpTexts, EachProgramShowsEachOfItsTexts) {
    for (const Folder& f : kFolders) {
        SCOPED_TRACE(f.profile.dataFolderName);
        TempInstall inst;
        installTexts(inst, f);
        HandicapProgram prog(inst, f.profile);
        ASSERT_TRUE(prog.start());
        for (const std::string& name : namesOf(f)) {
            prog.app().mostraGuida(name);
            ASSERT_NE(prog.window("Form15"), nullptr) << name;
            EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), shownOf(f, name)) << name;
        }
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    }
}

// Every window of the program is opened the way the user opens it; its
// help menu (the one "Aiuto" entry of its menu bar) must show the text of
// its own number, with no message about a missing file.
TEST(HelpTexts, EveryHelpMenuOfBothProgramsOpensItsOwnText) {
    for (const Folder& f : kFolders) {
        SCOPED_TRACE(f.profile.dataFolderName);
        TempInstall inst;
        installTexts(inst, f);
        const std::string path = inst.writeArchive(f.profile.defaultArchive, makeHeader("COPPA", 1),
                                                   {makeBoat("ITA", "1", "UNO", "", f.profile.cut)}, f.profile.cut);
        HandicapProgram prog(inst, f.profile);
        ASSERT_TRUE(prog.start());

        struct Step {
            const char* window;
            std::function<void()> open;
            std::string text;  // what its help menu shows
        };
        const auto menu = [&prog](const char* label) { return [&prog, label] { prog.click("Form1", label); }; };
        const auto viaArchiveMenu = [&prog](const char* label) {
            return [&prog, label] {
                if (!prog.window("Form2")) prog.click("Form1", "Label1");
                prog.click("Form2", label);
            };
        };
        const auto arrivals = [&prog](const char* option) {
            return [&prog, option] {
                prog.click("Form1", "Label3");
                prog.click("Form21", option);
                prog.click("Form21", "OK");
            };
        };
        const std::vector<Step> steps = {
            {"Form1", [] {}, windowText(f, 1)},
            {"Form2", menu("Label1"), windowText(f, 2)},
            {"Form3", viaArchiveMenu("Label6"), windowText(f, 3)},
            {"Form4", viaArchiveMenu("Label7"), windowText(f, 4)},
            {"Form19", viaArchiveMenu("Label13"), windowText(f, 19)},
            {"Form18",
             [&] {
                 prog.platform.answer(Answer::Yes);  // the archive holds an event already
                 viaArchiveMenu("Label4")();
             },
             windowText(f, 18)},
            {"Form21", menu("Label3"), windowText(f, 21)},
            {"Form9", arrivals("Option3D1"), windowText(f, 9)},
            {"Form8",
             [&] {
                 arrivals("Option3D2")();
                 prog.type("Form22", "NRACE", "1");
                 prog.click("Form22", "OK");
             },
             windowText(f, 8)},
            {"Form11", menu("Label4"), windowText(f, 11)},
            {"Form13", menu("Label6"), windowText(f, 13)},
            {"Form14", menu("Label8"), windowText(f, 14)},
            {"Form17", menu("Label9"), windowText(f, 17)},
            {"Form7", menu("Label2"), windowText(f, 7)},
            {"Form6",
             [&] {
                 menu("Label2")();
                 prog.click("Form7", f.profile.lists.menuEntryName(1));
             },
             windowText(f, 6)},
            {"Form5", viaArchiveMenu("Label8"), windowText(f, 5)},
            // Penalties by percentage: the boat view and the penalty window
            // of that mode, with the texts of 5 and 14.
            {"Form25",
             [&] {
                 EventHeader h = readHeaderAt(path);
                 h.penaltyMode = "1";
                 RecordFile file;
                 ASSERT_TRUE(file.open(path, RecordLength));
                 ASSERT_TRUE(file.write(1, h.encode()));
                 viaArchiveMenu("Label8")();
             },
             windowText(f, 5)},
            {"Form24", menu("Label8"), windowText(f, 14)},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.window);
            s.open();
            HandicapProgram::runPending();
            QWidget* w = prog.window(QString::fromLatin1(s.window));
            ASSERT_NE(w, nullptr);
            // Its help menu, found by caption ("Aiuto" in Form25).
            QStringList help;
            for (QAction* a : w->findChildren<QAction*>())
                if (a->text().remove('&').trimmed() == QStringLiteral("Aiuto")) help << a->objectName();
            ASSERT_EQ(help.size(), 1) << help.join(' ').toStdString();
            prog.platform.clearMessages();
            prog.click(QString::fromLatin1(s.window), help[0]);
            HandicapProgram::runPending();
            EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
            ASSERT_NE(prog.window("Form15"), nullptr);
            EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), shownOf(f, s.text)) << s.text;
            prog.window("Form15")->close();
            if (w != prog.window("Form1")) w->close();
            HandicapProgram::runPending();
        }
        // The main window's other two entries.
        for (const auto& [entry, name] : {std::pair{"INFO", std::string("INFO.TXT")}, std::pair{"guida", std::string(f.general)}}) {
            prog.click("Form1", entry);
            ASSERT_NE(prog.window("Form15"), nullptr) << entry;
            EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), shownOf(f, name)) << entry;
        }
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    }
}
