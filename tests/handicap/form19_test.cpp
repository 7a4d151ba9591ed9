/*
 * Drives the Form19 window, which shows and edits the event header in record 1 of a boat archive,
 * under both program profiles. The Program fixture writes a known header to a temporary archive,
 * remembers the raw record and starts the program; the tests then type and click, and compare
 * either the decoded header or the untouched bytes. Refused input must leave the record as it was
 * and the window open with the focus on the box at fault. Some tests also cover the captions,
 * widths and help texts of Form18, and the last one measures where the table headings are drawn.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextLayout>

#include "archive/text.h"
#include "handicap/event/form19.h"
#include "support/harness.h"
#include "ui_common/window_registry.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Form19;
using handicap::Profile;

namespace {

// Compared letter for letter with what the window shows. Under time on time the miles and the
// coefficients each have their own text; under time on distance both share kCommaD.
const QString kMilesCommaT = QStringLiteral(
    "Usa il punto non la virgola, e controlla che il compiuter sia impostato con il punto per i decimali!");
const QString kCoeffCommaT = QStringLiteral(
    "Usa il punto non la virgola, e controlla che il computer sia impostato con il punto per i decimali!");
const QString kCommaD = QStringLiteral(
    "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati dal punto.");
const QString kPenaltyWarning = QStringLiteral(
    "Attenzione l' opzione delle Penalizzazioni puo' essere variata solo se l' archivio non contiene ancora "
    "nessuna regata, infatti l' archivio usato con una opzione non puo' essere utilizzato con l' altra opzione!");

// Takes the naming from Form19 itself, so the tests follow it. Races count from 1, and the array
// names keep their mixed capitals: TEXT1 to TEXT3, but Text4 to Text6.
QString el(const char* array, int race) { return Form19::elementName(array, race); }

// Types into a box as a user would; an empty text is Backspace as the first key.
void enter(HandicapProgram& prog, const QString& box, const char* text) {
    if (*text)
        prog.type("Form19", box, text);
    else
        prog.press("Form19", box, Qt::Key_Backspace);
}

// A header in use: three races run, coefficients among them at and below
// 0.4, blank and one with a comma, 8-character dates, heat 1, MASSIMO, by places, points from
// the general classification, and bytes without a field that must survive.
EventHeader fixtureHeader() {
    EventHeader h;
    h.eventName = padText("COPPA ESTATE", 30);
    h.organizingClub = padText("CIRCOLO VELA", 25);
    h.heatNumber = 1;
    h.scoringSystem = 3;
    h.racesRun = 3;
    h.startHour[1] = 10, h.startMinute[1] = 30, h.startSecond[1] = 0;
    h.startHour[2] = 11, h.startMinute[2] = 5, h.startSecond[2] = 15;
    h.startHour[3] = 9, h.startMinute[3] = 0, h.startSecond[3] = 59;
    h.raceMiles[1] = 12.5;
    h.raceMiles[2] = 8;
    h.raceMiles[3] = 20.75;
    h.raceCoefficient[1] = "1.5 ";
    h.raceCoefficient[2] = "0.4 ";
    h.raceCoefficient[3] = "    ";
    h.raceCoefficient[4] = "0.5 ";
    h.raceCoefficient[5] = "-1  ";
    h.raceCoefficient[6] = "1,5 ";  // written before commas were refused
    h.raceDate[1] = "01/05/26  ";
    h.raceDate[2] = "02/05/26  ";
    h.raceDate[3] = "03/05/26  ";
    h.groupPointsSource = 1;
    h.penaltyMode = "2";
    // Byte values 0xA0 to 0xA6 in turn, none of them zero or blank, so that wiping this area shows
    // up when whole records are compared. They must be in place before encode is called, because
    // its result replaces raw.
    for (int i = 400; i < 500; ++i) h.raw[i] = static_cast<char>(0xA0 + i % 7);
    h.raw = h.encode();
    return h;
}

// One prepared session. A constructor cannot use the ASSERT macros, so the outcome of start is
// kept in started, and a test has to check it, directly or through open().
struct Program {
    explicit Program(const Profile& p = Profile::timeOnTime(), const EventHeader& h = fixtureHeader())
        : prog(inst, p) {
        const bool dist = p.isTimeOnDistance();
        // The boat's rating, the file extension and the cut all have to suit the profile: 600 in a
        // CHD archive, 1.0 in a CHS one.
        path = inst.writeArchive(dist ? "BARCHE2.CHD" : "BARCHE2.CHS", h, {makeBoat("ITA", "1", "ALFA", dist ? "600" : "1.0", p.cut)},
                                 p.cut);
        // Read before the program starts, so a later comparison would also notice a change made by
        // starting or by loading the window.
        before = readRecord(path, 1);
        started = prog.start();
    }
    // Asks for the window again after showing it, because Form19 can close itself while loading,
    // as it does on an empty archive.
    bool open() { return started && prog.app().showWindow(QStringLiteral("Form19")) && prog.window("Form19"); }
    QLineEdit* box(const QString& name) { return prog.control<QLineEdit>("Form19", name); }
    bool checked(const char* name) { return prog.control<QRadioButton>("Form19", name)->isChecked(); }
    // Reads the file anew at every call; compare it with before to see whether anything was saved.
    std::string record() const { return readRecord(path, 1); }

    // Must stay declared ahead of prog: members are built in this order and destroyed in reverse,
    // so the installation exists before the program that uses it and outlasts it.
    TempInstall inst;
    HandicapProgram prog;
    std::string path;
    std::string before;
    bool started = false;
};

}  // namespace

TEST(Form19, ShowsTheStoredHeader) {
    Program p;
    ASSERT_TRUE(p.open());
    EXPECT_EQ(p.prog.window("Form19")->windowTitle(),
              QStringLiteral("VISIONE E MODIFICA DATI MANIFESTAZIONE E REGATE BARCHE2.CHS"));
    // Texts appear with their padding: 12 characters of name and 18 blanks make the stored 30.
    EXPECT_EQ(p.box("TXTMANIFES")->text(), QStringLiteral("COPPA ESTATE                  "));
    EXPECT_EQ(p.box("TXTCIRCOLO")->text(), QStringLiteral("CIRCOLO VELA             "));
    EXPECT_EQ(p.box("TXTMANCHE")->text(), QStringLiteral("1"));
    EXPECT_EQ(p.box("TXTNREGAT")->text(), QStringLiteral("3"));
    EXPECT_EQ(p.box(el("TEXT1", 2))->text(), QStringLiteral("11"));
    // No leading zero: minute 5 is shown as 5, not 05.
    EXPECT_EQ(p.box(el("TEXT2", 2))->text(), QStringLiteral("5"));
    EXPECT_EQ(p.box(el("TEXT3", 2))->text(), QStringLiteral("15"));
    EXPECT_EQ(p.box(el("Text4", 1))->text(), QStringLiteral("12.5"));
    EXPECT_EQ(p.box(el("Text4", 3))->text(), QStringLiteral("20.75"));
    // The fixture sets no miles for race 4, and the box shows 0 instead of staying empty.
    EXPECT_EQ(p.box(el("Text4", 4))->text(), QStringLiteral("0"));
    EXPECT_EQ(p.box(el("Text5", 1))->text(), QStringLiteral("1.5 "));
    // A stored comma is shown as it is: only typing refuses it.
    EXPECT_EQ(p.box(el("Text5", 6))->text(), QStringLiteral("1,5 "));
    // Stored texts are shown whole, wider than the typed width.
    EXPECT_EQ(p.box(el("Text6", 1))->text(), QStringLiteral("01/05/26  "));
    // The stored codes select the options: scoring 3 is CHKMAX, penalty mode 2 is POPTION2 and
    // group source 1 is Option1.
    EXPECT_TRUE(p.checked("CHKMAX"));
    EXPECT_TRUE(p.checked("POPTION2"));
    EXPECT_TRUE(p.checked("Option1"));
    // Filling the boxes must raise neither the comma message, although race 6 holds a comma, nor
    // the penalty warning.
    EXPECT_TRUE(p.prog.platform.messages.empty());
}

TEST(Form19, PlainOkRewritesRecordOneExceptTheLowCoefficients) {
    for (const Profile* prof : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(prof->programName.toStdString());
        Program p(*prof);
        ASSERT_TRUE(p.open());
        p.prog.click("Form19", "OK191");
        EXPECT_EQ(p.prog.window("Form19"), nullptr);
        // Starts from the whole record as it was, so every byte not replaced below has to come
        // through the save unchanged, the filler at the end included.
        std::string expected = p.before;
        // Race r has its four characters at 229 + (r - 1) * 4, which puts race 2 at 233 and race 5
        // at 245. Races 1, 4 and 6 are not replaced, so 1.5, 0.5 and the text with the comma stay
        // as stored.
        expected.replace(229 + 1 * 4, 4, "1   ");  // race 2: 0.4
        expected.replace(229 + 2 * 4, 4, "1   ");  // race 3: blank
        expected.replace(229 + 4 * 4, 4, "1   ");  // race 5: negative
        // The fixture gives these races no coefficient. They become 1 too, although only three
        // races have been run: the rule covers the whole table.
        for (int r = 7; r <= 12; ++r) expected.replace(229 + (r - 1) * 4, 4, "1   ");
        EXPECT_EQ(p.record(), expected);
        // The header in memory has to match the file after saving.
        EXPECT_EQ(p.prog.state().HeaderBuffer.raceCoefficient[2], "1   ");
        EXPECT_TRUE(p.prog.platform.messages.empty());
    }
}

TEST(Form19, EditedValuesAreSaved) {
    Program p;
    ASSERT_TRUE(p.open());
    p.prog.type("Form19", "TXTMANIFES", "TROFEO D'AUTUNNO");
    p.prog.type("Form19", "TXTCIRCOLO", "LNI");
    p.prog.type("Form19", "TXTMANCHE", "2");
    p.prog.type("Form19", "TXTNREGAT", "4");
    p.prog.type("Form19", el("TEXT1", 4), "14");
    p.prog.type("Form19", el("TEXT2", 4), "7");
    // Empties the hour of race 1 alone, to show below that an empty box is saved as 0 while the
    // minute beside it keeps its 30.
    enter(p.prog, el("TEXT1", 1), "");
    p.prog.type("Form19", el("Text4", 4), "15.25");
    p.prog.type("Form19", el("Text5", 4), "1.2");
    // Typing is held to 8 characters of a date, whatever was stored.
    p.prog.type("Form19", el("Text6", 4), "04/05/2026");
    p.prog.click("Form19", "CHKMIN");
    p.prog.click("Form19", "Option2");
    p.prog.click("Form19", "OK191");

    const EventHeader h = readHeaderAt(p.path);
    EXPECT_EQ(h.eventName, padText("TROFEO D'AUTUNNO", 30));
    EXPECT_EQ(h.organizingClub, padText("LNI", 25));
    EXPECT_EQ(h.heatNumber, 2);
    EXPECT_EQ(h.racesRun, 4);
    EXPECT_EQ(h.startHour[4], 14);
    EXPECT_EQ(h.startMinute[4], 7);
    EXPECT_EQ(h.startSecond[4], 0);
    EXPECT_EQ(h.raceMiles[4], 15.25);
    EXPECT_EQ(h.raceCoefficient[4], "1.2 ");
    // Ten characters were typed and the first eight kept, 04/05/20, then padded to the ten of the
    // field.
    EXPECT_EQ(h.raceDate[4], "04/05/20  ");
    EXPECT_EQ(h.scoringSystem, 2);
    EXPECT_EQ(h.groupPointsSource, 2);
    // The penalty option was not clicked, so it keeps the fixture's value while the two other
    // groups change.
    EXPECT_EQ(h.penaltyMode, "2");
    EXPECT_EQ(h.startHour[1], 0);
    EXPECT_EQ(h.startMinute[1], 30);  // boxes not touched keep their values
    EXPECT_EQ(h.raceDate[1], "01/05/26  ");
}

TEST(Form19, CoefficientsOfPointFourOrLessBecomeOne) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The limit itself is replaced: 0.4 becomes 1, while 0.41 stays. Empty and non-numeric texts
    // are treated like low values. What is accepted is kept as typed and padded to four
    // characters, so .5 is not rewritten as 0.5.
    const Case cases[] = {{"0.4", "1   "}, {"", "1   "}, {"0", "1   "}, {"-2", "1   "}, {"abc", "1   "},
                          {"0.41", "0.41"}, {"0.5", "0.5 "}, {"2", "2   "}, {".5", ".5  "}};
    Program p;
    ASSERT_TRUE(p.open());
    int r = 1;
    // The position in the list doubles as the race number, so there can be at most twelve cases,
    // and the loop that checks them must run in the same order from race 1.
    for (const Case& c : cases) enter(p.prog, el("Text5", r++), c.typed);
    p.prog.click("Form19", "OK191");
    const EventHeader h = readHeaderAt(p.path);
    r = 1;
    for (const Case& c : cases) EXPECT_EQ(h.raceCoefficient[r++], c.stored) << "typed '" << c.typed << "'";
}

TEST(Form19, CommaInTheMilesIsRepairedAtTheFourthCharacterByOndatempoOnly) {
    struct Case {
        const char* text;
        double tempo, dist;
    };
    // A comma cannot be typed (the boxes refuse it); one that reaches the
    // box anyway is dealt with at saving.
    const Case cases[] = {{"100,5", 100.5, 100}, {"10,5", 10, 10}, {"1,25", 1, 1}};
    for (const Profile* prof : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(prof->programName.toStdString());
        Program p(*prof);
        ASSERT_TRUE(p.open());
        int r = 1;
        for (const Case& c : cases) {
            QLineEdit* box = p.box(el("Text4", r++));
            // Keeps the box from announcing the change, so the check that empties it at a comma
            // does not run and the text stays. The blocker ends with each pass of the loop, so
            // signals are back before OK is clicked.
            const QSignalBlocker quiet(box);
            box->setText(QString::fromLatin1(c.text));
        }
        p.prog.click("Form19", "OK191");
        const EventHeader h = readHeaderAt(p.path);
        r = 1;
        for (const Case& c : cases)
            EXPECT_EQ(h.raceMiles[r++], prof->isTimeOnDistance() ? c.dist : c.tempo) << c.text;
    }
}

TEST(Form19, RacesRunTakesDigitsFromZeroToTwelve) {
    struct Case {
        const char* typed;
        int stored;  // -1: refused
    };
    // The whole text must be digits, which rules out -1, 1.5 and 5x, and the value must not exceed
    // the twelve races of the table. A leading zero is accepted: 012 is saved as 12.
    const Case cases[] = {{"12", 12}, {"0", 0}, {"7", 7}, {"012", 12}, {"13", -1}, {"", -1},
                          {"abc", -1}, {"-1", -1}, {"1.5", -1}, {"5x", -1}, {"999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Program p;
        ASSERT_TRUE(p.open());
        // A second, valid change, so that an unchanged record after a refusal shows that nothing
        // was saved in part.
        p.prog.type("Form19", "TXTMANIFES", "NUOVO NOME");
        enter(p.prog, "TXTNREGAT", c.typed);
        // Leaves the box before OK, so that the focus found on it after a refusal was set by the
        // window.
        p.prog.focus("Form19", "TXTMANIFES");
        p.prog.click("Form19", "OK191");
        if (c.stored >= 0) {
            EXPECT_TRUE(p.prog.platform.messages.empty());
            EXPECT_EQ(readHeaderAt(p.path).racesRun, c.stored);
            EXPECT_EQ(p.prog.window("Form19"), nullptr);
        } else {
            EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{QStringLiteral("ERRORE N. REGATE")});
            EXPECT_EQ(p.record(), p.before);
            ASSERT_NE(p.prog.window("Form19"), nullptr);
            EXPECT_TRUE(p.box("TXTNREGAT")->hasFocus());
        }
    }
}

TEST(Form19, WithoutAnEventNameNothingIsWritten) {
    Program p;
    ASSERT_TRUE(p.open());
    p.prog.type("Form19", "TXTMANIFES", " ");
    p.prog.type("Form19", "TXTNREGAT", "99");  // the name is checked first
    p.prog.focus("Form19", "TXTCIRCOLO");
    p.prog.click("Form19", "OK191");
    // A single message: checking stops at the missing name and does not go on to report the 99.
    EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{QStringLiteral("MANCA IL NOME MANIFESTAZIONE")});
    EXPECT_EQ(p.record(), p.before);
    EXPECT_TRUE(p.box("TXTMANIFES")->hasFocus());
}

TEST(Form19, StartTimesAndMilesOutOfRangeAreRefused) {
    const QString hour = QStringLiteral("ERRORE ORA DI PARTENZA: immettere un numero da 0 a 24");
    const QString minute = QStringLiteral("ERRORE MINUTI DI PARTENZA: immettere un numero da 0 a 59");
    const QString second = QStringLiteral("ERRORE SECONDI DI PARTENZA: immettere un numero da 0 a 59");
    const QString miles = QStringLiteral("ERRORE MIGLIA: le miglia non possono essere negative");
    struct Case {
        const char* box;
        int race;
        const char* typed;
        QString message;  // empty: accepted
        // Used for accepted cases only; refused ones are compared with the whole old record
        // instead.
        double stored;
    };
    // Both sides of each limit: hour 24 passes and 25 does not, minute and second 59 pass and 60
    // does not, and miles may be 0 but not -0.1. An empty box counts as 0. Several races lie
    // beyond the three that were run, so the checks must cover the whole table.
    const Case cases[] = {
        {"TEXT1", 5, "24", {}, 24},       {"TEXT1", 5, "25", hour, 0},      {"TEXT1", 12, "-1", hour, 0},
        {"TEXT1", 1, "", {}, 0},          {"TEXT2", 6, "59", {}, 59},
        {"TEXT2", 6, "60", minute, 0},    {"TEXT2", 1, "-3", minute, 0},    {"TEXT2", 1, "", {}, 0},
        {"TEXT3", 7, "59", {}, 59},       {"TEXT3", 7, "60", second, 0},    {"TEXT3", 2, "99", second, 0},
        {"TEXT3", 2, "", {}, 0},          {"Text4", 8, "-5", miles, 0},     {"Text4", 1, "-0.1", miles, 0},
        {"Text4", 1, "0", {}, 0},         {"Text4", 1, "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(c.race) + ") '" + c.typed + "'");
        // A new program for each case, because an accepted one saves and closes the window.
        Program p;
        ASSERT_TRUE(p.open());
        enter(p.prog, el(c.box, c.race), c.typed);
        p.prog.focus("Form19", "TXTMANIFES");
        p.prog.click("Form19", "OK191");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(p.prog.platform.messages.empty());
            EXPECT_EQ(p.prog.window("Form19"), nullptr);
            const EventHeader h = readHeaderAt(p.path);
            const std::string box = c.box;
            // Picks the field that belongs to the box's array. Hours, minutes and seconds are
            // widened to double, so that one comparison serves them and the miles.
            const double stored = box == "TEXT1"   ? h.startHour[c.race]
                                  : box == "TEXT2" ? h.startMinute[c.race]
                                  : box == "TEXT3" ? h.startSecond[c.race]
                                                   : h.raceMiles[c.race];
            EXPECT_EQ(stored, c.stored);
        } else {
            EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{c.message});
            EXPECT_EQ(p.record(), p.before);
            ASSERT_NE(p.prog.window("Form19"), nullptr);
            // The focus must land on the very element at fault, not just on its array.
            EXPECT_TRUE(p.box(el(c.box, c.race))->hasFocus());
        }
    }
}

TEST(Form19, CommaAnywhereInMilesOrCoefficientEmptiesTheBox) {
    struct Case {
        const Profile* profile;
        const char* box;
        const char* typed;
        QString message;
    };
    const Case cases[] = {
        {&Profile::timeOnTime(), "Text4", "12,", kMilesCommaT},
        {&Profile::timeOnTime(), "Text4", "1,5", kMilesCommaT},
        {&Profile::timeOnTime(), "Text5", ",5", kCoeffCommaT},
        {&Profile::timeOnDistance(), "Text4", "100,5", kCommaD},
        {&Profile::timeOnDistance(), "Text5", "1,2", kCommaD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        Program p(*c.profile);
        ASSERT_TRUE(p.open());
        const QString typed = QString::fromLatin1(c.typed);
        // Splits off what is lost. For 100,5 that is 100 and the comma; the 5 typed afterwards is
        // all that remains in the box. For 12, nothing remains.
        const QString beforeComma = typed.left(typed.indexOf(','));
        p.prog.type("Form19", el(c.box, 2), typed);
        EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{c.message});
        // Emptied at the comma; what follows it is typed into the empty box.
        EXPECT_EQ(p.box(el(c.box, 2))->text(), typed.mid(beforeComma.size() + 1));
        // A paste is refused too.
        p.prog.platform.clearMessages();
        // Here the text arrives in one piece, so the 5 after the comma goes as well and the box
        // ends up empty.
        p.prog.setText("Form19", el(c.box, 3), QStringLiteral("3,5"));
        EXPECT_EQ(p.box(el(c.box, 3))->text(), QString());
        EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{c.message});
    }
}

// Follows one FirstKey flag through a chain of moves between boxes. The steps build on each other,
// so their order matters: box 2 of Text4 is typed into, left for others, and later typed into
// again.
TEST(Form19, FirstKeyReplacesEachBoxAndEachArrayElement) {
    Program p;
    p.prog.state().FirstKey.disarm();  // the load arms it
    ASSERT_TRUE(p.open());
    EXPECT_TRUE(p.prog.state().FirstKey.armed());

    // Entering and leaving boxes keeps them.
    p.prog.focus("Form19", "TXTMANIFES");
    p.prog.focus("Form19", el("Text4", 1));
    // Return, Left and Escape must not count as the first key, or 12.5 would be gone when it is
    // checked below.
    p.prog.press("Form19", el("Text4", 1), Qt::Key_Return);
    p.prog.press("Form19", el("Text4", 1), Qt::Key_Left);
    p.prog.press("Form19", el("Text4", 1), Qt::Key_Escape);
    p.prog.focus("Form19", el("Text4", 2));
    EXPECT_EQ(p.box("TXTMANIFES")->text(), QStringLiteral("COPPA ESTATE                  "));
    EXPECT_EQ(p.box(el("Text4", 1))->text(), QStringLiteral("12.5"));

    // The first key typed replaces, the next edit.
    p.prog.type("Form19", el("Text4", 2), "9");
    p.prog.type("Form19", el("Text4", 2), ".5");
    EXPECT_EQ(p.box(el("Text4", 2))->text(), QStringLiteral("9.5"));
    // Another element of the same array starts over.
    p.prog.type("Form19", el("Text4", 3), "7");
    EXPECT_EQ(p.box(el("Text4", 3))->text(), QStringLiteral("7"));
    EXPECT_EQ(p.box(el("Text4", 2))->text(), QStringLiteral("9.5"));
    // Backspace as first key empties the box.
    p.prog.press("Form19", el("TEXT1", 1), Qt::Key_Backspace);
    EXPECT_EQ(p.box(el("TEXT1", 1))->text(), QString());
    // The Backspace has used up the first key, and the 8 goes into a box that is already empty.
    p.prog.type("Form19", el("TEXT1", 1), "8");
    EXPECT_EQ(p.box(el("TEXT1", 1))->text(), QStringLiteral("8"));
    // Back into a box typed before: replaced again.
    p.prog.type("Form19", el("Text4", 2), "4");
    EXPECT_EQ(p.box(el("Text4", 2))->text(), QStringLiteral("4"));
    p.prog.type("Form19", "TXTCIRCOLO", "YC");
    EXPECT_EQ(p.box("TXTCIRCOLO")->text(), QStringLiteral("YC"));

    // Saving has to write what the boxes ended with: 4 for race 2, not the earlier 9.5, and the
    // event name as stored, since it was entered but not typed into.
    p.prog.click("Form19", "OK191");
    const EventHeader h = readHeaderAt(p.path);
    EXPECT_EQ(h.raceMiles[2], 4);
    EXPECT_EQ(h.raceMiles[3], 7);
    EXPECT_EQ(h.startHour[1], 8);
    EXPECT_EQ(h.organizingClub, padText("YC", 25));
    EXPECT_EQ(h.eventName, padText("COPPA ESTATE", 30));
}

TEST(Form19, PenaltyWarningCancelClosesWithoutSaving) {
    Program p;
    ASSERT_TRUE(p.open());  // no question while the window fills itself
    p.prog.type("Form19", "TXTMANIFES", "NOME CAMBIATO");
    // The answer has to be lined up before the click, because the question comes up while the
    // click is handled.
    p.prog.platform.answer(Answer::Cancel);
    p.prog.click("Form19", "POPTION1");
    // Stops the test if there is no message, since the first one is read on the next line.
    ASSERT_EQ(p.prog.platform.messages.size(), 1u);
    const platform::MessageRequest& q = p.prog.platform.messages[0];
    EXPECT_EQ(q.text, kPenaltyWarning);
    EXPECT_EQ(q.buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(q.icon, platform::Icon::Warning);
    HandicapProgram::settle();
    EXPECT_EQ(p.prog.window("Form19"), nullptr);
    // Cancel drops the other edits too: the changed name must not reach the file.
    EXPECT_EQ(p.record(), p.before);
}

TEST(Form19, PenaltyWarningOnlyWhenTheUserChangesTheOption) {
    Program p;
    ASSERT_TRUE(p.open());
    // The option already selected: nothing to warn about.
    p.prog.click("Form19", "POPTION2");
    EXPECT_TRUE(p.prog.platform.messages.empty());
    // A change, confirmed.
    p.prog.platform.answer(Answer::Ok);
    p.prog.click("Form19", "POPTION1");
    EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{kPenaltyWarning});
    EXPECT_TRUE(p.checked("POPTION1"));
    // The option is selected by now, so clicking it again asks nothing and the count stays at one.
    p.prog.click("Form19", "POPTION1");
    EXPECT_EQ(p.prog.platform.messages.size(), 1u);
    p.prog.click("Form19", "OK191");
    EXPECT_EQ(readHeaderAt(p.path).penaltyMode, "1");
}

TEST(Form19, AfterTheDataResetAPlainOkKeepsPenaltyModeAndGroupSource) {
    EventHeader reset = fixtureHeader();
    reset.eventName = padText("", 30);
    reset.organizingClub = padText("", 25);
    // Scoring 0 belongs to none of the options, so the window has to pick a default when it loads.
    reset.heatNumber = reset.scoringSystem = reset.racesRun = 0;
    for (int r = 1; r <= MaxRaces; ++r) {
        reset.startHour[r] = reset.startMinute[r] = reset.startSecond[r] = 0;
        reset.raceMiles[r] = 0;
        reset.raceCoefficient[r] = "    ";
        reset.raceDate[r] = std::string(10, ' ');
    }
    reset.penaltyMode = "1";
    // These two stay valid after the reset, unlike the scoring, and must come through the load and
    // the save as they are.
    reset.groupPointsSource = 1;
    struct Case {
        const Profile* profile;
        const char* scoringOption;
        int scoring;
    };
    // The default differs by profile: for a stored 0, time on time selects CHKOLI and saves 1,
    // while time on distance selects CHKMAX and saves 3.
    const Case cases[] = {{&Profile::timeOnTime(), "CHKOLI", 1}, {&Profile::timeOnDistance(), "CHKMAX", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile->programName.toStdString());
        Program p(*c.profile, reset);
        ASSERT_TRUE(p.open());
        EXPECT_TRUE(p.checked(c.scoringOption));
        EXPECT_TRUE(p.checked("POPTION1"));
        EXPECT_TRUE(p.checked("Option1"));
        // The name was cleared by the reset: one must be typed.
        p.prog.click("Form19", "OK191");
        EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{QStringLiteral("MANCA IL NOME MANIFESTAZIONE")});
        p.prog.type("Form19", "TXTMANIFES", "NUOVA");
        // The second OK goes through on the name alone; a race count of 0 is valid.
        p.prog.click("Form19", "OK191");
        const EventHeader h = readHeaderAt(p.path);
        EXPECT_EQ(h.scoringSystem, c.scoring);
        EXPECT_EQ(h.penaltyMode, "1");
        EXPECT_EQ(h.groupPointsSource, 1);
        EXPECT_EQ(h.racesRun, 0);
    }
    // The warning works after such a load as after any other.
    Program p(Profile::timeOnTime(), reset);
    ASSERT_TRUE(p.open());
    p.prog.platform.answer(Answer::Ok);
    p.prog.click("Form19", "POPTION2");
    EXPECT_EQ(p.prog.platform.messageTexts(), QStringList{kPenaltyWarning});
}

TEST(Form19, OkClosesTheArchiveMenuExitWritesNothing) {
    Program p;
    // A bare window under the name Form2 is enough here, as only its being open or closed is
    // checked.
    p.prog.app().windows().add(QStringLiteral("Form2"), [] { return new ui::Window(QStringLiteral("Form2")); });
    p.prog.app().showWindow(QStringLiteral("Form2"));
    ASSERT_TRUE(p.open());
    p.prog.type("Form19", "TXTMANIFES", "ALTRO");
    p.prog.click("Form19", "OK192");
    EXPECT_EQ(p.prog.window("Form19"), nullptr);
    // Leaving by OK192 keeps Form2 open; OK191 at the end of the test closes it together with
    // Form19.
    EXPECT_NE(p.prog.window("Form2"), nullptr);
    EXPECT_EQ(p.record(), p.before);

    ASSERT_TRUE(p.open());
    // Opened afresh, the window loads the stored header, so the abandoned name must not show up
    // again.
    EXPECT_EQ(p.box("TXTMANIFES")->text(), QStringLiteral("COPPA ESTATE                  "));
    p.prog.click("Form19", "OK191");
    EXPECT_EQ(p.prog.window("Form19"), nullptr);
    EXPECT_EQ(p.prog.window("Form2"), nullptr);
}

TEST(Form19, ShownAgainWhileOpenKeepsWhatWasTyped) {
    Program p;
    ASSERT_TRUE(p.open());
    p.prog.type("Form19", "TXTCIRCOLO", "LNI");
    // Showing a window that is already open must not load the header again, or the typed club
    // would be lost.
    ASSERT_TRUE(p.open());
    EXPECT_EQ(p.box("TXTCIRCOLO")->text(), QStringLiteral("LNI"));
}

TEST(Form19, ClosesWhenAnotherArchiveIsOpened) {
    Program p;
    ASSERT_TRUE(p.open());
    EventHeader other = makeHeader("ALTRA REGATA", 1);
    const std::string otherPath = p.inst.writeArchive("ALTRO.CHS", other, {});
    const std::string otherBefore = readRecord(otherPath, 1);
    ASSERT_TRUE(p.prog.app().openArchive(otherPath, QStringLiteral("ALTRO.CHS")));
    EXPECT_EQ(p.prog.window("Form19"), nullptr);
    // Form18 stays open in the same situation and follows the new archive. Form19 holds values
    // loaded from the old one, and closing must not write them into the new record 1.
    EXPECT_EQ(readRecord(otherPath, 1), otherBefore);
}

TEST(Form19, HelpMenusNameTheWindowsTexts) {
    struct Case {
        const Profile* profile;
        const char* window;
        // Names are twelve characters long, so GUIDA18.TXT carries a blank at its end while
        // GUIDAD18.TXT fills the width.
        std::string helpFile;
    };
    const Case cases[] = {{&Profile::timeOnTime(), "Form18", "GUIDA18.TXT "},
                          {&Profile::timeOnTime(), "Form19", "GUIDA19.TXT "},
                          {&Profile::timeOnDistance(), "Form18", "GUIDAD18.TXT"},
                          {&Profile::timeOnDistance(), "Form19", "GUIDAD19.TXT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpFile);
        Program p(*c.profile);
        ASSERT_TRUE(p.started);
        ASSERT_NE(p.prog.app().showWindow(QString::fromLatin1(c.window)), nullptr);
        p.prog.click(QString::fromLatin1(c.window), "aiuto");
        EXPECT_EQ(p.prog.state().HelpFile, c.helpFile);
    }
}

TEST(Form19, OptionCaptionsOfBothWindowsInBothBuilds) {
    struct Case {
        const Profile* profile;
        const char* window;
        const char* option;
        const char* caption;
        const char* frame;
    };
    const char* groupsT = "PUNTEGGIO CLASSIFICHE PER GRUPPI";
    // Leading blanks in the captions are part of the comparison. The penalty options are spelled
    // POption in Form18 and POPTION in Form19, and are looked up by those names.
    const Case cases[] = {
        {&Profile::timeOnTime(), "Form18", "Option1", "Con il punteggio preso nelle class. in generale", groupsT},
        {&Profile::timeOnTime(), "Form18", "Option2", "Con il punteggio preso nelle class. per gruppi", groupsT},
        {&Profile::timeOnTime(), "Form18", "POption1", " A percentuale sul tempo", "PENALIZZAZIONI"},
        {&Profile::timeOnTime(), "Form18", "POption2", " A numero di posizioni", "PENALIZZAZIONI"},
        {&Profile::timeOnTime(), "Form19", "Option1", "Con punti delle class. in generale", groupsT},
        {&Profile::timeOnTime(), "Form19", "Option2", "Con punti delle class. per gruppi", groupsT},
        {&Profile::timeOnTime(), "Form19", "POPTION1", " A percentuale del tempo", "PENALIZZAZIONI"},
        {&Profile::timeOnTime(), "Form19", "POPTION2", " A numero di posizioni", "PENALIZZAZIONI"},
        {&Profile::timeOnTime(), "Form19", "CHKOLI", " OLIMPICO", "PUNTEGGIO"},
        {&Profile::timeOnDistance(), "Form18", "Option1", "Con punteggi presi nelle class. generali", groupsT},
        {&Profile::timeOnDistance(), "Form18", "Option2", "Con punteggi presi nelle class. per gruppi", groupsT},
        {&Profile::timeOnDistance(), "Form18", "POption1", "A percentuale sul tempo", "PENALIZZAZIONI"},
        {&Profile::timeOnDistance(), "Form18", "POption2", "A posizioni di classifica", "PENALIZZAZIONI"},
        {&Profile::timeOnDistance(), "Form19", "Option1", "Con punteggi delle class. in generale",
         "PUNTEGGI CLASSIFICHE PER GRUPPI"},
        {&Profile::timeOnDistance(), "Form19", "Option2", "Con punteggi delle class. per gruppi",
         "PUNTEGGI CLASSIFICHE PER GRUPPI"},
        {&Profile::timeOnDistance(), "Form19", "POPTION1", "A percentuale sul tempo", "PENALIZZAZIONI"},
        {&Profile::timeOnDistance(), "Form19", "POPTION2", "A posizioni di classifica", "PENALIZZAZIONI"},
        {&Profile::timeOnDistance(), "Form18", "CHKMAX", " MASSIMO", "PUNTEGGIO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile->programName.toStdString() + " " + c.window + " " + c.option);
        Program p(*c.profile);
        ASSERT_TRUE(p.started);
        const QString window = QString::fromLatin1(c.window);
        ASSERT_NE(p.prog.app().showWindow(window), nullptr);
        auto* option = p.prog.control<QRadioButton>(window, QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromLatin1(c.caption));
        // The cast yields null if the option's direct parent is not a group box, so the next check
        // also catches a button placed outside its frame.
        auto* frame = qobject_cast<QGroupBox*>(option->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(c.frame));
    }
}

TEST(Form19, TypingIsHeldToEachBoxsWidthInBothWindows) {
    struct Case {
        const char* window;
        QString box;
        int width;
    };
    const Case cases[] = {
        {"Form18", "TXTMANIFES", 30},   {"Form18", "TXTCIRCOLO", 25},   {"Form18", "TXTMANCHE", 1},
        {"Form19", "TXTMANIFES", 30},   {"Form19", "TXTCIRCOLO", 25},   {"Form19", "TXTMANCHE", 1},
        {"Form19", "TXTNREGAT", 3},     {"Form19", el("TEXT1", 1), 2},  {"Form19", el("TEXT2", 7), 2},
        {"Form19", el("TEXT3", 12), 2}, {"Form19", el("Text4", 1), 5},  {"Form19", el("Text5", 12), 4},
        {"Form19", el("Text6", 3), 8},
    };
    // One program with both windows open serves all the cases, as nothing is saved in between.
    Program p;
    ASSERT_TRUE(p.open());
    ASSERT_NE(p.prog.app().showWindow(QStringLiteral("Form18")), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box.toStdString());
        const QString window = QString::fromLatin1(c.window);
        // Forty characters exceed the widest box, which takes 30. The digit 1 avoids the comma
        // check, and in Form19 the first key replaces the stored text, so exactly the box's width
        // in ones should remain.
        p.prog.type(window, c.box, QString(40, QLatin1Char('1')));
        EXPECT_EQ(p.prog.text(window, c.box), QString(c.width, QLatin1Char('1')));
    }
}

TEST(Form19, OnAnArchiveWithoutRecordOneItSaysSoAndCloses) {
    TempInstall inst;
    // No archive is written beforehand, so there is no record 1 to load.
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // The result is not checked, because the window is expected to close itself again.
    prog.app().showWindow(QStringLiteral("Form19"));
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{QStringLiteral("L' archivio barche e' vuoto")});
    EXPECT_EQ(prog.window("Form19"), nullptr);
    EXPECT_EQ(recordCountOf(inst.pathOf("BARCHE2.CHS")), 0);
}

namespace {
// Where the words of a label's one line are drawn, as x in the window:
// the left and right end of each.
QList<std::pair<qreal, qreal>> drawnWords(const QLabel* label) {
    const QString text = label->text();
    // Lays the text out once more in the label's own font, since a label does not tell where each
    // of its words is drawn.
    QTextLayout layout(text, label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Far wider than any heading, so the text does not wrap and the single line holds all of it.
    line.setLineWidth(1e6);
    layout.endLayout();
    const QRect r = label->contentsRect();
    qreal left = r.left();
    // Right-aligned text begins its own width before the right edge. The 1 is needed because
    // QRect::right() is the last pixel inside, not the one after it.
    if (label->alignment() & Qt::AlignRight) left = r.right() + 1 - line.naturalTextWidth();
    // Moves from label to window coordinates, to match leftOf and rightOf.
    left += label->mapTo(label->window(), QPoint(0, 0)).x();
    QList<std::pair<qreal, qreal>> words;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ')) continue;
        int end = i;
        while (end < text.size() && text.at(end) != QLatin1Char(' ')) ++end;
        // end is one past the last letter, which makes the second value the word's right edge. For
        // "PARTENZA  hh   mm   ss" the pairs come from positions 0 and 8, 10 and 12, 15 and 17, 20
        // and 22.
        words.append({left + line.cursorToX(i), left + line.cursorToX(end)});
        // Continues at the blank that ended the word; the loop's own step then passes over it.
        i = end;
    }
    return words;
}

// Window coordinates, so that widgets with different parents can be compared.
int leftOf(const QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).x(); }
int rightOf(const QWidget* w) { return leftOf(w) + w->width(); }
}  // namespace

TEST(Form19, RaceTableHeadingsStandOverTheirBoxesAcrossTheFrame) {
    for (const Profile* profile : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(profile->isTimeOnDistance() ? "ondadist" : "ondatempo");
        Program p(*profile);
        ASSERT_TRUE(p.open());
        QGroupBox* frame = nullptr;
        for (auto* g : p.prog.window("Form19")->findChildren<QGroupBox*>())
            if (g->title() == QStringLiteral("DATI REGATE")) frame = g;
        ASSERT_NE(frame, nullptr);
        QHash<QString, QLabel*> heads;
        // Keyed by caption, so of two labels with the same text only the later one would be kept.
        // The headings looked up below must therefore be unique in the frame.
        for (QLabel* l : frame->findChildren<QLabel*>()) heads.insert(l->text(), l);
        ASSERT_TRUE(heads.contains(QStringLiteral("PARTENZA  hh   mm   ss")));

        // hh, mm and ss over the middle of the hour, minute and second boxes
        // of every row; the caption's first word before the hour box.
        const auto words = drawnWords(heads.value(QStringLiteral("PARTENZA  hh   mm   ss")));
        // The loop below reads words[1] to words[3], so a different number of words has to stop
        // the test.
        ASSERT_EQ(words.size(), 4);
        // The first and the last row stand for the whole column.
        for (int r : {1, 12}) {
            const QWidget* boxes[] = {p.box(el("TEXT1", r)), p.box(el("TEXT2", r)), p.box(el("TEXT3", r))};
            for (int c = 0; c < 3; ++c) {
                // c + 1 skips PARTENZA, so column 0 is hh over the hour box, then mm and ss.
                const qreal word = (words[c + 1].first + words[c + 1].second) / 2;
                // Divided by 2.0 because both edges are integers and a half pixel would otherwise
                // be cut off.
                const qreal box = (leftOf(boxes[c]) + rightOf(boxes[c])) / 2.0;
                EXPECT_NEAR(word, box, 3) << "column " << c << " row " << r;
            }
            EXPECT_LT(words[0].second, leftOf(boxes[0]));
        }
        // The other headings start where their boxes do.
        const std::pair<const char*, const char*> columns[] = {{"MIGLIA", "Text4"}, {"COEFF.", "Text5"},
                                                                {"    DATA", "Text6"}};
        for (const auto& [head, array] : columns) {
            ASSERT_TRUE(heads.contains(QString::fromLatin1(head))) << head;
            // Compares the edges of the label and the box, not the drawn text: the blanks before
            // DATA move the word but not the label.
            EXPECT_EQ(leftOf(heads.value(QString::fromLatin1(head))), leftOf(p.box(el(array, 1)))) << head;
        }
        // The table spans the frame: the dates end at its right side.
        const int frameRight = leftOf(frame) + frame->layout()->contentsRect().right() + 1;
        EXPECT_NEAR(rightOf(p.box(el("Text6", 1))), frameRight, 1);
        // Keeps a gap of more than 20 pixels between the seconds and the miles.
        EXPECT_LT(rightOf(p.box(el("TEXT3", 1))) + 20, leftOf(p.box(el("Text4", 1))));
    }
}
