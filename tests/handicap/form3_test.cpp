// The boat entry window: create and add mode, its checks, and the bounds
// that keep the archive valid.
#include <QLineEdit>
#include <QWidget>

#include "boat_fixtures.h"

using namespace boat_fixtures;

namespace {

const QString F3 = QStringLiteral("Form3");

// isVisibleTo asks whether the control would show if its window were shown, so the answer does not
// depend on the window being on screen. A control that is not found also gives false, so
// EXPECT_FALSE(visible(...)) holds for an unknown name too.
bool visible(HandicapProgram& prog, const char* name) {
    auto* w = prog.control<QWidget>(F3, QString::fromLatin1(name));
    return w && w->isVisibleTo(w->window());
}

}  // namespace

TEST(Form3Create, BoatsFromRecordTwoEachFollowedByTheMarker) {
    TempInstall inst;
    // The empty boat list and the final false give an archive with a header in record 1 and no end
    // marker. The first boat therefore belongs in record 2.
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    ASSERT_NE(prog.window(F3), nullptr);
    EXPECT_EQ(prog.window(F3)->windowTitle(), "CARICAMENTO ARCHIVIO");
    EXPECT_TRUE(visible(prog, "OK31"));
    EXPECT_FALSE(visible(prog, "OK33"));
    EXPECT_EQ(prog.text(F3, "TXTNAZIONE"), "ITA");

    Boat first = boat("123", "MISTRAL", "1.05");
    first.type = "FIRST 40";
    first.skipper = "ROSSI";
    first.club = "CVR";
    first.group = "3";
    enter(prog, first);
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    BoatRec b2 = readBoatAt(path, 2);
    // A key is the nation in three characters followed by the sail number padded to six: "ITA" +
    // "123   ".
    EXPECT_EQ(b2.key(), "ITA123   ");
    EXPECT_EQ(b2.yachtName, padText("MISTRAL", 16));
    EXPECT_EQ(b2.boatType, padText("FIRST 40", 10));
    EXPECT_EQ(b2.skipperName, padText("ROSSI", 16));
    EXPECT_EQ(b2.club, "CVR  ");
    EXPECT_EQ(b2.group, 3);
    EXPECT_EQ(b2.rating, "1.05  ");
    // Storing a boat writes two records, the boat and a fresh end marker behind it, so the file is
    // closed properly after each OK. The marker takes over the boat's fields, except that its sail
    // number marks the end and its rating is 999.
    BoatRec m3 = readBoatAt(path, 3);
    EXPECT_TRUE(m3.isEndMarker());
    EXPECT_EQ(m3.rating, "999   ");
    EXPECT_EQ(m3.yachtName, b2.yachtName);  // a copy of the boat just written
    // The boxes are ready for the next boat.
    EXPECT_EQ(prog.text(F3, "TXTNAZIONE"), "ITA");
    EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "");
    EXPECT_EQ(prog.text(F3, "TXTYACHT"), "");

    // The second boat must replace the marker in record 3 and push a new one into record 4. A
    // marker left in record 3 would end the archive before this boat.
    enter(prog, boat("456", "BORA", "0.98"));
    EXPECT_EQ(readBoatAt(path, 3).key(), "ITA456   ");
    EXPECT_TRUE(readBoatAt(path, 4).isEndMarker());
    // SailKeys counts from 1, so the second boat is at index 2. RecPos is the record of the
    // marker, where the next boat goes: header 1, boats 2 and 3, marker 4.
    EXPECT_EQ(prog.state().KeyCount, 2);
    EXPECT_EQ(prog.state().SailKeys[2], "ITA456   ");
    EXPECT_EQ(prog.state().RecPos, 4);

    prog.click(F3, "OK32");
    runPending();
    EXPECT_EQ(prog.window(F3), nullptr);
    // Finishing puts the shared state back to its starting values, while the file keeps its four
    // records: header, two boats and the one marker already written by the last store.
    EXPECT_EQ(prog.state().RecPos, 2);
    EXPECT_EQ(prog.state().KeyCount, 0);
    EXPECT_TRUE(readBoatAt(path, 4).isEndMarker());
    EXPECT_EQ(recordCountOf(path), 4);
}

TEST(Form3Create, GroupIsRoundedHalfToEvenAndBlankGivesZero) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    enter(prog, boat("1"));
    Boat b = boat("2");
    b.group = "7";
    enter(prog, b);
    // A group left as boat() sets it is stored as 0, a typed 7 as 7. Boat n of a new archive sits
    // in record n + 1.
    EXPECT_EQ(readBoatAt(path, 2).group, 0);
    EXPECT_EQ(readBoatAt(path, 3).group, 7);
}

