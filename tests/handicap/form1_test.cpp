/*
 * Runs the whole program on a temporary install and drives its main menu, Form1, by clicking
 * controls by object name. A run goes in a fixed order: write an archive if one is wanted, build
 * HandicapProgram, start it, click, then read back the messages, the program state and the open
 * windows. Where a case needs a target window, registerStandIns supplies plain windows under the
 * target names and openWindowNames reports which of them were opened. Runs do not share state,
 * because each case has its own TempInstall and program.
 */
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "archive/text.h"
#include "support/harness.h"
#include "ui_common/menu_label.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Compared as a whole string with the messages shown, so spacing and apostrophes count.
const QString kEmpty = QStringLiteral("L' archivio barche e' vuoto");

// The windows that Form1's entries show are built elsewhere; a named
// stand-in shows that the entry asked for the right one.
void registerStandIns(HandicapProgram& prog) {
    // These are the windows the tests below expect to see opened. An entry that leads to another
    // window needs its name here before openWindowNames can report a plain window for it.
    for (const char* name : {"Form2", "Form7", "Form11", "Form13", "Form14", "Form15", "Form17", "Form21",
                             "Form23", "Form24"}) {
        // The factory lambda runs later, when the window is asked for, so it holds its own copy of
        // the name. A capture by reference would outlive the loop variable.
        const QString n = QString::fromLatin1(name);
        prog.app().windows().add(n, [n] { return new ui::Window(n); });
    }
}

// Form1 is open during most checks and is dropped, so an empty list means that no entry opened
// anything. Sorting makes the result independent of the opening order. Two open windows of one
// name would appear twice.
QStringList openWindowNames(HandicapProgram& prog) {
    QStringList out;
    for (QWidget* w : prog.app().windows().openWindows())
        if (prog.window(w->objectName())) out << w->objectName();
    out.removeAll(QStringLiteral("Form1"));
    out.sort();
    return out;
}

}  // namespace

