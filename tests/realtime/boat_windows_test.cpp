// reale's boat entry (Form3) and deletion (Form4).
#include <QLineEdit>

#include "archive/text.h"
#include "realtime/form3.h"
#include "support/real_fixtures.h"
#include "support/real_program.h"
#include "ui_common/archive_menu.h"

using namespace ondara;
using namespace ondara::testing;

namespace {
const char* F3 = "Form3";
const char* F4 = "Form4";

// An archive with event data only, then the boat entry in create mode.
void createMode(TempInstall& inst, RealProgram& prog) {
    // The last argument leaves out the end marker, so the file ends after the event data and the
    // form has to write the first marker itself.
    writeRealArchive(realPath(inst, "DERIVE.RAC"), makeRealHeader(), {}, false);
    ASSERT_TRUE(prog.start());
    // Both values must be set before the window is shown: 0 selects create mode, and 2 is the
    // first boat record, after the header.
    prog.state().AddMode = 0;
    prog.state().RecPos = 2;
    prog.app().showWindow(QStringLiteral("Form3"));
    // A failed ASSERT here leaves just this helper, not the test that called it.
    ASSERT_NE(prog.window(F3), nullptr);
}

void addMode(RealProgram& prog) {
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label6");
    // In a full or damaged archive the form gives up as it opens. Running the pending events lets
    // it disappear before the caller looks for it.
    ProgramDriver::runPending();
}

// Fills all five boxes, so the default arguments also clear a skipper or club left from an earlier
// entry.
void enter(RealProgram& prog, const QString& nation, const QString& sail, const QString& hull,
           const QString& skipper = {}, const QString& club = {}) {
    prog.setText(F3, "TXTNAZ", nation);
    prog.setText(F3, "TXTNVELICO", sail);
    prog.setText(F3, "TXTYACHT", hull);
    prog.setText(F3, "TXTSKIPPER", skipper);
    prog.setText(F3, "TXTCIRCOLO", club);
}

void store(RealProgram& prog) {
    // Create mode shows OK31 and add mode hides it in favour of OK33. isVisibleTo asks whether the
    // button would show inside its window, so the answer does not depend on the window being on
    // screen.
    const char* ok = prog.control<QWidget>(F3, "OK31")->isVisibleTo(prog.window(F3)) ? "OK31" : "OK33";
    prog.click(F3, ok);
}
}  // namespace

TEST(RealForm3, CreateModeBoatThenMarker) {
    TempInstall inst;
    RealProgram prog(inst);
    createMode(inst, prog);
    const std::string path = realPath(inst, "DERIVE.RAC");
    EXPECT_EQ(prog.window(F3)->windowTitle(), "CARICAMENTO  ARCHIVIO          DERIVE.RAC");
    EXPECT_EQ(prog.text(F3, "TXTNAZ"), "ITA");
    // Three texts are longer than their fields: the hull name is cut at 18 characters, which here
    // ends on a blank, the skipper at 20 and the club at 5. Nation and sail number are stored in
    // capitals.
    enter(prog, "ita", "ab12", "SCAFO CON UN NOME MOLTO LUNGO", "SKIPPER DAL NOME LUNGHISSIMO", "CVROMA");
    store(prog);
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    const RealBoatRec b = readRealBoatAt(path, 2);
    EXPECT_EQ(b.nation, "ITA");
    EXPECT_EQ(b.sailNumber, "AB12  ");
    EXPECT_EQ(b.hullName, "SCAFO CON UN NOME ");
    EXPECT_EQ(b.skipperName, "SKIPPER DAL NOME LUN");
    EXPECT_EQ(b.club, "CVROM");
    const RealBoatRec m = readRealBoatAt(path, 3);
    // The end marker follows the last boat as nation ZZZ with sail number FINE. Its remaining
    // fields are not cleared: the hull name is still that of the boat just stored.
    EXPECT_EQ(m.nation, "ZZZ");
    EXPECT_EQ(m.sailNumber, "FINE  ");
    EXPECT_EQ(m.hullName, b.hullName);
    EXPECT_EQ(prog.text(F3, "TXTNAZ"), "ITA");
    EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "");

    // The same key again, in lower case: refused and the box emptied.
    enter(prog, "ITA", "Ab12", "ALTRO");
    store(prog);
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
    EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "");
    enter(prog, "ITA", "7", "SECONDA");
    store(prog);
    // The second boat takes over the marker's record 3 and the marker moves on to 4, where RecPos
    // now points for the next boat.
    EXPECT_EQ(readRealBoatAt(path, 3).sailNumber, padText("7", 6));
    EXPECT_EQ(readRealBoatAt(path, 4).sailNumber, "FINE  ");
    EXPECT_EQ(prog.state().RecPos, 4);
}