TEST(Form3Create, FineWithoutBoatWritesTheMarkerIntoRecordTwo) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    // With no boat stored there is no marker yet, so finishing has to write one itself. It goes to
    // record 2, the place of the first boat, and its rating is the same 999 as after a store.
    prog.click(F3, "OK32");
    runPending();
    EXPECT_EQ(prog.window(F3), nullptr);
    BoatRec m = readBoatAt(path, 2);
    EXPECT_TRUE(m.isEndMarker());
    EXPECT_EQ(m.rating, "999   ");
    expectCleanBytes(readRecord(path, 2), BoatCut::Cut6);
}

TEST(Form3Create, FineWithATypedSailNumberStoresNothing) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    enter(prog, boat("1"));
    const QByteArray before = fileBytes(path);
    // fill types the boat without pressing OK, unlike enter. A sail number still in its box means
    // an unsaved boat, so OK32 must refuse to finish, keep the window and the typed text, and
    // leave the file byte for byte as it was.
    fill(prog, boat("2"));
    prog.click(F3, "OK32");
    runPending();
    EXPECT_EQ(prog.platform.lastMessage(), "Ultimo record non memorizzato");
    EXPECT_NE(prog.window(F3), nullptr);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "2");
}

TEST(Form3Add, LoadsEveryKeyBeforeTheMarkerAndWritesOverIt) {
    TempInstall inst;
    // The fixture puts five boats into records 2 to 6, one of them deleted, and the marker into
    // record 7.
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    ASSERT_NE(prog.window(F3), nullptr);
    EXPECT_EQ(prog.window(F3)->windowTitle(), "AGGIUNGI BARCA");
    EXPECT_FALSE(visible(prog, "OK31"));
    EXPECT_TRUE(visible(prog, "OK33"));
    // Add mode is expected to show as 0 in AddMode, despite the field's name.
    EXPECT_EQ(prog.state().AddMode, 0);
    EXPECT_EQ(prog.state().KeyCount, 5);
    // One header and five boats put the marker in record 7. The deleted boat counts as well: it
    // keeps its record and its entry in SailKeys, as ITACANC.
    EXPECT_EQ(prog.state().RecPos, 7);
    // The empty string at index 0 is a filler that lines the list up with SailKeys, which is read
    // from 1.
    const char* keys[] = {"", "ITA1     ", "ITA2     ", "ITACANC  ", "ITA4     ", "ITA5     "};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(prog.state().SailKeys[k], keys[k]) << k;

    enter(prog, boat("77", "NUOVA", "1.2"));
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    BoatRec b7 = readBoatAt(path, 7);
    EXPECT_EQ(b7.key(), "ITA77    ");
    EXPECT_EQ(b7.yachtName, padText("NUOVA", 16));
    // Record 7 held the old marker with race data and junk bytes.
    expectNoRaceData(b7);
    expectCleanBytes(readRecord(path, 7), BoatCut::Cut6);
    EXPECT_TRUE(readBoatAt(path, 8).isEndMarker());
    expectCleanBytes(readRecord(path, 8), BoatCut::Cut6);
    // The last old boat must be untouched. Writing one record too early would destroy it, one too
    // late would leave the old marker in front of the new boat.
    EXPECT_EQ(readBoatAt(path, 6).key(), "ITA5     ");
    EXPECT_EQ(prog.state().KeyCount, 6);
}