// The two profiles differ in wording, in spacing and in one shortcut letter, so the texts are
// compared exactly, padding included.
TEST(Form1Texts, CaptionsMenusAndLabelsOfBothBuilds) {
    struct Case {
        const Profile& profile;
        const char* caption;
        const char* label13;
        // Matched by index with the names list below, so both must keep the same order and length.
        QStringList labels;
        const char* webpag;
    };
    const std::vector<Case> cases = {
        {Profile::timeOnTime(), "Ondara  IRC  TIME/TIME", "          (BARCHE2.CHS)",
         {" GESTIONE  ARCHIVIO ", " ELENCO PARTECIPANTI", " IMMISSIONE TEMPI D' ARRIVO", "STAMPA CLASSIFICA GENERALE",
          "STAMPA CLASSIFICA PER GRUPPI", "STAMPA CLASS.  PIU' REGATE  A  PUNTI",
          "STAMPA CLASS.  PIU' REGATE  A  PUNTI    PER GRUPPI", " PENALIZZAZIONE - RIPARAZIONE",
          "STAMPA CLASSIFICA   1^  E  2^  MANCHE ", "  ESCI"},
         "C&rea file per Internet"},
        {Profile::timeOnDistance(), "Ondara       TIME/DISTANCE", "              (BARCHE2.CHD)        ",
         {"  GESTIONE  ARCHIVIO ", "  ELENCO PARTECIPANTI", "  IMMISSIONE TEMPI D' ARRIVO",
          "  STAMPA CLASSIFICA GENERALE", "  STAMPA CLASSIFICA PER GRUPPI", "  STAMPA CLASS.  PIU' REGATE  A  PUNTI",
          "  STAMPA CLASS.  PIU' REGATE  A     PUNTI PER GRUPPI", "  PENALIZZAZIONI - RIPARAZIONI",
          "  STAMPA CLASSIFICA   1^  E  2^  MANCHE ", "  ESCI"},
         "Crea &file per Internet"},
    };
    // Ten names for ten texts. The last index, 9, is Label14 and not Label10, so "  ESCI" belongs
    // to Label14; Label10 and Label13 are checked on their own.
    const QStringList names = {"Label1", "Label2", "Label3", "Label4", "Label5",
                               "Label6", "Label7", "Label8", "Label9", "Label14"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The install is declared before the program, so it is destroyed after it and the files
        // outlast the program that uses them.
        TempInstall inst;
        HandicapProgram prog(inst, c.profile);
        ASSERT_TRUE(prog.start());
        QWidget* form1 = prog.window("Form1");
        ASSERT_NE(form1, nullptr);
        EXPECT_EQ(form1->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(prog.text("Form1", "Label13"), QString::fromLatin1(c.label13));
        EXPECT_EQ(prog.text("Form1", "Label10"), "MENU  PRINCIPALE");
        EXPECT_EQ(prog.control<QGroupBox>("Form1", "Frame1")->title(), "MENU  PRINCIPALE");
        for (int i = 0; i < names.size(); ++i) EXPECT_EQ(prog.text("Form1", names[i]), c.labels[i]) << names[i].toStdString();

        // The ampersand marks the shortcut letter in Qt and is part of the text. For webpag it is
        // the r in one profile and the f in the other.
        EXPECT_EQ(prog.text("Form1", "apri1"), "Apri archivio pre&esistente");
        EXPECT_EQ(prog.text("Form1", "apri2"), "Apri archivio &nuovo");
        EXPECT_EQ(prog.text("Form1", "copia1"), "&Crea copia con nome");
        EXPECT_EQ(prog.text("Form1", "webpag"), QString::fromLatin1(c.webpag));
        // The menu bar, left to right.
        QStringList bar;
        for (QAction* a : prog.control<QMenuBar>("Form1", "menuBar")->actions()) bar << a->text();
        EXPECT_EQ(bar, (QStringList{"&File", "&Aiuto", "Caratteri &Stamp.", "&Informazioni", "&Guida generale"}));
        QStringList file;
        for (QAction* a : prog.control<QMenu>("Form1", "file")->actions()) file << a->objectName();
        EXPECT_EQ(file, (QStringList{"apri1", "apri2", "copia1", "webpag"}));
    }
}

// Every gated entry refuses an archive without record 1 and opens nothing;
// on an archive with its header it sets its mode and shows its window.
TEST(Form1Entries, GatesAndModes) {
    struct Case {
        const char* control;
        const char* window;
        // Values expected after a successful click. Label4 and Label5 both open Form11 and differ
        // only in RankingMode, 1 or 2; Label6 and Label7 share Form13 in the same way through
        // SeriesMode.
        int rankingMode, seriesMode;
    };
    const std::vector<Case> cases = {
        {"Label2", "Form7", 0, 0},   {"Label3", "Form21", 0, 0}, {"Label4", "Form11", 1, 0},
        {"Label5", "Form11", 2, 0},  {"Label6", "Form13", 0, 1}, {"Label7", "Form13", 0, 2},
        {"Label8", "Form14", 0, 0},  {"webpag", "Form23", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        {
            // No archive is written, so there is no record 1 for the gate to find.
            TempInstall inst;
            HandicapProgram prog(inst);
            registerStandIns(prog);
            ASSERT_TRUE(prog.start());
            prog.click("Form1", c.control);
            // Fatal on a mismatch, because the next line reads messages[0].
            ASSERT_EQ(prog.platform.messageTexts(), QStringList{kEmpty});
            EXPECT_EQ(prog.platform.messages[0].buttons, platform::Buttons::Ok);
            EXPECT_TRUE(openWindowNames(prog).isEmpty()) << openWindowNames(prog).join(' ').toStdString();
            // A refused entry must leave both modes at 0, so the mode may be set only once the
            // gate has passed.
            EXPECT_EQ(prog.state().RankingMode, 0);
            EXPECT_EQ(prog.state().SeriesMode, 0);
        }
        {
            TempInstall inst;
            // Written before the program starts, so that the archive is there to be opened. The
            // header keeps a penalty mode other than "1", which is why Label8 is expected to lead
            // to Form14 here.
            inst.writeArchive("BARCHE2.CHS", makeHeader("COPPA"), {makeBoat("ITA", "1", "UNO")});
            HandicapProgram prog(inst);
            registerStandIns(prog);
            ASSERT_TRUE(prog.start());
            prog.click("Form1", c.control);
            EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
            EXPECT_EQ(openWindowNames(prog), QStringList{QString::fromLatin1(c.window)});
            EXPECT_EQ(prog.state().RankingMode, c.rankingMode);
            EXPECT_EQ(prog.state().SeriesMode, c.seriesMode);
            // "COPPA" comes back padded to the 30 characters of the field, so the comparison pads
            // it too.
            EXPECT_EQ(prog.state().HeaderBuffer.eventName, padText("COPPA", 30));  // the gate read record 1
        }
    }
}

// RecPos goes from 1 to 2, the first record after the header, although the click ends in a
// refusal. The position is therefore not undone when the gate says no.
TEST(Form1Entries, ParticipantListSetsRecPosEvenOnAnEmptyArchive) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    EXPECT_EQ(prog.state().RecPos, 1);
    prog.click("Form1", "Label2");
    EXPECT_EQ(prog.platform.lastMessage(), kEmpty);
    EXPECT_EQ(prog.state().RecPos, 2);
}

// The entry is clicked twice: first without the plain windows, when only the gate's text is ruled
// out, then with them, when no message at all may appear. Clearing the messages in between keeps
// the first click out of the second check.
TEST(Form1Entries, ArchiveMenuAndTwoHeatsOpenWithoutGate) {
    for (const char* entry : {"Label1", "Label9"}) {
        SCOPED_TRACE(entry);
        TempInstall inst;
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        // On an empty archive the entry asks for its window at once: no gate.
        prog.click("Form1", entry);
        for (const QString& m : prog.platform.messageTexts()) EXPECT_NE(m, "L' archivio barche e' vuoto");
        prog.platform.clearMessages();
        registerStandIns(prog);
        prog.click("Form1", entry);
        EXPECT_TRUE(prog.platform.messages.empty());
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        EXPECT_EQ(openWindowNames(prog), QStringList{entry == std::string("Label1") ? "Form2" : "Form17"});
    }
}

// A name without a registered factory gives a null result and one message, so callers of
// showWindow have to expect null.
TEST(Form1Entries, AWindowThisVersionLacksIsSaidSo) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    EXPECT_EQ(prog.app().showWindow(QStringLiteral("FormX")), nullptr);
    EXPECT_EQ(prog.platform.messageTexts(),
              QStringList{"Funzione non disponibile in questa versione del programma."});
}

