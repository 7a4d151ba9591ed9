/*
 * Checks how the program finds its installation folder: the configuration folder comes from the
 * environment, the settings file lies in it, and the start of that file's text names the install
 * folder. The path helpers are tested first because the later results rest on them, then the text
 * rule on plain strings, then the same rule on real files in temporary folders. One test changes
 * environment variables of the whole process and puts them back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archive/settings.h"
#include "archive/text.h"

using namespace ondara;

TEST(PathHelpers, AddBackslash) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Either kind of slash counts as an ending, but the one appended is always "/". Trailing
    // blanks are dropped only when a slash has to be added.
    for (const Case& c : {Case{"/home/gare", "/home/gare/"}, {"/home/gare/", "/home/gare/"},
                          {"C:\\DATI", "C:\\DATI/"}, {"C:\\DATI\\", "C:\\DATI\\"}, {"C:/DATI/", "C:/DATI/"},
                          {"  /dati  ", "  /dati/"},        // leading blanks kept, trailing dropped
                          {"  /dati/  ", "  /dati/  "},     // already ended: unchanged, blanks and all
                          {"gare", "gare/"}}) {
        std::string p = c.in;
        addBackslash(p);
        EXPECT_EQ(p, c.out) << '"' << c.in << '"';
    }
}

TEST(PathHelpers, CutAtNul) {
    // The explicit length keeps the NUL inside the string; without it the literal would end at
    // "ABC" and the cut would not be tested.
    EXPECT_EQ(cutAtNul(std::string("ABC\0DEF", 7)), "ABC");
    EXPECT_EQ(cutAtNul("ABC"), "ABC");
    EXPECT_EQ(cutAtNul(std::string("\0ABC", 4)), "");
    EXPECT_EQ(cutAtNul(""), "");
}

TEST(SettingsText, InstallFolderIsTheTextBeforeTheFirstSeparator) {
    struct Case {
        std::string text;
        std::string folder;
    };
    const std::string fifty(50, 'x');
    // At most 50 characters are looked at, cut at the first blank, control character or NUL, and
    // then ended with a slash. With fifty x and "/more", the slash in the result is the added one,
    // not the one in the text. An empty folder stays empty and does not become "/", which would
    // name the root.
    for (const Case& c : {
             Case{padText("/home/gare/", 50), "/home/gare/"},
             {padText("/home/gare", 50), "/home/gare/"},             // ended by AddBackslash
             {"/opt/ondara/\n", "/opt/ondara/"},                     // written by an editor
             {"/opt/ondara/\r\nmore", "/opt/ondara/"},
             {"/opt/ondara/\tcomment", "/opt/ondara/"},
             {std::string("/opt/ondara/\0junk", 17), "/opt/ondara/"},
             {"/opt/ondara/", "/opt/ondara/"},                       // shorter than 50 characters
             {fifty + "/more", fifty + "/"},                        // no blank: all 50 characters
             {" /home/gare/", ""},                                   // blank first: empty folder
             {"", ""},
         }) {
        EXPECT_EQ(installFolderFromSettings(c.text), c.folder) << '"' << c.text << '"';
    }
}

TEST(SettingsFile, ReadFromTheConfigurationFolder) {
    QTemporaryDir d;
    // The variables belong to the process, so the old values are kept for the tests that run after
    // this one. Whether the first was set is noted apart, since an unset variable and an empty one
    // both read as an empty array.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray oldHome = qgetenv("HOME");

    qputenv("XDG_CONFIG_HOME", d.path().toLocal8Bit());
    EXPECT_EQ(getWindowsFolder(), d.path().toStdString() + "/ondara/");
    // The folder already ends with a slash and the file name is joined with another. The system
    // takes the two as one, but the comparison is on the exact text.
    EXPECT_EQ(settingsFilePath(), d.path().toStdString() + "/ondara//Ondara.INI");

    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/regata");
    EXPECT_EQ(getWindowsFolder(), "/home/regata/.config/ondara/");
    // With neither variable set there is no base to build on, and the result is empty instead of a
    // relative path.
    qunsetenv("HOME");
    EXPECT_EQ(getWindowsFolder(), "");

    qputenv("HOME", oldHome);
    if (hadConfig) qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(SettingsFile, LeggiCartellaInstallazione) {
    QTemporaryDir d;
    const std::string path = (d.path() + "/Ondara.INI").toStdString();
    // The file object is local to the lambda, so it is closed and flushed before the reader opens
    // the same path. Truncating matters too, as later texts are shorter than the first.
    auto write = [&](const std::string& text) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qint64>(text.size()));
    };

    write(padText("/home/gare/", 50) + "ignored after fifty");
    InstallFolderResult r = leggiCartellaInstallazione(path);
    ASSERT_TRUE(r.folder);
    EXPECT_EQ(*r.folder, "/home/gare/");

    write("/srv/gare");  // a short file gives what it holds
    r = leggiCartellaInstallazione(path);
    ASSERT_TRUE(r.folder);
    EXPECT_EQ(*r.folder, "/srv/gare/");

    // An empty file is not a failure: the folder is present but empty. A missing file gives no
    // folder and an error text, so callers must test for presence before they look at the value.
    write("");
    r = leggiCartellaInstallazione(path);
    ASSERT_TRUE(r.folder);
    EXPECT_EQ(*r.folder, "");

    r = leggiCartellaInstallazione((d.path() + "/manca.INI").toStdString());
    EXPECT_FALSE(r.folder);
    EXPECT_FALSE(r.error.empty());

    r = leggiCartellaInstallazione(d.path().toStdString());  // a folder cannot be read as text
    EXPECT_FALSE(r.folder);
    EXPECT_FALSE(r.error.empty());
}

TEST(SettingsFile, FolderExists) {
    QTemporaryDir d;
    EXPECT_TRUE(folderExists(d.path().toStdString()));
    EXPECT_TRUE(folderExists(d.path().toStdString() + "/"));
    EXPECT_FALSE(folderExists(d.path().toStdString() + "/manca/"));
    QFile f(d.path() + "/file");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Something exists at this path, but it is a plain file, so existence alone is not enough.
    EXPECT_FALSE(folderExists(d.path().toStdString() + "/file"));
}