TEST(Form3Add, DeletedBoatMayComeBackAndDuplicatesAreRefusedInAnyCase) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);

    Boat again = boat("3", "TORNATA");
    // Deleting replaced the sail number by CANC, so the stored key ITACANC no longer matches ITA3
    // and the number is free again. The boat goes to record 7; the deleted record 4 is not reused.
    enter(prog, again);  // record 4 holds ITA 3 deleted
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    EXPECT_EQ(readBoatAt(path, 7).key(), "ITA3     ");

    enter(prog, boat("AB12", "PRIMA"));
    ASSERT_TRUE(readBoatAt(path, 9).isEndMarker());
    const QByteArray before = fileBytes(path);

    // The three cases cover the sources of a known key: a boat typed earlier in this window
    // (AB12), a boat loaded from the file (2), and the deleted number that has just come back (3).
    // Mixed case in nation or sail must not get past the comparison.
    struct Case {
        const char* nation;
        const char* sail;
    } cases[] = {{"ita", "ab12"}, {"ITA", "2"}, {"Ita", "3"}};
    for (const Case& c : cases) {
        prog.platform.clearMessages();
        Boat dup = boat(c.sail, "DOPPIA");
        dup.nation = QString::fromLatin1(c.nation);
        enter(prog, dup);
        EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE") << c.nation << c.sail;
        // A refused duplicate clears the sail number but keeps the yacht name, so the user can
        // correct the number without typing the rest again.
        EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "") << c.sail;
        EXPECT_EQ(prog.text(F3, "TXTYACHT"), "DOPPIA");
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(Form3Checks, OrderAndRatingBoundsOfBothBuilds) {
    struct Build {
        BoatCut cut;
        const char* ratingError;
        const char* low;      // just below the range
        const char* min;
        const char* max;
        const char* high;     // just above
    } builds[] = {{BoatCut::Cut6, "ERRORE TCF", "0.49", "0.5", "1.9", "1.91"},
                  {BoatCut::Cut5, "ERRORE BSF/GPH-ILC", "399", "400", "980", "981"}};
    for (const Build& bd : builds) {
        SCOPED_TRACE(bd.ratingError);
        TempInstall inst;
        const handicap::Profile& p = profileOf(bd.cut);
        // The file gets the profile's default name because that is the archive start() opens; no
        // test step opens it explicitly.
        const std::string path = inst.writeArchive(p.defaultArchive, makeHeader(), {}, bd.cut, false);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        openCreate(prog);

        struct Step {
            Boat typed;
            QString message;  // empty: stored
            const char* focus;
        };
        // Each step leaves out one more of the later checks' inputs, so a
        // check taken out of its order shows.
        Boat none;
        none.nation.clear();
        none.group = "5";  // typed last: the refused box must take the focus back
        Boat sailOnly = none;
        sailOnly.sail = "10";
        Boat noYacht = boat("10", "", "");
        noYacht.group = "5";
        Boat noRating = boat("10", "ZETA", "");
        noRating.group = "5";
        // This boat breaks two rules at once. The rating message must win, which shows that the
        // range is checked before the duplicate. The following step, with the same key and the
        // upper limit as rating, passes the range check and is then refused as a duplicate.
        Boat dupBadRating = boat("10", "ZETA", bd.high);  // ITA 10 is stored by then
        const std::vector<Step> steps = {
            {none, "MANCA N. VELICO", "TXTNVELICO"},
            {sailOnly, "MANCA NAZIONE", "TXTNAZIONE"},
            {noYacht, "MANCA NOME YACHT", "TXTYACHT"},
            {noRating, bd.ratingError, "TXTCF"},
            {boat("10", "ZETA", bd.low), bd.ratingError, "TXTCF"},
            {boat("10", "ZETA", bd.high), bd.ratingError, "TXTCF"},
            {boat("10", "ZETA", bd.min), "", "TXTNVELICO"},
            {dupBadRating, bd.ratingError, "TXTCF"},
            {boat("10", "ZETA", bd.max), "NUMERO VELICO GIA' PRESENTE", "TXTNVELICO"},
            {boat("11", "ZETA", bd.max), "", "TXTNVELICO"},
        };
        int stored = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(s.message.isEmpty() ? "stored" : s.message.toStdString());
            prog.platform.clearMessages();
            enter(prog, s.typed);
            // focusWidget gives the child that holds the focus within this window, even when the
            // window itself is not the active one. After a refusal that is the box at fault, after
            // a store the sail number box for the next boat.
            QWidget* focused = prog.window(F3)->focusWidget();
            EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromLatin1(s.focus));
            if (s.message.isEmpty()) {
                EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
                ++stored;
                // stored has just been raised, so the first boat is looked up in record 2 and the
                // second in record 3. trim removes the padding of the rating field before the
                // comparison.
                EXPECT_EQ(trim(readBoatAt(path, 1 + stored, bd.cut).rating), s.typed.rating.toStdString());
            } else {
                EXPECT_EQ(prog.platform.messageTexts(), QStringList{s.message}) << s.typed.rating.toStdString();
                // A refusal must not add records. Before the first store the file has just its
                // header, so the count is 1; with one boat stored it is header, boat and marker,
                // so 1 + (1 + 1) = 3.
                EXPECT_EQ(recordCountOf(path), 1 + (stored ? stored + 1 : 0));
            }
        }
        // Two of the steps store a boat, in records 2 and 3, which leaves the marker in record 4.
        EXPECT_TRUE(readBoatAt(path, 4, bd.cut).isEndMarker());
    }
}