// Only "1" leads to Form24. The value "2", a blank, "0" and an unknown letter all take the other
// branch, to Form14.
TEST(Form1Entries, PenaltyWindowFollowsThePenaltyMode) {
    struct Case {
        const char* mode;
        const char* window;
    };
    // The first element spells out Case so that the element type of the list can be deduced; the
    // others are converted to it.
    for (const Case& c : {Case{"1", "Form24"}, {"2", "Form14"}, {" ", "Form14"}, {"X", "Form14"}, {"0", "Form14"}}) {
        SCOPED_TRACE(c.mode);
        TempInstall inst;
        EventHeader h = makeHeader();
        h.penaltyMode = c.mode;
        // A header without boats is enough to pass the gate.
        inst.writeArchive("BARCHE2.CHS", h, {});
        HandicapProgram prog(inst);
        registerStandIns(prog);
        ASSERT_TRUE(prog.start());
        prog.click("Form1", "Label8");
        EXPECT_EQ(openWindowNames(prog), QStringList{c.window});
    }
}

TEST(Form1Entries, AWindowAskedForAgainComesToTheFront) {
    TempInstall inst;
    HandicapProgram prog(inst);
    registerStandIns(prog);
    ASSERT_TRUE(prog.start());
    prog.click("Form1", "Label1");
    QWidget* first = prog.window("Form2");
    ASSERT_NE(first, nullptr);
    prog.click("Form1", "Label1");
    // The second click must give back the same object, and the count below rules out a second
    // Form2 beside it.
    EXPECT_EQ(prog.window("Form2"), first);
    EXPECT_EQ(prog.app().windows().openWindows().size(), 2);  // Form1 and one Form2
}

