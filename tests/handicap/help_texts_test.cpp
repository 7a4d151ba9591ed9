// The help texts that ship with ondatempo.
#include <QFile>
#include <filesystem>

#include "platform/cp1252.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;

namespace {

const std::vector<std::string> kNames = {"GUIDA.TXT",   "INFO.TXT",    "GUIDA1.TXT",  "GUIDA2.TXT",  "GUIDA3.TXT",
                                         "GUIDA4.TXT",  "GUIDA5.TXT",  "GUIDA6.TXT",  "GUIDA7.TXT",  "GUIDA8.TXT",
                                         "GUIDA9.TXT",  "GUIDA11.TXT", "GUIDA13.TXT", "GUIDA14.TXT", "GUIDA17.TXT",
                                         "GUIDA18.TXT", "GUIDA19.TXT", "GUIDA21.TXT"};

// The folder the install step copies into the program's data folder.
std::filesystem::path sourceFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "ondatempo";
}

std::string bytesOf(const std::filesystem::path& p) {
    QFile f(QString::fromStdString(p.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

}  // namespace

TEST(HelpTexts, EveryNameIsPlainTextWithCrLfLines) {
    for (const std::string& name : kNames) {
        const std::string text = bytesOf(sourceFolder() / name);
        ASSERT_FALSE(text.empty()) << name;
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        int lines = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << name << ": a CR without LF";
                // The print takes the first 100 characters of a line.
                EXPECT_LE(i - start, 100u) << name << " line " << lines + 1;
                ++lines;
                ++i;
                start = i + 1;
            } else {
                EXPECT_NE(c, '\n') << name << ": a LF without CR";
                EXPECT_TRUE(c == '\t' || static_cast<unsigned char>(c) >= 32) << name << ": control byte";
            }
        }
        EXPECT_GE(lines, 20) << name;
        EXPECT_LE(lines, 60) << name;
    }
}

TEST(HelpTexts, TheProgramShowsEachOfThem) {
    TempInstall inst;
    for (const std::string& name : kNames)
        ASSERT_TRUE(QFile::copy(QString::fromStdString((sourceFolder() / name).string()),
                                QString::fromStdString(inst.dataFolder() + name)))
            << name;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    for (const std::string& name : kNames) {
        prog.app().mostraGuida(name);
        ASSERT_NE(prog.window("Form15"), nullptr) << name;
        std::string shown = bytesOf(sourceFolder() / name);
        shown.resize(shown.size() - 2);
        EXPECT_EQ(prog.text("Form15", "TXTGUIDA"), fromCp1252(shown).replace("\r\n", "\n")) << name;
    }
    // The help menus of the windows so far name these files.
    for (const char* menu : {"AIUT1", "INFO", "guida"}) prog.click("Form1", menu);
    prog.click("Form1", "Label1");
    prog.click("Form2", "aiut2");
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    EXPECT_EQ(prog.text("Form15", "TXTGUIDA").section('\n', 0, 0), "GESTIONE ARCHIVIO");
}
