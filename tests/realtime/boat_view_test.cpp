// reale's boat view (Form5).
#include <QLineEdit>

#include "archive/archive_work.h"
#include "archive/text.h"
#include "realtime/form3.h"
#include "realtime/form5.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"

using namespace ondara;
using namespace ondara::testing;
using platform::Answer;

namespace {
const char* F5 = "Form5";
const QString kNoBoat = QStringLiteral("PRIMA CERCA UN NUMERO VELICO ESISTENTE");
// Asked when the key in the boxes differs from that of the boat found. Its default button is No,
// while the question for the order boxes below defaults to Yes.
const QString kKeyQuestion = QStringLiteral("SEI SICURO DI VOLER CAMBIARE IL NUMERO VELICO?");
const QString kOrderQuestion =
    QStringLiteral("Prima di modificare questo campo se non sei sicuro vedi l' Aiuto. Vuoi modificare ?");

// A boat with awkward stored values: points that print shorter than they
// are, an order as a code, a flag.
RealBoatRec storedBoat() {
    RealBoatRec b = makeRealBoat("ITA", "12", "SCAFO DODICI");
    b.skipperName = padText("ROSSI", 20);
    b.club = "CVR  ";
    b.arrivalOrder[1] = "3    ";
    b.arrivalOrder[2] = "DNF  ";
    // The box shows this as 0.3, which is a different double. Saving the shown text of an
    // untouched box would therefore alter the file, and the round trip test relies on that
    // difference.
    b.points[1] = 0.1 + 0.2;  // 0.30000000000000004
    b.points[2] = 7;
    b.penaltyFlag[1] = "P";
    b.totalPoints = 1.0 / 3.0;
    b.raw = b.encode();
    // No field covers this byte, so it is set in the encoded bytes and the record decoded from
    // them again. A save that rebuilt the record from its fields alone would lose it.
    b.raw[299] = 'k';  // behind the last field
    return RealBoatRec::decode(b.raw);
}

// Starts the program on one archive and opens the boat view through the menu, Form1 to Form2 to
// Form5. The first boat given is in record 2.
struct Fixture {
    TempInstall inst;
    std::string path;
    // Built from inst, so it must stay declared after it; members are also destroyed in reverse,
    // which ends the program before its installation goes.
    RealProgram prog{inst};

    explicit Fixture(const std::vector<RealBoatRec>& boats) {
        path = realPath(inst, "DERIVE.RAC");
        writeRealArchive(path, makeRealHeader(), boats);
        EXPECT_TRUE(prog.start());
        prog.click("Form1", "Label1");
        prog.click("Form2", "Label8");
        EXPECT_NE(prog.window(F5), nullptr);
    }
    void search(const QString& nation, const QString& sail) {
        prog.setText(F5, "TXT0", nation);
        prog.setText(F5, "TEXT1", sail);
        prog.click(F5, "OK51");
    }
};
}  // namespace

TEST(RealForm5, SearchShowsTheBoatWithALowerCaseKey) {
    Fixture f({makeRealBoat("FRA", "1"), storedBoat()});
    EXPECT_EQ(f.prog.window(F5)->windowTitle(), "VISIONE E MODIFICA DATI BARCHE       DERIVE.RAC");
    EXPECT_EQ(f.prog.state().RecPos, 2);
    f.search("ita", "12");
    EXPECT_TRUE(f.prog.platform.messages.empty());
    // FRA 1 takes record 2, so ITA 12 is found in record 3. The search ignores case, but the
    // nation box keeps what was typed, as checked further down.
    EXPECT_EQ(f.prog.app().windows().find<realtime::Form5>("Form5")->found().recNo, 3);
    EXPECT_EQ(f.prog.text(F5, "TEXT2"), QString::fromStdString(padText("SCAFO DODICI", 18)));
    EXPECT_EQ(f.prog.text(F5, "Text4"), "CVR  ");
    EXPECT_EQ(f.prog.text(F5, "Text5(1)"), "3    ");
    EXPECT_EQ(f.prog.text(F5, "Text5(2)"), "DNF  ");
    EXPECT_EQ(f.prog.text(F5, "Text11(1)"), "0.3");
    EXPECT_EQ(f.prog.text(F5, "Text6(1)"), "P");
    EXPECT_EQ(f.prog.text(F5, "TXTTOTG"), "0.333333333333333");
    EXPECT_EQ(f.prog.text(F5, "TXT0"), "ita");

    f.search("ITA", "99");
    EXPECT_EQ(f.prog.platform.lastMessage(), " ERRORE NUMERO VELA");
    // The failed search has also dropped the boat found before it. If ITA 12 were still held, OK
    // would save under a key that was not found.
    f.prog.click(F5, "OK52");
    EXPECT_EQ(f.prog.platform.lastMessage(), kNoBoat);
    f.search("ITA", "");
    EXPECT_EQ(f.prog.platform.lastMessage(), "IMMETTI UN NUMERO VELICO");
}