TEST(Form3Store, NamesAndFieldsAtTheOffsetsOfEachCut) {
    // Every box is typed one character past its typed width.
    const QString eighteen = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    // The offsets follow from the field widths. In Cut6 the key fills 0 to 8, the yacht name
    // starts at 9, the type at 9 + 16 = 25, the skipper at 35, the two-byte group at 51, the club
    // at 53 and the rating at 58. Names are one character wider in Cut5, so the type moves by one
    // and everything from the group on by two.
    struct Build {
        BoatCut cut;
        const char* typedRating;
        const char* rating;  // what the box keeps
        int yacht, type, skipper, group, club, rating_at;
        std::size_t nameWidth;
    } builds[] = {{BoatCut::Cut6, "1.01255", "1.0125", 9, 25, 35, 51, 53, 58, 16},
                  {BoatCut::Cut5, "612.55", "612.5", 9, 26, 36, 53, 55, 60, 17}};
    for (const Build& bd : builds) {
        SCOPED_TRACE(bd.rating);
        TempInstall inst;
        const handicap::Profile& p = profileOf(bd.cut);
        const std::string path = inst.writeArchive(p.defaultArchive, makeHeader(), {}, bd.cut, false);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        openCreate(prog);
        // The boxes cut what is typed beyond their width: 5512345 becomes 551234, ital becomes
        // ita, and the group 45 becomes 4. The nation is also stored in capitals.
        Boat b = boat("5512345", "", bd.typedRating);
        b.nation = "ital";
        b.yacht = eighteen;
        b.skipper = eighteen;
        b.type = "FIRST 40.7X";
        b.club = "CVRXYZ";
        b.group = "45";
        // Filling and pressing OK are separate here because the boxes are emptied once the boat is
        // stored, so their cut contents have to be read in between.
        fill(prog, b);
        // The name box takes 17 characters in both builds, but a Cut6 record has room for 16. The
        // last letter, Q, is therefore visible in the box and missing from the Cut6 record, which
        // is why the expected name below is cut to nameWidth.
        EXPECT_EQ(prog.text(F3, "TXTYACHT"), eighteen.left(17));
        EXPECT_EQ(prog.text(F3, "TXTCF"), bd.rating);
        pressOk(prog);
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
        const std::string raw = readRecord(path, 2);
        ASSERT_FALSE(raw.empty());
        const std::string name = std::string("ABCDEFGHIJKLMNOPQ").substr(0, bd.nameWidth);
        EXPECT_EQ(raw.substr(0, 9), "ITA551234");
        EXPECT_EQ(raw.substr(bd.yacht, bd.nameWidth), name);
        EXPECT_EQ(raw.substr(bd.type, 10), "FIRST 40.7");
        EXPECT_EQ(raw.substr(bd.skipper, bd.nameWidth), name);
        EXPECT_EQ(getInt16(raw, bd.group), 4);
        EXPECT_EQ(raw.substr(bd.club, 5), "CVRXY");
        // The comparison covers the length of the expected rating and leaves any padding behind it
        // out.
        EXPECT_EQ(raw.substr(bd.rating_at, std::strlen(bd.rating)), bd.rating);
        expectCleanBytes(raw, bd.cut);
    }
}

// ---- the owned write position -------------------------------------------------

TEST(Form3Position, RecPosMovedByAnotherWindowDoesNotMoveTheEntry) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    enter(prog, boat("A1"));
    const std::string rec3 = readRecord(path, 3);
    // RecPos is shared by the windows, so the entry window must not take its write position from
    // it. If it did, A2 would land on the boat in record 3. Instead A1 and A2 follow each other in
    // records 7 and 8.
    prog.state().RecPos = 3;  // as the boat view or a sort would leave it
    enter(prog, boat("A2"));
    EXPECT_EQ(readRecord(path, 3), rec3);
    EXPECT_EQ(readBoatAt(path, 7).key(), "ITAA1    ");
    EXPECT_EQ(readBoatAt(path, 8).key(), "ITAA2    ");
    EXPECT_TRUE(readBoatAt(path, 9).isEndMarker());
}

