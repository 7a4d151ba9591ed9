// The deletion window.
#include <QTest>
#include <QWidget>
#include <memory>
#include <sys/stat.h>

#include "boat_fixtures.h"
#include "support/file_faults.h"

using namespace boat_fixtures;

namespace {

// Drives the boat deletion window through its fields and buttons and checks the outcome by the
// messages shown, the position held in the program state and, where a boat is to be deleted, the
// bytes of the archive on disk. Record 1 of an archive is the header, so the boat at index i of a
// test's vector sits in record i + 2. The window has to be open before a key is typed, and pending
// events are run before a test expects a window to be gone.
const QString F4 = QStringLiteral("Form4");

void openDelete(HandicapProgram& prog) {
    prog.app().showWindow(F4);
    runPending();
}

// Both fields are emptied first, so that nothing left from the previous try, such as the nation
// that stays after a deletion, gets into the new key. An empty argument leaves its field blank,
// which is how the cases of a missing nation or number are made.
void typeKey(HandicapProgram& prog, const QString& nation, const QString& sail) {
    prog.setText(F4, "TXTNAZCANC", QString());
    prog.setText(F4, "TXTNVELCANC", QString());
    if (!nation.isEmpty()) prog.type(F4, "TXTNAZCANC", nation);
    if (!sail.isEmpty()) prog.type(F4, "TXTNVELCANC", sail);
}

}  // namespace

TEST(Form4Delete, OnlyTheSailNumberBecomesTheDeletedMarker) {
    TempInstall inst;
    std::vector<BoatRec> boats = fiveWithDeleted();
    // The race data gives the record more content than its key, so a deletion that also touched
    // other fields would show in the byte comparison.
    boats[1] = withRaceData(boats[1]);  // ITA 2, record 3
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), boats);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openDelete(prog);
    ASSERT_NE(prog.window(F4), nullptr);
    EXPECT_EQ(prog.window(F4)->windowTitle(), "CANCELLAZIONE  YACHT DA ARCHIVIO");
    const QByteArray before = fileBytes(path);

    typeKey(prog, "ita", "2");
    prog.click(F4, "OK41");
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    QByteArray expected = before;
    // Record 3 begins at byte 2 x 500 = 1000 and the sail number follows the three nation bytes,
    // so bytes 1003 to 1008 change. The marker is padded to six characters, which keeps the file
    // length.
    expected.replace(2 * RecordLength + 3, 6, "CANC  ");
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(prog.text(F4, "TXTNAZCANC"), "ITA");
    EXPECT_EQ(prog.text(F4, "TXTNVELCANC"), "");
    EXPECT_EQ(prog.state().RecPos, 2);

    // The same key again: the record no longer carries sail number 2, so the search fails, the
    // file stays as the first deletion left it and the window remains open for another try.
    typeKey(prog, "ITA", "2");
    prog.click(F4, "OK41");
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{"ERRORE N. VELICO"});
    EXPECT_EQ(fileBytes(path), expected);
    EXPECT_EQ(prog.text(F4, "TXTNAZCANC"), "ITA");
    EXPECT_EQ(prog.text(F4, "TXTNVELCANC"), "");
    EXPECT_NE(prog.window(F4), nullptr);
}