TEST(Form1Entries, HelpEntriesSetTheHelpFile) {
    struct Case {
        const Profile& profile;
        const char* control;
        // Compared with its trailing blanks: the time-on-time names are filled to 12 characters,
        // as "INFO.TXT" plus four blanks, while the time-on-distance names have no padding.
        std::string helpFile;
    };
    for (const Case& c : {Case{Profile::timeOnTime(), "AIUT1", "GUIDA1.TXT  "},
                          Case{Profile::timeOnTime(), "INFO", "INFO.TXT    "},
                          Case{Profile::timeOnTime(), "guida", "GUIDA.TXT   "},
                          Case{Profile::timeOnDistance(), "AIUT1", "GUIDAD1.TXT"},
                          Case{Profile::timeOnDistance(), "INFO", "INFO.TXT"},
                          Case{Profile::timeOnDistance(), "guida", "guidad.TXT"}}) {
        SCOPED_TRACE(c.helpFile);
        TempInstall inst;
        HandicapProgram prog(inst, c.profile);
        registerStandIns(prog);
        ASSERT_TRUE(prog.start());
        prog.click("Form1", c.control);
        EXPECT_EQ(prog.state().HelpFile, c.helpFile);
        EXPECT_EQ(openWindowNames(prog), QStringList{"Form15"});
    }
}

// Closing Form1 by its window control and choosing Label14 must have the same result: exit code 0,
// a closed archive and no window left.
TEST(Form1Exit, ExitClosesEveryWindowAndTheArchive) {
    for (bool byCloseControl : {false, true}) {
        SCOPED_TRACE(byCloseControl ? "close control" : "ESCI");
        TempInstall inst;
        HandicapProgram prog(inst);
        registerStandIns(prog);
        ASSERT_TRUE(prog.start());
        // Starts at -1 so that a signal that never comes is not mistaken for exit code 0.
        int exitedWith = -1;
        QObject::connect(&prog.app(), &handicap::HandicapApp::exited, [&](int code) { exitedWith = code; });
        // Two more windows are opened first, so that the exit has something to close besides
        // Form1.
        prog.click("Form1", "Label1");
        prog.click("Form1", "Label9");
        ASSERT_EQ(openWindowNames(prog).size(), 2);
        if (byCloseControl)
            prog.window("Form1")->close();
        else
            prog.click("Form1", "Label14");
        EXPECT_EQ(exitedWith, 0);
        EXPECT_TRUE(prog.app().hasExited());
        EXPECT_EQ(prog.app().exitCode(), 0);
        EXPECT_FALSE(prog.state().archive.isOpen());
        // The exit state is checked at once, but the window list only after settle() has run.
        HandicapProgram::settle();
        EXPECT_TRUE(prog.app().windows().openWindows().isEmpty());
    }
}

// The mouse moves are built by hand and delivered by sendEvent, which returns after the handler
// has run, so the frames can be checked straight away and no real pointer is involved.
TEST(Form1Hover, BorderOnTheLabelUnderTheMouseOnly) {
    TempInstall inst;
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    auto* l3 = prog.control<ui::MenuLabel>("Form1", "Label3");
    auto* l14 = prog.control<ui::MenuLabel>("Form1", "Label14");
    auto* image = prog.control<QWidget>("Form1", "Image1");
    ASSERT_TRUE(l3 && l14 && image);
    // One event serves both labels: its position is local to the receiver, and sendEvent does not
    // take ownership of it.
    QMouseEvent onLabel(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l3, &onLabel);
    EXPECT_EQ(l3->frameShape(), QFrame::Box);
    EXPECT_EQ(l14->frameShape(), QFrame::NoFrame);
    // The move goes directly from one label to the other, so the old border has to vanish without
    // the background seeing the mouse in between.
    QCoreApplication::sendEvent(l14, &onLabel);
    EXPECT_EQ(l3->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(l14->frameShape(), QFrame::Box);
    QMouseEvent onBackground(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
    QCoreApplication::sendEvent(image, &onBackground);
    for (const char* name : {"Label1", "Label3", "Label9", "Label14"})
        EXPECT_EQ(prog.control<ui::MenuLabel>("Form1", name)->frameShape(), QFrame::NoFrame) << name;
}