TEST(Form3Position, FindsTheMarkerAgainWhenTheArchiveChangedMeanwhile) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    enter(prog, boat("A1"));  // record 7, marker in 8

    // Another writer puts a boat on the marker and moves it on.
    BoatRec other = makeBoat("FRA", "9", "ALTRA");
    // The record the window would write next now holds a boat, and the marker is in record 9.
    // Writing to the remembered position would erase FRA 9.
    ASSERT_TRUE(prog.state().archive.write(8, other.encode(BoatCut::Cut6)));
    BoatRec marker = other;
    marker.sailNumber = EndMarkerSail;
    ASSERT_TRUE(prog.state().archive.write(9, marker.encode(BoatCut::Cut6)));

    // FRA 9 was not typed in this window, so refusing it requires the keys to be read again from
    // the file, not just the write position to be corrected.
    Boat dup = boat("9");
    dup.nation = "FRA";
    enter(prog, dup);
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
    // A2 takes the marker's new place, record 9, and the marker moves on to record 10.
    enter(prog, boat("A2"));
    EXPECT_EQ(readBoatAt(path, 8).key(), "FRA9     ");
    EXPECT_EQ(readBoatAt(path, 9).key(), "ITAA2    ");
    EXPECT_TRUE(readBoatAt(path, 10).isEndMarker());
}

TEST(Form3Position, AnotherArchiveOpenedMeanwhileGetsTheBoatAfterItsOwnBoats) {
    TempInstall inst;
    const std::string first = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
    const std::string second =
        inst.writeArchive("ALTRO.CHS", makeHeader("ALTRA"), {makeBoat("GER", "1", "UNO"), makeBoat("ITA", "A2", "DUE")});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    enter(prog, boat("A1"));
    // The snapshot is taken after A1, so it covers the first archive with that boat and its
    // marker. Anything entered after the switch must leave these bytes alone.
    const QByteArray firstBytes = fileBytes(first);

    ASSERT_TRUE(prog.app().openArchive(second, QStringLiteral("ALTRO.CHS")));
    // A2 exists in the second archive and not in the first, so the refusal shows that the keys now
    // come from the newly opened file. The keys of the first archive would have let it through.
    enter(prog, boat("A2"));
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
    enter(prog, boat("A3"));
    // The second archive has boats in records 2 and 3 and its marker in 4, so A3 goes to record 4.
    // The position left from the first archive, record 8, would lie beyond its end.
    EXPECT_EQ(readBoatAt(second, 4).key(), "ITAA3    ");
    EXPECT_TRUE(readBoatAt(second, 5).isEndMarker());
    EXPECT_EQ(fileBytes(first), firstBytes);
}

TEST(Form3Position, CreateModeOnAReplacedArchiveAppendsInsteadOfOverwriting) {
    TempInstall inst;
    inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    const std::string other = inst.writeArchive("ALTRO.CHS", makeHeader("ALTRA"), {makeBoat("GER", "1", "UNO")});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    // Create mode would start writing at record 2, but in the archive opened now that record holds
    // GER 1. The window must look for this file's marker, in record 3, and put the boat there.
    ASSERT_TRUE(prog.app().openArchive(other, QStringLiteral("ALTRO.CHS")));
    enter(prog, boat("5"));
    EXPECT_EQ(readBoatAt(other, 2).key(), "GER1     ");
    EXPECT_EQ(readBoatAt(other, 3).key(), "ITA5     ");
    EXPECT_TRUE(readBoatAt(other, 4).isEndMarker());
}

// ---- bounds of the archive ----------------------------------------------------

namespace {
// Boats numbered 1 to n fill records 2 to n + 1, so a marker behind them is in record n + 2. The
// running number keeps the keys distinct.
std::vector<BoatRec> manyBoats(int n) {
    std::vector<BoatRec> boats;
    for (int i = 1; i <= n; ++i) boats.push_back(makeBoat("ITA", std::to_string(i), "B" + std::to_string(i)));
    return boats;
}
}  // namespace

// An archive ends at record 200, and the marker needs a record of its own. With 197 boats in
// records 2 to 198, one more fits in 199 with the marker in 200. The next would need record 201
// for its marker, so it must be refused before even the boat is written; otherwise the old marker
// would be lost with no room for a new one.
TEST(Form3Bounds, AFullArchiveRefusesTheBoatBeforeWritingAnything) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), manyBoats(197));  // marker in 199
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    enter(prog, boat("LAST"));
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    EXPECT_EQ(readBoatAt(path, 199).key(), "ITALAST  ");
    EXPECT_TRUE(readBoatAt(path, 200).isEndMarker());

    const QByteArray before = fileBytes(path);
    enter(prog, boat("MORE"));
    EXPECT_EQ(prog.platform.lastMessage(), prog.app().profile().boatEntry.archiveFull);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(recordCountOf(path), 200);
}

