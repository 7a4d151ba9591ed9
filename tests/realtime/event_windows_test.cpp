// reale's Form18 (new event) and Form19 (event data), and Form24.
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>

#include "archive/text.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"

using namespace ondara;
using namespace ondara::testing;

namespace {
// The texts of the refusals, shared by the two event windows. The tests compare the whole message
// list with one of them, so a second message also fails.
const QString kName = QStringLiteral("MANCA IL NOME MANIFESTAZIONE");
const QString kClass = QStringLiteral("MANCA LA CLASSE");
const QString kRaces = QStringLiteral("ERRORE N. REGATE");

// A failed ASSERT in here ends only this helper, not the test that called it. The queued events
// must run first, because Form18 is opened through them.
void openForm18(RealProgram& prog) {
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label4");
    ProgramDriver::runPending();
    ASSERT_NE(prog.window("Form18"), nullptr);
}

// Form19 is there as soon as the click returns, so no queued events are run here.
void openForm19(RealProgram& prog) {
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label13");
    ASSERT_NE(prog.window("Form19"), nullptr);
}

// reale on an archive with event data, its Form19 open.
struct Form19Run {
    // inst comes first because path and prog are both built from it. It is also destroyed last,
    // after the program has let go of its files.
    TempInstall inst;
    std::string path = realPath(inst, "DERIVE.RAC");
    RealProgram prog{inst};

    Form19Run() {
        // prog already exists at this point but has not opened anything: start() does that, so
        // writing the archive here is early enough.
        writeRealArchive(path, makeRealHeader("COPPA", 3), {});
        EXPECT_TRUE(prog.start());
        openForm19(prog);
    }
};
}  // namespace

TEST(RealForm18, ChecksInOrder) {
    struct Case {
        QString name, cls;
        QString message;
    };
    // Each case lacks one of the two fields, once empty and once as blanks only, and both count as
    // missing.
    for (const Case& c : {Case{"", "J24", kName}, Case{"   ", "J24", kName}, Case{"COPPA", "", kClass},
                          Case{"COPPA", "  ", kClass}}) {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.cls.toStdString());
        TempInstall inst;
        const std::string path = realPath(inst, "DERIVE.RAC");
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openForm18(prog);
        prog.setText("Form18", "TXTMANIFES", c.name);
        prog.setText("Form18", "TXTCLASSE", c.cls);
        prog.click("Form18", "OK181");
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{c.message});
        // start() has created DERIVE.RAC with no bytes. It is still empty, so a refused event
        // leaves no partial header behind, and the window stays open for the correction.
        EXPECT_EQ(fileBytes(path).size(), 0);
        EXPECT_NE(prog.window("Form18"), nullptr);
    }
}

TEST(RealForm18, StoresTheEventAndOpensTheBoatEntryOnRecord2) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openForm18(prog);
    EXPECT_EQ(prog.window("Form18")->windowTitle(), "CARICAMENTO  DATI  MANIFESTAZIONE      DERIVE.RAC");
    EXPECT_TRUE(prog.control<QAbstractButton>("Form18", "CHKOLI")->isChecked());
    // The accented letter tests the conversion: it is two bytes in UTF-8 here and the single byte
    // E8 in the archive. It has to count as one character in the 30 of the name.
    prog.setText("Form18", "TXTMANIFES", QString::fromUtf8("TROFEO \xC3\xA8"));
    prog.type("Form18", "TXTCLASSE", "LASER");
    prog.type("Form18", "TXTCIRCOLO", "CN ROMA");
    prog.type("Form18", "TXTMANCHE", "2");
    // The scoring boxes map to a number in the header. CHKOLI is checked at first, and CHKMAX
    // stores 3.
    prog.click("Form18", "CHKMAX");
    prog.click("Form18", "OK181");
    ProgramDriver::runPending();
    EXPECT_TRUE(prog.platform.messages.empty());
    const RealEventHeader h = readRealHeaderAt(path);
    EXPECT_EQ(h.eventName, padText("TROFEO \xE8", 30));
    EXPECT_EQ(h.className, padText("LASER", 10));
    EXPECT_EQ(h.organizingClub, padText("CN ROMA", 25));
    EXPECT_EQ(h.heatNumber, 2);
    EXPECT_EQ(h.scoringSystem, 3);
    EXPECT_EQ(h.racesRun, 0);
    // Dates not given are stored as eight blanks, for each race from 1 to MaxRealRaces.
    for (int r = 1; r <= MaxRealRaces; ++r) EXPECT_EQ(h.raceDate[r], "        ");
    EXPECT_EQ(prog.window("Form18"), nullptr);
    ASSERT_NE(prog.window("Form3"), nullptr);
    // isVisibleTo asks whether the button would show inside its window, so the result does not
    // depend on the window itself being on screen. OK31 is offered and OK33 hidden for this boat
    // entry.
    EXPECT_TRUE(prog.control<QWidget>("Form3", "OK31")->isVisibleTo(prog.window("Form3")));
    EXPECT_FALSE(prog.control<QWidget>("Form3", "OK33")->isVisibleTo(prog.window("Form3")));
    // Record 1 has just been taken by the header, so the first boat goes to record 2.
    EXPECT_EQ(prog.state().RecPos, 2);
}