TEST(Form4Delete, ChecksAndTheBoundsOfTheSearch) {
    TempInstall inst;
    // A stale boat behind the marker is not part of the archive.
    std::vector<BoatRec> boats = {makeBoat("GB", "7", "UNO"), makeBoat("ITA", "1", "DUE")};
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), boats);
    {
        // The two boats take records 2 and 3 and the marker record 4, so record 5 lies just behind
        // it. The block ends the life of this RecordFile before the program is started on the
        // archive.
        RecordFile f;
        ASSERT_TRUE(f.open(path, RecordLength));
        ASSERT_TRUE(f.write(5, makeBoat("ITA", "9", "VECCHIA").encode(BoatCut::Cut6)));
    }
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openDelete(prog);
    const QByteArray before = fileBytes(path);

    // The nation is checked before the sail number, so with both empty only the nation message
    // appears. ITA 9 exists only behind the marker, and a typed "CANC" is answered like a number
    // that is not there.
    struct Case {
        const char* nation;
        const char* sail;
        const char* message;
    } cases[] = {{"", "1", "Inserisci la Nazione"},
                 {"ITA", "", "INSERISCI N. VELICO"},
                 {"", "", "Inserisci la Nazione"},
                 {"ITA", "9", "ERRORE N. VELICO"},
                 {"ITA", "CANC", "ERRORE N. VELICO"},
                 {"ITA", "FINEFI", "ERRORE N. VELICO"}};
    for (const Case& c : cases) {
        prog.platform.clearMessages();
        typeKey(prog, c.nation, c.sail);
        prog.click(F4, "OK41");
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{c.message}) << c.nation << "/" << c.sail;
    }
    EXPECT_EQ(fileBytes(path), before);

    // A nation of two letters is found as stored ("GB ").
    prog.platform.clearMessages();
    typeKey(prog, "gb", "7");
    prog.click(F4, "OK41");
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    EXPECT_TRUE(readBoatAt(path, 2).isDeleted());
    EXPECT_EQ(readBoatAt(path, 2).nation, "GB ");
}

TEST(Form4Delete, AnArchiveWithoutMarkerDeletesWhatTheScanFindsAndNothingElse) {
    // A boat found within records 2 to 200 is deleted in place even without
    // a marker, so such an archive can be mended by a copy; one beyond
    // record 200 gets the message and nothing is written.
    struct Case {
        const char* what;
        int boats;        // ITA 1 .. ITA n from record 2
        bool withMarker;  // right after them
        const char* sail; // the boat typed
        int deletedRec;   // 0: nothing written
    } cases[] = {{"file ends before any marker", 2, false, "1", 2},
                 {"199 boats, no marker", 199, false, "199", 200},
                 {"marker only behind record 200", 205, true, "203", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempInstall inst;
        std::vector<BoatRec> boats;
        // Boat i lands in record i + 1. ITA 199 is therefore in record 200, the last one the scan
        // reaches, while ITA 203 is in record 204, out of reach although a marker follows in
        // record 207.
        for (int i = 1; i <= c.boats; ++i) boats.push_back(makeBoat("ITA", std::to_string(i), "B"));
        const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), boats, BoatCut::Cut6, c.withMarker);
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openDelete(prog);
        const QByteArray before = fileBytes(path);
        typeKey(prog, "ITA", c.sail);
        prog.click(F4, "OK41");
        if (c.deletedRec == 0) {
            EXPECT_EQ(prog.platform.messageTexts(), QStringList{prog.app().profile().boatEntry.noEndMarker});
            EXPECT_EQ(fileBytes(path), before);
        } else {
            EXPECT_TRUE(prog.platform.messageTexts().isEmpty());
            EXPECT_EQ(readBoatAt(path, c.deletedRec).sailNumber, "CANC  ");
            QByteArray expected = before;
            // For record 200 the offset is 199 x 500 + 3 = 99503. Comparing the whole file also
            // proves that no marker was added on the way.
            expected.replace((c.deletedRec - 1) * 500 + 3, 6, "CANC  ");
            EXPECT_EQ(fileBytes(path), expected);
        }
    }
}


TEST(Form4Delete, AReadOrWriteFailureSaysSoAndClosesTheWindow) {
    for (bool readFails : {true, false}) {
        SCOPED_TRACE(readFails ? "read fails" : "write fails");
        TempInstall inst;
        const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        const std::string fifo = inst.root() + "/fifo";
        if (readFails) {
            // A FIFO has no file positions, so it can be opened as the archive but a record cannot
            // be fetched from it by number.
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            ASSERT_TRUE(prog.app().openArchive(fifo, QStringLiteral("FIFO")));
        }
        openDelete(prog);
        typeKey(prog, "ITA", "2");  // record 3
        // A value other than 2, so that the check below proves the failure path sets the position
        // back.
        prog.state().RecPos = 9;
        {
            // Record 3 starts at byte 1000.
            std::unique_ptr<FileSizeLimit> limit;
            // The limit of 1000 bytes ends exactly where record 3 starts: the records can still be
            // read, but the write of the marker fails. The pointer stays empty in the read case,
            // and the block lifts the limit before the checks run.
            if (!readFails) {
                limit = std::make_unique<FileSizeLimit>(2 * RecordLength);
                ASSERT_TRUE(limit->ok);
            }
            prog.click(F4, "OK41");
        }
        runPending();
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{"ERRORE GENERICO RIPARTIRE"});
        EXPECT_EQ(prog.window(F4), nullptr);
        EXPECT_EQ(prog.state().RecPos, 2);
        EXPECT_EQ(readBoatAt(path, 3).key(), "ITA2     ");
    }
}