TEST(RealForm5, ARoundTripChangesOnlyTheTypedFields) {
    Fixture f({storedBoat()});
    const QByteArray before = fileBytes(f.path);
    f.search("ITA", "12");
    f.prog.setText(F5, "TEXT3", "BIANCHI");
    f.prog.setText(F5, "Text11(2)", "8.5");
    f.prog.click(F5, "OK52");
    EXPECT_TRUE(f.prog.platform.messages.empty()) << f.prog.platform.lastMessage().toStdString();
    RealBoatRec expected = storedBoat();
    expected.skipperName = padText("BIANCHI", 20);
    expected.points[2] = 8.5;
    QByteArray want = before;
    const std::string rec = expected.encode();
    // Records are 300 bytes long, so record 2 starts at offset 300. The length is passed
    // explicitly because the binary record may contain zero bytes.
    want.replace(300, 300, QByteArray(rec.data(), 300));
    EXPECT_EQ(fileBytes(f.path), want);  // untouched points and total bit for bit, byte 299 kept
    // The window is reset and OK again needs a new search.
    EXPECT_EQ(f.prog.text(F5, "TXT0"), "ITA");
    EXPECT_EQ(f.prog.text(F5, "TEXT1"), "");
    EXPECT_EQ(f.prog.text(F5, "Text11(16)"), "0");
    EXPECT_EQ(f.prog.text(F5, "TXTTOTG"), "0");
    f.prog.click(F5, "OK52");
    EXPECT_EQ(f.prog.platform.lastMessage(), kNoBoat);
}

TEST(RealForm5, OrderBoxAsksAtTheFirstKey) {
    Fixture f({storedBoat()});
    f.search("ITA", "12");
    // No: the key works on the old text at the caret (the end), and the
    // next key asks again.
    f.prog.platform.answer(Answer::No);
    f.prog.press(F5, "Text5(1)", Qt::Key_Backspace);
    ASSERT_EQ(f.prog.platform.messages.size(), 1u);
    EXPECT_EQ(f.prog.platform.messages[0].text, kOrderQuestion);
    EXPECT_EQ(f.prog.platform.messages[0].defaultButton, Answer::Yes);
    // The stored order is padded to five characters and the caret stands behind the padding, so
    // Backspace removes a blank and not the 3.
    EXPECT_EQ(f.prog.text(F5, "Text5(1)"), "3   ");
    f.prog.platform.answer(Answer::No);
    f.prog.type(F5, "Text5(1)", "1");
    EXPECT_EQ(f.prog.platform.messages.size(), 2u);
    // The typed 1 lands behind the three blanks that are left: after No the old text is kept and
    // merely edited.
    EXPECT_EQ(f.prog.text(F5, "Text5(1)"), "3   1");
    f.prog.platform.answer(Answer::Yes);
    f.prog.type(F5, "Text5(1)", "d");
    EXPECT_EQ(f.prog.platform.messages.size(), 3u);
    EXPECT_EQ(f.prog.text(F5, "Text5(1)"), "d");
    // Yes given: the old text is gone and later keys type on.
    f.prog.type(F5, "Text5(1)", "sq");
    EXPECT_EQ(f.prog.platform.messages.size(), 3u);
    EXPECT_EQ(f.prog.text(F5, "Text5(1)"), "dsq");
    // Keys that neither type nor delete do not ask.
    f.prog.focus(F5, "TEXT2");
    f.prog.press(F5, "Text5(2)", Qt::Key_Left);
    EXPECT_EQ(f.prog.platform.messages.size(), 3u);
    f.prog.click(F5, "OK52");
    // The order is upper-cased and padded to five on saving. The second box was visited with a
    // cursor key only and keeps its code.
    EXPECT_EQ(readRealBoatAt(f.path, 2).arrivalOrder[1], "DSQ  ");
    EXPECT_EQ(readRealBoatAt(f.path, 2).arrivalOrder[2], "DNF  ");
}