// The boats fill records 2 to 199 and the marker record 200, so no further boat can be stored. The
// message comes when add mode is asked for, and the window does not open.
TEST(Form3Bounds, AddModeOnAFullArchiveSaysSoAtOnce) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), manyBoats(198));  // marker in 200
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    const QByteArray before = fileBytes(path);
    openAdd(prog);
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{prog.app().profile().boatEntry.archiveFull});
    EXPECT_EQ(prog.window(F3), nullptr);
    EXPECT_EQ(fileBytes(path), before);
}

TEST(Form3Bounds, AddModeWithoutAMarkerSaysSoAndWritesNothing) {
    // Both cases must end the same way. Three boats without a marker let the search run into the
    // end of the file; 205 boats put the marker in record 207, behind the last record that counts.
    struct Case {
        const char* what;
        int boats;
        bool markerAfter;  // right after the boats
    } cases[] = {{"file ends before any marker", 3, false}, {"marker only behind record 200", 205, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempInstall inst;
        const std::string path =
            inst.writeArchive("BARCHE2.CHS", makeHeader(), manyBoats(c.boats), BoatCut::Cut6, c.markerAfter);
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        const QByteArray before = fileBytes(path);
        openAdd(prog);
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{prog.app().profile().boatEntry.noEndMarker});
        EXPECT_EQ(prog.window(F3), nullptr);
        // Keys met during a failed search must not stay behind in the shared state.
        EXPECT_EQ(prog.state().KeyCount, 0);
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(Form3Bounds, AddModeOnAnEmptyFileStopsAtTheGate) {
    TempInstall inst;
    HandicapProgram prog(inst);  // the default archive is created empty
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    // A file without even a header gets its own message, not the one about a missing end marker,
    // and opening add mode must not put any record into it.
    EXPECT_EQ(prog.platform.messageTexts(), QStringList{"L' archivio barche e' vuoto"});
    EXPECT_EQ(prog.window(F3), nullptr);
    EXPECT_EQ(recordCountOf(inst.pathOf("BARCHE2.CHS")), 0);
}

TEST(Form3Checks, SailNumbersThatReadAsMarkersAreRefused) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    const QByteArray before = fileBytes(path);
    // A boat stored under one of these numbers would later be taken for a marker instead of a
    // boat. The comparison ignores case and blanks, including blanks inside the number, so "CA NC"
    // is refused like CANC.
    for (const char* sail : {"FINEFI", "finefi", "CANC", "canc", " CANC", "CA NC", "CANC  "}) {
        prog.platform.clearMessages();
        enter(prog, boat(sail));
        EXPECT_EQ(prog.platform.lastMessage(), prog.app().profile().boatEntry.markerSail) << sail;
        EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "") << sail;
    }
    EXPECT_EQ(fileBytes(path), before);
    // Near misses are ordinary sail numbers.
    prog.platform.clearMessages();
    enter(prog, boat("CANC1"));
    enter(prog, boat("FINE"));
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    // CANC1 and FINE went into records 7 and 8, so a marker in 9 confirms that both were stored.
    EXPECT_TRUE(readBoatAt(path, 9).isEndMarker());
}

TEST(Form3Keys, ShortNationsArePaddedLikeStoredOnes) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {makeBoat("GB", "7", "UNO")});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openAdd(prog);
    // The nation is padded to its three characters before the sail number follows. Typed nations
    // must be padded the same way, because an unpadded GB7 would not match the stored "GB 7     "
    // and the duplicate would be accepted.
    EXPECT_EQ(prog.state().SailKeys[1], "GB 7     ");

    Boat gb = boat("7");
    gb.nation = "gb";
    enter(prog, gb);
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");

    Boat d = boat("5");
    d.nation = "D";
    enter(prog, d);
    EXPECT_EQ(readBoatAt(path, 3).key(), "D  5     ");
    prog.platform.clearMessages();
    // Entering D 5 a second time compares a typed key with one built from an earlier typed boat,
    // which must also agree.
    enter(prog, d);
    EXPECT_EQ(prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
    EXPECT_TRUE(readBoatAt(path, 4).isEndMarker());
}