TEST(Form4Leave, FineEsciAndTheEscKeyOfEachBuild) {
    struct Build {
        BoatCut cut;
        const char* exitText;
        bool escCloses;
        const char* help;
    } builds[] = {{BoatCut::Cut6, "ESCI", true, "GUIDA4.TXT  "}, {BoatCut::Cut5, "ANNULLA", false, "GUIDAD4.TXT"}};
    for (const Build& bd : builds) {
        SCOPED_TRACE(bd.exitText);
        TempInstall inst;
        const handicap::Profile& p = profileOf(bd.cut);
        inst.writeArchive(p.defaultArchive, makeHeader(), {makeBoat("ITA", "1", "UNO", "600", bd.cut)}, bd.cut);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        openDelete(prog);
        EXPECT_EQ(prog.text(F4, "OK43"), bd.exitText);
        prog.click(F4, "aiut4");
        // The name is compared with its trailing blanks: the Cut6 build keeps two of them, the
        // Cut5 build none.
        EXPECT_EQ(prog.state().HelpFile, bd.help);

        // With a key still in the fields OK42 refuses to leave. The last step of the loop clicks
        // it in a newly opened window with nothing typed, and there it closes.
        typeKey(prog, "ITA", "1");
        prog.click(F4, "OK42");
        EXPECT_EQ(prog.platform.lastMessage(), "ULTIMO NUMERO NON CANCELLATO");
        EXPECT_NE(prog.window(F4), nullptr);

        // The key goes to the sail number field, where the user's cursor would be, not to the
        // window itself.
        QTest::keyClick(prog.window(F4)->findChild<QWidget*>("TXTNVELCANC"), Qt::Key_Escape);
        runPending();
        EXPECT_EQ(prog.window(F4) == nullptr, bd.escCloses);

        // After Esc the window is gone in one build and still open in the other; this call brings
        // both to the same state before OK43 is tried.
        openDelete(prog);
        prog.state().RecPos = 9;
        prog.click(F4, "OK43");
        runPending();
        EXPECT_EQ(prog.window(F4), nullptr);
        EXPECT_EQ(prog.state().RecPos, 2);

        openDelete(prog);
        prog.click(F4, "OK42");
        runPending();
        EXPECT_EQ(prog.window(F4), nullptr);
    }
}

TEST(Form4Delete, BoatWindowsAreAsWideAsTheirCaption) {
    // Narrow forms under a long caption: the title bar must not cut it.
    for (const handicap::Profile* p : {&handicap::Profile::timeOnTime(), &handicap::Profile::timeOnDistance()}) {
        TempInstall inst;
        HandicapProgram prog(inst, *p);
        ASSERT_TRUE(prog.start());
        openDelete(prog);
        ASSERT_NE(prog.window(F4), nullptr);
        EXPECT_TRUE(captionFits(prog.window(F4))) << prog.window(F4)->windowTitle().toStdString();
        // Form3 is opened once for each value of AddMode and closed again before the value
        // changes, so each caption is measured on its own window.
        for (int add : {0, 1}) {
            prog.state().AddMode = add;
            QWidget* entry = prog.app().showWindow(QStringLiteral("Form3"));
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(captionFits(entry)) << entry->windowTitle().toStdString();
            entry->close();
            runPending();
        }
    }
}