TEST(RealForm5, AChangedKeyIsAskedAndCheckedFirst) {
    Fixture f({storedBoat(), makeRealBoat("ITA", "7")});
    const QByteArray before = fileBytes(f.path);
    f.search("ITA", "12");
    f.prog.setText(F5, "TEXT1", "13");
    f.prog.platform.answer(Answer::No);
    f.prog.click(F5, "OK52");
    EXPECT_EQ(f.prog.platform.lastMessage(), kKeyQuestion);
    EXPECT_EQ(f.prog.platform.messages.back().defaultButton, Answer::No);
    EXPECT_EQ(fileBytes(f.path), before);

    struct Case {
        const char* sail;
        QString message;
    };
    // ITA 7 is the other boat in the archive. FINE and CANC are reserved in any case, since a boat
    // stored under them would read as the end marker or as deleted.
    for (const Case& c : {Case{"7", QStringLiteral("NUMERO VELICO GIA' PRESENTE")},
                          Case{"fine", realtime::markerSailMessage()}, Case{"Canc", realtime::markerSailMessage()},
                          Case{"", QStringLiteral("MANCA N. VELICO")}}) {
        SCOPED_TRACE(c.sail);
        f.prog.platform.clearMessages();
        f.prog.setText(F5, "TEXT1", c.sail);
        f.prog.platform.answer(Answer::Yes);
        f.prog.click(F5, "OK52");
        // The list must match exactly: the question comes first and the new key is checked after
        // Yes. The messages are cleared per case so that earlier ones do not count.
        EXPECT_EQ(f.prog.platform.messageTexts(), (QStringList{kKeyQuestion, c.message}));
        EXPECT_EQ(fileBytes(f.path), before);
    }
    f.prog.platform.clearMessages();
    f.prog.setText(F5, "TEXT1", "13");
    // A single blank counts as no hull name.
    f.prog.setText(F5, "TEXT2", " ");
    f.prog.platform.answer(Answer::Yes);
    f.prog.click(F5, "OK52");
    EXPECT_EQ(f.prog.platform.lastMessage(), "MANCA NOME YACHT");

    // The refusals have not dropped the boat found: with the hull name corrected and 13 still in
    // the sail box, the save works without a new search. The key question comes again, so another
    // Yes is queued.
    f.prog.setText(F5, "TEXT2", "RINOMINATA");
    f.prog.platform.answer(Answer::Yes);
    f.prog.click(F5, "OK52");
    EXPECT_EQ(readRealBoatAt(f.path, 2).key(), "ITA13    ");
}

TEST(RealForm5, TheSaveFollowsTheBoatAfterASortAndRefusesAGoneOne) {
    Fixture f({storedBoat(), makeRealBoat("FRA", "1")});
    f.search("ITA", "12");
    // Another window sorts the archive meanwhile: the boat moves to record 3.
    RecordFile& file = f.prog.state().archive;
    // ITA 12 was found in record 2, and after the sort FRA 1 is there. The save has to look the
    // boat up by its key again, or it would overwrite FRA 1.
    ASSERT_TRUE(sortRecordsByKey(file, ArchiveKind::realTime()).ok);
    ASSERT_EQ(readRealBoatAt(f.path, 3).key(), "ITA12    ");
    f.prog.setText(F5, "TEXT3", "VERDI");
    f.prog.click(F5, "OK52");
    EXPECT_EQ(readRealBoatAt(f.path, 3).skipperName, padText("VERDI", 20));
    EXPECT_EQ(readRealBoatAt(f.path, 2).key(), "FRA1     ");

    // Deleted meanwhile: nothing is written and a new search is needed.
    f.search("ITA", "12");
    // Deletion puts CANC in place of the sail number, so the old key can no longer be found
    // although the record still exists.
    ASSERT_EQ(deleteBoat(file, ArchiveKind::realTime(), "ITA", "12"), DeleteResult::Deleted);
    const QByteArray before = fileBytes(f.path);
    f.prog.click(F5, "OK52");
    EXPECT_EQ(f.prog.platform.lastMessage(), kNoBoat);
    EXPECT_EQ(fileBytes(f.path), before);
    EXPECT_TRUE(f.prog.app().windows().find<realtime::Form5>("Form5")->found().empty());
}

TEST(RealForm5, PointsRefuseACommaAnywhere) {
    Fixture f({storedBoat()});
    f.search("ITA", "12");
    for (const char* box : {"Text11(3)", "TXTTOTG"}) {
        f.prog.platform.clearMessages();
        // The whole text is set at once with the comma in the middle, so the check has to look at
        // the text and not just at the last key. The box is emptied, not corrected to 1.5.
        f.prog.setText(F5, box, "1,5");
        EXPECT_EQ(f.prog.platform.lastMessage(), "Usa il punto non la virgola!") << box;
        EXPECT_EQ(f.prog.text(F5, box), "") << box;
    }
}

TEST(RealForm5, AnotherArchiveClearsTheFoundBoatAndEsciClosesTheMenu) {
    Fixture f({storedBoat()});
    const std::string other = realPath(f.inst, "ALTRO.RAC");
    // The second archive holds the same boat in the same record. A find left over from the first
    // would be saved into it without any mismatch, which is what the byte comparison below would
    // show.
    writeRealArchive(other, makeRealHeader(), {storedBoat()});
    f.search("ITA", "12");
    f.prog.platform.answerFile(QString::fromStdString(other));
    f.prog.click("Form1", "apri1");
    EXPECT_EQ(f.prog.window(F5)->windowTitle(),
              "VISIONE E MODIFICA DATI SCAFI       " + QString::fromStdString(other).toUpper());
    const QByteArray before = fileBytes(other);
    f.prog.click(F5, "OK52");
    EXPECT_EQ(f.prog.platform.lastMessage(), kNoBoat);
    EXPECT_EQ(fileBytes(other), before);
    f.prog.click(F5, "OK53");
    // The windows go when pending events are run, not within the click, so the checks for null
    // have to wait for this.
    ProgramDriver::runPending();
    EXPECT_EQ(f.prog.window(F5), nullptr);
    EXPECT_EQ(f.prog.window("Form2"), nullptr);
    EXPECT_EQ(f.prog.state().RecPos, 2);
}