TEST(RealForm3, ChecksInOrderAndReservedSailNumbers) {
    struct Case {
        const char* sail;
        const char* hull;
        const char* message;
    };
    TempInstall inst;
    RealProgram prog(inst);
    createMode(inst, prog);
    const std::string path = realPath(inst, "DERIVE.RAC");
    const QByteArray before = fileBytes(path);
    // A case without a message expects the one for reserved sail numbers. Blanks alone count as no
    // sail number, and " Canc " shows that blanks around a reserved word do not let it through.
    for (const Case& c : {Case{"", "SCAFO", "MANCA N. VELICO"}, Case{"  ", "SCAFO", "MANCA N. VELICO"},
                          Case{"12", "", "MANCA NOME SCAFO"}, Case{"fine", "SCAFO", nullptr},
                          Case{"CANC", "SCAFO", nullptr}, Case{" Canc ", "SCAFO", nullptr}}) {
        SCOPED_TRACE(c.sail);
        prog.platform.clearMessages();
        enter(prog, "ITA", c.sail, c.hull);
        store(prog);
        EXPECT_EQ(prog.platform.lastMessage(), c.message ? QString(c.message) : realtime::markerSailMessage());
        // A refused entry must not touch the file, neither with a boat nor with a moved marker.
        EXPECT_EQ(fileBytes(path), before);
    }
    // The nation is not checked: blanks are stored.
    enter(prog, "", "5", "SENZA NAZIONE");
    store(prog);
    EXPECT_EQ(readRealBoatAt(path, 2).nation, "   ");
}