TEST(RealForm19, ShowsTheStoredHeader) {
    TempInstall inst;
    RealEventHeader h = makeRealHeader("COPPA", 5);
    h.organizingClub = padText("CIRCOLO", 25);
    h.heatNumber = 1;
    h.scoringSystem = 2;
    // The first and the last race date are set, to catch boxes that are shifted by one against the
    // header's array.
    h.raceDate[1] = "01/05/26";
    h.raceDate[16] = "31/12/26";
    writeRealArchive(realPath(inst, "DERIVE.RAC"), h, {});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openForm19(prog);
    EXPECT_EQ(prog.window("Form19")->windowTitle(), "VISIONE E MODIFICA DATI MANIFESTAZIONE  DERIVE.RAC");
    // The names appear at their full stored width, with the trailing blanks. J24 is the class that
    // makeRealHeader puts in.
    EXPECT_EQ(prog.text("Form19", "TXTMANIFES"), QString::fromStdString(padText("COPPA", 30)));
    EXPECT_EQ(prog.text("Form19", "TXTCLASSE"), QString::fromStdString(padText("J24", 10)));
    EXPECT_EQ(prog.text("Form19", "TXTMANCHE"), "1");
    EXPECT_EQ(prog.text("Form19", "TXTNREGAT"), "5");
    EXPECT_EQ(prog.text("Form19", "DATAM(1)"), "01/05/26");
    EXPECT_EQ(prog.text("Form19", "DATAM(16)"), "31/12/26");
    // Scoring system 2 is shown as CHKMIN.
    EXPECT_TRUE(prog.control<QAbstractButton>("Form19", "CHKMIN")->isChecked());
}

TEST(RealForm19, RacesRunTable) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 0 and 16 are the ends of the accepted range. A leading blank is allowed, but "1a" and "1.5"
    // are refused as a whole and not cut down to 1.
    for (const Case& c : {Case{"0", true}, Case{"16", true}, Case{"17", false}, Case{"", false}, Case{"-1", false},
                          Case{"1a", false}, Case{" 7", true}, Case{"1.5", false}}) {
        SCOPED_TRACE(c.typed);
        TempInstall inst;
        const std::string path = realPath(inst, "DERIVE.RAC");
        writeRealArchive(path, makeRealHeader("COPPA", 3), {});
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openForm19(prog);
        prog.setText("Form19", "TXTNREGAT", c.typed);
        // Taken after the typing and before OK, so a refusal must leave the archive exactly as it
        // was.
        const QByteArray before = fileBytes(path);
        prog.click("Form19", "OK191");
        ProgramDriver::runPending();
        if (c.accepted) {
            EXPECT_TRUE(prog.platform.messages.empty());
            // std::stoi skips the leading blank too, so " 7" is expected as 7.
            EXPECT_EQ(readRealHeaderAt(path).racesRun, std::stoi(c.typed));
            EXPECT_EQ(prog.window("Form19"), nullptr);
            EXPECT_EQ(prog.window("Form2"), nullptr);  // OK closes the archive menu too
        } else {
            EXPECT_EQ(prog.platform.messageTexts(), QStringList{kRaces});
            EXPECT_EQ(fileBytes(path), before);
        }
    }
}