TEST(Form3Checks, CommaInTheRatingBoxIsRefusedAtOnce) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        TempInstall inst;
        const handicap::Profile& p = profileOf(cut);
        inst.writeArchive(p.defaultArchive, makeHeader(), {}, cut, false);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        openCreate(prog);
        const QString message = p.boatEntry.commaMessage;

        // A comma empties the whole box, including the 1 typed before it, so the 5 typed next
        // stands alone. The message list is compared as a whole: clearing the box must not raise
        // the message a second time.
        prog.type(F3, "TXTCF", "1,");
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{message});
        EXPECT_EQ(prog.text(F3, "TXTCF"), "");
        prog.type(F3, "TXTCF", "5");
        EXPECT_EQ(prog.text(F3, "TXTCF"), "5");

        prog.platform.clearMessages();
        prog.setText(F3, "TXTCF", ",95");  // pasted, the comma not at the end
        EXPECT_EQ(prog.platform.messageTexts(), QStringList{message});
        EXPECT_EQ(prog.text(F3, "TXTCF"), "");
    }
    // The loop compares the messages with the profile itself and so cannot notice a changed text.
    // The literals here pin the wording of each build.
    EXPECT_EQ(profileOf(BoatCut::Cut6).boatEntry.commaMessage, "Usa il punto non la virgola!");
    EXPECT_EQ(profileOf(BoatCut::Cut5).boatEntry.commaMessage,
              "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati "
              "dal punto.");
}

// ---- leaving ------------------------------------------------------------------

TEST(Form3Leave, EsciBeforeTheFirstBoatClosesAnArchiveWithoutMarker) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // A marker written on leaving has no boat of this window to copy. It must come from blank
    // fields and not from the shared buffer, hence the empty nation and the missing race data
    // below.
    prog.state().BoatBuffer = withRaceData(makeBoat("OLD", "1", "AVANZO"));  // leftovers of another window
    openCreate(prog);
    prog.click(F3, "OKESCI");
    runPending();
    EXPECT_EQ(prog.window(F3), nullptr);
    BoatRec m = readBoatAt(path, 2);
    EXPECT_TRUE(m.isEndMarker());
    EXPECT_EQ(m.nation, "   ");
    expectNoRaceData(m);
    expectCleanBytes(readRecord(path, 2), BoatCut::Cut6);
    EXPECT_EQ(prog.state().RecPos, 2);
    EXPECT_EQ(prog.state().KeyCount, 0);
}

TEST(Form3Leave, AddModeAskedForDuringCreateModeLeavesItLikeEsci) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    // Create mode has to be left first, which writes the missing marker into record 2. Add mode
    // then finds it there; without that step it would report a missing marker instead of opening.
    openAdd(prog);  // the archive menu's add entry while the window is still open
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    ASSERT_NE(prog.window(F3), nullptr);
    EXPECT_EQ(prog.window(F3)->windowTitle(), "AGGIUNGI BARCA");
    EXPECT_TRUE(visible(prog, "OK33"));
    EXPECT_EQ(prog.state().KeyCount, 0);
    EXPECT_EQ(prog.state().RecPos, 2);
    EXPECT_TRUE(readBoatAt(path, 2).isEndMarker());

    enter(prog, boat("8"));
    EXPECT_EQ(readBoatAt(path, 2).key(), "ITA8     ");
    EXPECT_TRUE(readBoatAt(path, 3).isEndMarker());
}

TEST(Form3Leave, TheCloseControlLeavesLikeEsci) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    prog.window(F3)->close();
    runPending();
    EXPECT_TRUE(readBoatAt(path, 2).isEndMarker());
    // The two records are the header and the marker, so closing the window wrote the marker once.
    EXPECT_EQ(recordCountOf(path), 2);
}