TEST(RealForm3, FineAndEsci) {
    {
        // FINE with a sail number typed stays open.
        TempInstall inst;
        RealProgram prog(inst);
        createMode(inst, prog);
        prog.setText(F3, "TXTNVELICO", "3");
        prog.click(F3, "SSCommand3");
        // The typed boat has not been stored, so closing now would lose it; the user has to store
        // it or empty the box first.
        EXPECT_EQ(prog.platform.lastMessage(), "Ultimo record non memorizzato");
        EXPECT_NE(prog.window(F3), nullptr);
        // FINE before any boat: the marker into record 2.
        prog.setText(F3, "TXTNVELICO", "");
        prog.click(F3, "SSCommand3");
        ProgramDriver::runPending();
        EXPECT_EQ(prog.window(F3), nullptr);
        // Without a boat the marker itself takes the first boat record, which makes this a valid
        // empty archive, and RecPos stays at 2.
        EXPECT_EQ(readRealBoatAt(realPath(inst, "DERIVE.RAC"), 2).sailNumber, "FINE  ");
        EXPECT_EQ(prog.state().RecPos, 2);
    }
    {
        // ESCI before the first boat of a new archive: the marker goes into
        // record 2 only because the archive has none.
        TempInstall inst;
        RealProgram prog(inst);
        createMode(inst, prog);
        prog.click(F3, "SSCommand1");
        EXPECT_EQ(readRealBoatAt(realPath(inst, "DERIVE.RAC"), 2).sailNumber, "FINE  ");
    }
    {
        // Recreated over an archive with boats: ESCI before the first new
        // boat hides none of them.
        TempInstall inst;
        const std::string path = realPath(inst, "DERIVE.RAC");
        // This archive has boats in records 2 and 3 and its marker in 4. A marker written to
        // record 2 on leaving would overwrite ITA 1 and end the archive in front of ITA 2.
        writeRealArchive(path, makeRealHeader(), {makeRealBoat("ITA", "1"), makeRealBoat("ITA", "2")});
        const QByteArray before = fileBytes(path);
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        prog.state().AddMode = 0;
        prog.app().showWindow(QStringLiteral("Form3"));
        prog.click(F3, "SSCommand1");
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(RealForm3, AddModeLoadsTheKeysAndAppends) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    RealBoatRec gone = makeRealBoat("ITA", "CANC");
    writeRealArchive(path, makeRealHeader(),
                     {makeRealBoat("ITA", "1"), makeRealBoat("FRA", "2"), gone, makeRealBoat("ITA", "4")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    addMode(prog);
    ASSERT_NE(prog.window(F3), nullptr);
    EXPECT_EQ(prog.window(F3)->windowTitle(), "AGGIUNGI BARCA");
    EXPECT_FALSE(prog.control<QWidget>(F3, "OK31")->isVisibleTo(prog.window(F3)));
    // The deleted boat counts as well. Keys are numbered from 1, so it is entry 3, and with four
    // boats in records 2 to 5 the next one goes to record 6, where the marker is.
    EXPECT_EQ(prog.state().KeyCount, 4);
    EXPECT_EQ(prog.state().SailKeys[3], "ITACANC  ");
    EXPECT_EQ(prog.state().RecPos, 6);
    enter(prog, "FRA", "2", "DOPPIA");
    store(prog);
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
    enter(prog, "ITA", "9", "NUOVA");
    store(prog);
    // New boats go to the end; the deleted boat's record 4 is not used again.
    EXPECT_EQ(readRealBoatAt(path, 6).sailNumber, padText("9", 6));
    EXPECT_EQ(readRealBoatAt(path, 7).sailNumber, "FINE  ");
}

TEST(RealForm3, AddModeSaysAtOnceWhenFullOrDamaged) {
    struct Case {
        const char* what;
        int boats;
        bool marker;
        QString message;
    };
    // 198 boats fill records 2 to 199 and the marker takes 200, so there is no room for another.
    // The second archive has boats but no marker to show where they end.
    for (const Case& c : {Case{"198 boats", 198, true, ui::archiveFullMessage()},
                          Case{"no marker", 3, false, realtime::noEndMarkerMessage()}}) {
        SCOPED_TRACE(c.what);
        TempInstall inst;
        const std::string path = realPath(inst, "DERIVE.RAC");
        std::vector<RealBoatRec> boats;
        for (int i = 1; i <= c.boats; ++i) boats.push_back(makeRealBoat("ITA", std::to_string(i)));
        writeRealArchive(path, makeRealHeader(), boats, c.marker);
        const QByteArray before = fileBytes(path);
        RealProgram prog(inst);
        ASSERT_TRUE(prog.start());
        addMode(prog);
        // Exactly one message may appear, and the form must be gone with the file unchanged before
        // anything could be typed.
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{c.message});
        EXPECT_EQ(prog.window(F3), nullptr);
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(RealForm3, The198thBoatFillsTheArchiveAndThe199thIsRefused) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    std::vector<RealBoatRec> boats;
    // These 197 boats end in record 198 with the marker in 199. One more boat goes to 199 and
    // pushes the marker to 200, the last place for it.
    for (int i = 1; i <= 197; ++i) boats.push_back(makeRealBoat("ITA", std::to_string(i)));
    writeRealArchive(path, makeRealHeader(), boats);
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    addMode(prog);
    enter(prog, "ITA", "X198", "ULTIMA");
    store(prog);
    EXPECT_TRUE(prog.platform.messages.empty());
    EXPECT_EQ(readRealBoatAt(path, 200).sailNumber, "FINE  ");
    const QByteArray full = fileBytes(path);
    enter(prog, "ITA", "X199", "TROPPE");
    // The form is still open after the boat that filled the archive, so the limit has to be
    // checked again at this store and not just on opening.
    store(prog);
    EXPECT_EQ(prog.platform.lastMessage(), ui::archiveFullMessage());
    EXPECT_EQ(fileBytes(path), full);
}

TEST(RealForm3, AnotherArchiveOpenedMeanwhileGetsTheNextBoat) {
    TempInstall inst;
    const std::string first = realPath(inst, "DERIVE.RAC");
    const std::string other = realPath(inst, "ALTRO.RAC");
    writeRealArchive(first, makeRealHeader(), {makeRealBoat("ITA", "1")});
    writeRealArchive(other, makeRealHeader(), {makeRealBoat("GER", "5"), makeRealBoat("ITA", "1")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    addMode(prog);
    // The answer for the file dialog is queued before the click that opens it.
    prog.platform.answerFile(QString::fromStdString(other));
    prog.click("Form1", "apri1");
    EXPECT_EQ(prog.window(F3)->windowTitle(), "CARICAMENTO ARCHIVIO       " + QString::fromStdString(other).toUpper());
    // The keys are the new archive's: ITA 1 is there too.
    enter(prog, "ITA", "1", "DOPPIA");
    store(prog);
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
    enter(prog, "ITA", "2", "NUOVA");
    store(prog);
    // The other archive's marker was in record 4, so the boat goes there and the marker to 5. With
    // the first archive's position, record 3, it would have overwritten ITA 1.
    EXPECT_EQ(readRealBoatAt(other, 4).sailNumber, padText("2", 6));
    EXPECT_EQ(readRealBoatAt(other, 5).sailNumber, "FINE  ");
    EXPECT_EQ(readRealBoatAt(first, 3).sailNumber, "FINE  ");
}

TEST(RealForm4, DeletesByKeyAnyCase) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    writeRealArchive(path, makeRealHeader(), {makeRealBoat("ITA", "AB1"), makeRealBoat("FRA", "2")});
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label7");
    ASSERT_NE(prog.window(F4), nullptr);
    EXPECT_EQ(prog.window(F4)->windowTitle(), "CANCELLAZIONE  SCAFI  DA ARCHIVIO");
    EXPECT_NE(prog.window("Form2"), nullptr);  // the menu stays behind it

    const QByteArray before = fileBytes(path);
    prog.setText(F4, "TXTNAZ", "");
    prog.click(F4, "OK41");
    EXPECT_EQ(prog.platform.lastMessage(), "INSERISCI N. VELICO");

    prog.setText(F4, "TXTNAZ", "ita");
    prog.setText(F4, "TXTNVELCANC", "ab1");
    prog.click(F4, "OK41");
    QByteArray expected = before;
    // Record 2 starts at offset 300 and its first three bytes are the nation, so these six are the
    // sail number. Deleting changes nothing else: no record moves and the other fields stay.
    expected.replace(300 + 3, 6, "CANC  ");
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(prog.text(F4, "TXTNAZ"), "ITA");
    EXPECT_EQ(prog.text(F4, "TXTNVELCANC"), "");

    // Twice: not found.
    prog.setText(F4, "TXTNVELCANC", "AB1");
    prog.click(F4, "OK41");
    // The record's key is now ITA with CANC, so AB1 matches nothing and the file stays as it was.
    EXPECT_EQ(prog.platform.lastMessage(), "ERRORE N. VELICO");
    EXPECT_EQ(fileBytes(path), expected);

    prog.setText(F4, "TXTNVELCANC", "2");
    prog.click(F4, "OK42");
    // A sail number typed but not deleted brings this warning and the window stays open; Escape
    // then closes it.
    EXPECT_EQ(prog.platform.lastMessage(), "ULTIMO NUMERO NON CANCELLATO");
    prog.press(F4, "TXTNVELCANC", Qt::Key_Escape);
    ProgramDriver::runPending();
    EXPECT_EQ(prog.window(F4), nullptr);
    EXPECT_EQ(prog.state().RecPos, 2);
}

TEST(RealForm4, A199BoatArchiveWithoutMarkerCanBeMended) {
    TempInstall inst;
    const std::string path = realPath(inst, "DERIVE.RAC");
    std::vector<RealBoatRec> boats;
    // 199 boats take up records 2 to 200, which leaves no record for a marker. Deleting one is the
    // way out, so the deletion must work without a marker.
    for (int i = 1; i <= 199; ++i) boats.push_back(makeRealBoat("ITA", std::to_string(i)));
    writeRealArchive(path, makeRealHeader(), boats, false);
    RealProgram prog(inst);
    ASSERT_TRUE(prog.start());
    prog.click("Form1", "Label1");
    prog.click("Form2", "Label7");
    prog.setText(F4, "TXTNVELCANC", "150");
    prog.click(F4, "OK41");
    EXPECT_TRUE(prog.platform.messages.empty());
    // ITA 150 is in record 151, since the header comes first.
    EXPECT_EQ(readRealBoatAt(path, 151).sailNumber, "CANC  ");
    const std::string copy = realPath(inst, "COPIA.RAC");
    prog.platform.answerFile(QString::fromStdString(copy));
    prog.click("Form1", "copia1");
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    // The copy leaves out the deleted boat: the remaining 198 fill records 2 to 199, and record
    // 200 is free for the marker.
    EXPECT_EQ(readRealBoatAt(copy, 200).sailNumber, "FINE  ");
}