TEST(RealForm19, NamesOfBlanksAreEmptyAndDatesTakeEightCharacters) {
    Form19Run run;
    RealProgram& prog = run.prog;
    const std::string& path = run.path;
    prog.setText("Form19", "TXTMANIFES", "   ");
    prog.click("Form19", "OK191");
    EXPECT_EQ(prog.platform.lastMessage(), kName);
    // Each refusal leaves the window open, so the fields are put right one after the other in the
    // same Form19.
    prog.setText("Form19", "TXTMANIFES", "NUOVO NOME");
    prog.setText("Form19", "TXTCLASSE", " ");
    prog.click("Form19", "OK191");
    EXPECT_EQ(prog.platform.lastMessage(), kClass);
    prog.setText("Form19", "TXTCLASSE", "470");
    for (const char* box : {"DATAM(1)", "DATAM(9)"}) {
        EXPECT_EQ(prog.control<QLineEdit>("Form19", box)->maxLength(), 8) << box;
    }
    // Ten characters are typed and the box stops at eight, so "12/06/2026" is kept as "12/06/20".
    // The header is checked below for the same cut text.
    prog.type("Form19", "DATAM(1)", "12/06/2026");
    EXPECT_EQ(prog.text("Form19", "DATAM(1)"), "12/06/20");
    prog.click("Form19", "CHKMAX");
    prog.click("Form19", "OK191");
    // No queued events are run before this: the header is already written when the click on OK191
    // returns.
    const RealEventHeader h = readRealHeaderAt(path);
    EXPECT_EQ(h.eventName, padText("NUOVO NOME", 30));
    EXPECT_EQ(h.className, padText("470", 10));
    EXPECT_EQ(h.raceDate[1], "12/06/20");
    EXPECT_EQ(h.scoringSystem, 3);
}

TEST(RealForm19, FirstKeyEmptiesABoxAndESCIWritesNothing) {
    Form19Run run;
    RealProgram& prog = run.prog;
    const std::string& path = run.path;
    // The box holds the stored 3. The first key replaces it, giving "4" and not "34".
    prog.type("Form19", "TXTNREGAT", "4");
    EXPECT_EQ(prog.text("Form19", "TXTNREGAT"), "4");
    prog.type("Form19", "TXTNREGAT", "2");  // same box, not left: typed on
    EXPECT_EQ(prog.text("Form19", "TXTNREGAT"), "42");
    // Moving to another box is what arms the emptying again, so the next key replaces "42" and
    // does not extend it.
    prog.focus("Form19", "TXTMANCHE");
    prog.type("Form19", "TXTNREGAT", "1");  // left and back: emptied again
    EXPECT_EQ(prog.text("Form19", "TXTNREGAT"), "1");
    const QByteArray before = fileBytes(path);
    // The race box now differs from the stored 3, so unchanged bytes show that OK192 leaves
    // without saving.
    prog.click("Form19", "OK192");
    EXPECT_EQ(fileBytes(path), before);
}

TEST(RealForm19, AnotherArchiveClosesIt) {
    TempInstall inst;
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader("COPPA", 3), {});
    const std::string other = realPath(inst, "ALTRO.RAC");
    writeRealArchive(other, makeRealHeader("ALTRA", 1), {});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openForm19(prog);
    // The file dialog is answered from a queue, so the choice must be there before the click that
    // opens the dialog.
    prog.platform.answerFile(QString::fromStdString(other));
    prog.click("Form1", "apri1");
    ProgramDriver::runPending();
    EXPECT_EQ(prog.window("Form19"), nullptr);
}

TEST(RealForm24, ShowsInfoTxtOrNamesIt) {
    TempInstall inst;
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // No info.TXT exists in this install yet, so the message has to name the file and no window
    // opens.
    prog.click("Form1", "info1");
    ProgramDriver::runPending();
    EXPECT_TRUE(prog.platform.lastMessage().contains("info.TXT"));
    EXPECT_EQ(prog.window("Form24"), nullptr);

    {
        // Opening for writing is enough to create the file with no bytes. The braces close it
        // before the program reads it.
        QFile f(QString::fromStdString(realPath(inst, "info.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The earlier message names the same file and would satisfy the next check, so it is cleared
    // first.
    prog.platform.clearMessages();
    prog.click("Form1", "info1");
    ProgramDriver::runPending();
    EXPECT_TRUE(prog.platform.lastMessage().contains("info.TXT"));  // empty

    {
        QFile f(QString::fromStdString(realPath(inst, "info.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written the way the texts are stored, with CR LF line ends and an accented letter as the
        // single byte E8.
        f.write("REALE\r\nriga \xE8\r\n");
    }
    prog.platform.clearMessages();
    prog.click("Form1", "info1");
    ProgramDriver::runPending();
    EXPECT_TRUE(prog.platform.messages.empty());
    ASSERT_NE(prog.window("Form24"), nullptr);
    EXPECT_EQ(prog.window("Form24")->windowTitle(), "INFO");
    // The viewer turns CR LF into a plain newline, drops the line end after the last line and
    // decodes E8 to the accented letter.
    EXPECT_EQ(prog.text("Form24", "TXTinfo"), QString::fromUtf8("REALE\nriga \xC3\xA8"));
    // This name is kept as it is, not padded to 12 characters like those of the help menus.
    EXPECT_EQ(prog.state().HelpFile, "info.TXT");
    prog.click("Form24", "OK24");
    ProgramDriver::runPending();
    EXPECT_EQ(prog.window("Form24"), nullptr);
}