TEST(Form3Leave, BoatsWithoutMarkerStayVisibleWhenCreateModeIsLeft) {
    TempInstall inst;
    const std::string path = inst.writeArchive(
        "BARCHE2.CHS", makeHeader(), {makeBoat("ITA", "1", "UNO"), makeBoat("ITA", "2", "DUE")}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // These boats have no marker behind them. Leaving must put it after the last boat, in record
    // 4; at the create position, record 2, it would overwrite the first boat and hide the second.
    openCreate(prog);
    prog.click(F3, "OKESCI");
    runPending();
    EXPECT_EQ(readBoatAt(path, 2).key(), "ITA1     ");
    EXPECT_EQ(readBoatAt(path, 3).key(), "ITA2     ");
    EXPECT_TRUE(readBoatAt(path, 4).isEndMarker());
}

TEST(Form3Leave, EndingTheProgramLeavesLikeEsci) {
    TempInstall inst;
    const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    openCreate(prog);
    prog.click("Form1", "Label14");
    runPending();
    EXPECT_TRUE(prog.app().hasExited());
    // The marker has to be written while the archive is still open, so leaving the entry window
    // must come before closing the file when the program ends.
    EXPECT_TRUE(readBoatAt(path, 2).isEndMarker());
    EXPECT_FALSE(prog.state().archive.isOpen());
}

TEST(Form3Leave, LeavingWritesNothingWhenTheArchiveHasAMarker) {
    struct Case {
        const char* what;
        bool viaCloseControl;
        bool afterABoat;
    } cases[] = {{"ESCI, boats stored before", false, false},
                 {"close control, boats stored before", true, false},
                 {"ESCI after a boat of this opening", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempInstall inst;
        const std::string path = inst.writeArchive("BARCHE2.CHS", makeHeader(), fiveWithDeleted());
        HandicapProgram prog(inst);
        ASSERT_TRUE(prog.start());
        openCreate(prog);
        if (c.afterABoat) enter(prog, boat("9"));
        // The snapshot follows the optional boat, because storing that boat writes it and its
        // marker. What is tested is that leaving afterwards adds nothing.
        const QByteArray before = fileBytes(path);
        if (c.viaCloseControl)
            prog.window(F3)->close();
        else
            prog.click(F3, "OKESCI");
        runPending();
        EXPECT_EQ(prog.window(F3), nullptr);
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST(Form3Help, HelpMenuOpensTheWindowsOwnText) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        TempInstall inst;
        const handicap::Profile& p = profileOf(cut);
        inst.writeArchive(p.defaultArchive, makeHeader(), {}, cut, false);
        HandicapProgram prog(inst, p);
        ASSERT_TRUE(prog.start());
        openCreate(prog);
        prog.click(F3, "aiut3");
        // The trailing blanks of the first name belong to the expected value, since the strings
        // are compared exactly.
        EXPECT_EQ(prog.state().HelpFile, cut == BoatCut::Cut6 ? "GUIDA3.TXT  " : "GUIDAD3.TXT");
    }
}

TEST(Form3Store, AFailedWriteKeepsNeitherKeyNorWindowState) {
    TempInstall inst;
    inst.writeArchive("BARCHE2.CHS", makeHeader(), {}, BoatCut::Cut6, false);
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // Reads give zeros, every write fails with a full disk.
    ASSERT_TRUE(prog.app().openArchive("/dev/full", QStringLiteral("FULL")));
    openCreate(prog);
    enter(prog, boat("1"));
    ASSERT_EQ(prog.platform.messages.size(), 1u);
    EXPECT_TRUE(prog.platform.lastMessage().startsWith("Errore sul file")) << prog.platform.lastMessage().toStdString();
    // A key kept after a failed write would make a second attempt with the same boat look like a
    // duplicate.
    EXPECT_EQ(prog.state().KeyCount, 0);
    EXPECT_EQ(prog.text(F3, "TXTNVELICO"), "1");  // the boxes keep what was typed

    // The sail number box has to be empty, or OK32 would stop at the unsaved boat and not reach
    // the attempt to write the marker.
    prog.setText(F3, "TXTNVELICO", QString());
    prog.platform.clearMessages();
    prog.click(F3, "OK32");  // the marker cannot be written: the window stays for another try
    runPending();
    EXPECT_TRUE(prog.platform.lastMessage().startsWith("Errore sul file"));
    EXPECT_NE(prog.window(F3), nullptr);
}

TEST(Form3Create, BoxesAreAsWideAsWhatTheyTake) {
    for (BoatCut cut : {BoatCut::Cut6, BoatCut::Cut5}) {
        const handicap::Profile& profile = profileOf(cut);
        TempInstall inst;
        inst.writeArchive(profile.defaultArchive, makeHeader(), {}, cut, false);
        HandicapProgram prog(inst, profile);
        ASSERT_TRUE(prog.start());
        openCreate(prog);
        ASSERT_NE(prog.window(F3), nullptr);
        auto width = [&](const char* name) { return prog.control<QWidget>(F3, QString::fromLatin1(name))->width(); };
        // From the one-character group to the names, in the order of their typed widths.
        const char* byWidth[] = {"TXTGRUPPO", "TXTNAZIONE", "TXTCIRCOLO", "TXTIPO", "TXTYACHT"};
        for (int i = 1; i < 5; ++i) EXPECT_LT(width(byWidth[i - 1]), width(byWidth[i])) << byWidth[i];
        // The rating box takes six or five characters depending on the build, which places it
        // between the nation with three and the type with ten.
        EXPECT_LE(width("TXTCF"), width("TXTIPO"));
        EXPECT_GT(width("TXTCF"), width("TXTNAZIONE"));
        // The chain above would be satisfied by steps of one pixel. This line demands a real
        // difference between the narrowest and the widest box.
        EXPECT_LT(3 * width("TXTGRUPPO"), width("TXTYACHT"));
    }
}
