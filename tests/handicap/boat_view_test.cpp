// The boat view, Form5 and Form25: search, checks in their order, the save.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>

#include "archive/keyed_record_edit.h"
#include "archive/text.h"
#include "handicap/boats/form5.h"
#include "platform/cp1252.h"
#include "support/file_faults.h"
#include "support/harness.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Drives the boat view through the real main window and compares what it shows and saves with the
// bytes of a temporary archive. Each test builds boats with fullBoat and hands them to ViewRun,
// which writes the archive, starts the program and opens Form5 or Form25. A test then searches,
// changes boxes and presses OK, in that order, because OK needs a boat found before. Tests that
// loop over kVariants repeat this for both profiles and both windows. Record 1 is the header, so
// the first boat given is record 2.
const Profile& tempo() { return Profile::timeOnTime(); }
const Profile& dist() { return Profile::timeOnDistance(); }

// Text padded to the stored width, 5 characters for time on distance and 6 for time on time. Both
// values lie inside the bounds OK accepts, so the rating stops a save only where a test changes
// it.
std::string ratingOf(const Profile& p) { return p.isTimeOnDistance() ? "600  " : "1.000 "; }

// A boat with every race field set, junk in spareText and behind the last field.
BoatRec fullBoat(const std::string& nation, const std::string& sail, const Profile& p) {
    BoatRec b = makeBoat(nation, sail, "YACHT " + sail, ratingOf(p), p.cut);
    b.boatType = padText("FIRST", 10);
    b.skipperName = padText("ROSSI", boatLayout(p.cut).skipperWidth);
    b.club = padText("CVR", 5);
    b.group = 2;
    // Minutes, places and the note depend on the race, so a box wired to the wrong race shows up:
    // the minute box of race 12 must read 12, and only race 4 has a note.
    for (int r = 1; r <= MaxRaces; ++r) {
        b.finishHour[r] = 11;
        b.finishMinute[r] = static_cast<std::int16_t>(r);
        b.finishSecond[r] = 33;
        b.finishDay[r] = 1;
        b.raceNote[r] = r == 4 ? "DNF" : "   ";
        b.generalPoints[r] = 3 * 1.1;  // 3.3000000000000003: shown as 3.3
        // This gives 0.30000000000000004, shown as 0.3. Like the general points, it reveals a save
        // that reads the number back from the shown text instead of keeping the stored one.
        b.groupPoints[r] = 0.1 + 0.2;
        b.place[r] = static_cast<std::int16_t>(r + 3);
        b.penaltyPercent[r] = 20;
    }
    // Has no exact decimal form. The box shows 3.33333333333333, so parsing that text would change
    // the stored bits.
    b.generalTotal = 10.0 / 3;
    b.groupTotal = 7.25;
    b.spareText = std::string(static_cast<std::size_t>(boatLayout(p.cut).spareWidth), 'Q');
    // The bytes from 458 on belong to no named field, so they are patched into the encoded record
    // and decoded again. A save that rebuilt the record from its fields alone would lose them.
    std::string raw = b.encode(p.cut);
    for (int i = 458; i < RecordLength; ++i) raw[static_cast<std::size_t>(i)] = '\x5A';
    return BoatRec::decode(raw, p.cut);
}

// One running program with the boat view open on an archive of the given boats. The strings and
// calls that differ between the four variants are kept here, so the tests can be written once.
struct ViewRun {
    ViewRun(const std::vector<BoatRec>& boats, const Profile& p, bool percentage)
        : profile(p), name(percentage ? "Form25" : "Form5"), prog(inst, p) {
        // The header's penalty mode decides which window Label8 opens: "1" gives Form25, "2" gives
        // Form5. It must be in the archive before the program starts.
        EventHeader h = makeHeader();
        h.penaltyMode = percentage ? "1" : "2";
        path = inst.writeArchive(p.defaultArchive, h, boats, p.cut);
        EXPECT_TRUE(prog.start());
        prog.click("Form1", "Label1");
        prog.click("Form2", "Label8");
    }
    // Fills nation and sail number and presses the search button. The boxes are set directly,
    // without key presses.
    void search(const QString& nation, const QString& sail) {
        prog.setText(name, "Text7", nation);
        prog.setText(name, "TEXT1", sail);
        prog.click(name, "OK51");
    }
    // Sets the text without key presses, so the checks made while typing do not run. Tests of
    // those checks use prog.type instead.
    void set(const QString& box, const QString& text) { prog.setText(name, box, text); }
    QString text(const QString& box) { return prog.text(name, box); }
    void ok() { prog.click(name, "OK52"); }
    // Messages pile up until clearMessages is called, so a test that compares the whole list
    // clears it first.
    QStringList messages() { return prog.platform.messageTexts(); }
    // Reads the record from disk, not from the window, so it shows what was really saved.
    BoatRec at(int n) { return readBoatAt(path, n, profile.cut); }
    // Form25 is also reached as a handicap::Form5, so one accessor serves both windows.
    handicap::Form5* window() { return prog.app().windows().find<handicap::Form5>(name); }
    // Only Form5 of time on distance has its own wording, with a double L in VELLICO. The other
    // three variants share one text, and the tests compare it letter by letter.
    QString noBoat() const {
        return profile.isTimeOnDistance() && name == "Form5" ? "PRIMA CERCA UN NUMERO VELLICO ESISTENTE"
                                                              : "CERCA PRIMA UN NUMERO VELICO ESISTENTE";
    }
    // The same split as in noBoat: CAMBIARE in Form5 of time on distance, MODIFICARE elsewhere.
    QString question() const {
        return profile.isTimeOnDistance() && name == "Form5" ? "SEI SICURO DI VOLER CAMBIARE IL NUM. VELICO?"
                                                              : "SEI SICURO DI VOLER MODIFICARE IL NUM. VELICO?";
    }

    // Members are built in this order, and prog takes inst, so inst must stay ahead of it.
    const Profile& profile;
    QString name;
    TempInstall inst;
    HandicapProgram prog;
    std::string path;
};

struct Variant {
    const Profile* profile;
    bool percentage;
};
// The four combinations of profile and window. A test looping over them needs a SCOPED_TRACE, or a
// failure would not tell which one broke.
const Variant kVariants[] = {{&tempo(), false}, {&tempo(), true}, {&dist(), false}, {&dist(), true}};

std::string trace(const Variant& v) {
    return v.profile->programName.toStdString() + (v.percentage ? " Form25" : " Form5");
}

}  // namespace

TEST(BoatView, RoundTripChangesOnlyWhatWasTyped) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(trace(v));
        const Profile& p = *v.profile;
        // The nation is in small letters on purpose. The save must turn it into ITA, and since no
        // message is expected, this change of case alone must not raise the question about a
        // changed key.
        BoatRec boat = fullBoat("ita", "7", p);
        const std::vector<BoatRec> boats = {fullBoat("FRA", "1", p), boat, fullBoat("ITA", "8", p)};
        ViewRun run(boats, p, v.percentage);
        ASSERT_NE(run.window(), nullptr);
        EXPECT_EQ(run.window()->focusWidget(), run.prog.control<QLineEdit>(run.name, "TEXT1"));
        EXPECT_EQ(run.window()->windowTitle(),
                  "VISIONE E MODIFICA DATI BARCHE           " + QString::fromStdString(p.defaultArchive));
        const QByteArray before = fileBytes(run.path);
        run.search("ita", "7");
        EXPECT_EQ(run.text("TEXT2").toStdString(), boat.yachtName);
        EXPECT_EQ(run.text("Text11(1)"), "3.3");
        EXPECT_EQ(run.text("Text12(5)"), "0.3");
        EXPECT_EQ(run.text("TXTTOTG"), "3.33333333333333");
        EXPECT_EQ(run.text("Text9(4)"), "DNF");
        EXPECT_EQ(run.text("TEXT7M(12)"), "12");
        // Only Form25 has the penalty percentage boxes.
        EXPECT_EQ(run.window()->findChild<QLineEdit*>("Text10(1)") != nullptr, v.percentage);
        if (v.percentage) {
            EXPECT_EQ(run.text("Text10(1)"), "20");
        }
        // 17 characters. The name fits whole in time on distance, but time on time stores 16, so
        // the final exclamation mark is dropped there.
        run.set("TEXT2", "NOME DICIASSETTE!");
        run.set("Text6", "7");
        run.set("TEXT7H(5)", "011");  // one digit cut: "01", tidied to 1
        run.ok();
        EXPECT_TRUE(run.messages().isEmpty()) << run.prog.platform.lastMessage().toStdString();

        BoatRec expected = boat;
        expected.nation = "ITA";
        expected.yachtName = padText("NOME DICIASSETTE!", boatLayout(p.cut).yachtWidth);
        expected.group = 7;
        expected.finishHour[5] = 1;
        // The expected file is the old one with record 3 replaced, at offset RecordLength * 2.
        // Comparing all bytes also proves that the header and the neighbouring boats were not
        // touched.
        QByteArray want = before;
        want.replace(RecordLength * 2, RecordLength, QByteArray::fromStdString(expected.encode(p.cut)));
        EXPECT_EQ(fileBytes(run.path), want);  // points 3 x 1.1 bit for bit, places, percentages, junk kept
        EXPECT_EQ(run.at(3).yachtName, p.isTimeOnDistance() ? "NOME DICIASSETTE!" : "NOME DICIASSETTE");
        // The window is ready for another boat.
        EXPECT_EQ(run.text("Text7"), "ITA");
        EXPECT_EQ(run.text("TEXT1"), "");
        EXPECT_EQ(run.text("Text6"), "");
        EXPECT_EQ(run.text("Text11(1)"), "0");
        EXPECT_EQ(run.text("TXTTOTC"), "0");
        EXPECT_EQ(run.text("Text9(4)"), "");
        EXPECT_TRUE(run.window()->found().empty());
        // The record just saved was number 3, yet RecPos must be back at 2 afterwards.
        EXPECT_EQ(run.prog.state().RecPos, 2);
        // The save has dropped the found boat, so a second OK must ask for a new search instead of
        // writing again.
        run.ok();
        EXPECT_EQ(run.messages(), QStringList{run.noBoat()});
    }
}

TEST(BoatView, NamesInCapitalsShowWhole) {
    // A name of the full width in capitals, as the race office types them,
    // must not be cut at the box's edge.
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(trace(v));
        const Profile& p = *v.profile;
        BoatRec b = fullBoat("ITA", "14", p);
        // 17 wide capitals, cut by padText to the width the profile stores.
        b.yachtName = padText("WHISKY WOMBAT MXW", boatLayout(p.cut).yachtWidth);
        b.skipperName = padText("MAXIMILIAN WOLFEN", boatLayout(p.cut).skipperWidth);
        ViewRun run({b}, p, v.percentage);
        run.search("ITA", "14");
        QWidget* w = run.prog.window(run.name);
        ASSERT_NE(w, nullptr);
        // The window is shown and its events are handled first, so that the boxes have their final
        // size and font when measured.
        w->show();
        QApplication::processEvents();
        for (const char* name : {"TEXT2", "TEXT3"}) {
            auto* box = run.prog.control<QLineEdit>(run.name, name);
            ASSERT_NE(box, nullptr);
            // Padding blanks are trimmed because only the visible letters need room.
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text().trimmed()), textRoomOf(box))
                << name << " " << box->text().toStdString();
        }
    }
}

TEST(BoatView, EditedNumbersAreSavedAsTyped) {
    ViewRun run({fullBoat("ITA", "7", tempo())}, tempo(), true);
    run.search("ITA", "7");
    run.set("Text11(2)", "4.5");
    run.set("TXTTOTC", "99.25");
    run.set("TEXT7H(3)", "2.5");   // halves to even
    // A negative percentage is stored as it stands.
    run.set("Text10(6)", "-5");    // not checked
    run.set("Text9(1)", "rip");
    run.ok();
    EXPECT_TRUE(run.messages().isEmpty());
    const BoatRec b = run.at(2);
    EXPECT_EQ(b.generalPoints[2], 4.5);
    // This box was left alone and still shows 3.3. The stored 3.3000000000000003 must survive,
    // while race 2 beside it takes the typed 4.5.
    EXPECT_EQ(b.generalPoints[3], 3 * 1.1);
    EXPECT_EQ(b.groupTotal, 99.25);
    EXPECT_EQ(b.generalTotal, 10.0 / 3);
    EXPECT_EQ(b.finishHour[3], 2);
    EXPECT_EQ(b.penaltyPercent[6], -5);
    EXPECT_EQ(b.raceNote[1], "RIP");
}

TEST(BoatView, SearchAndTheChecksOfOkInTheirOrder) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(trace(v));
        const Profile& p = *v.profile;
        const bool d = p.isTimeOnDistance();
        ViewRun run({fullBoat("ITA", "7", p)}, p, v.percentage);
        const QByteArray before = fileBytes(run.path);
        // No search has been made yet, so OK stops at once.
        run.ok();
        EXPECT_EQ(run.messages(), QStringList{run.noBoat()});
        run.prog.platform.clearMessages();
        // Two searches that fail in different ways: an empty sail number, then one not in the
        // archive. Neither may leave a boat behind, so OK complains again.
        run.search("ITA", "");
        run.search("ITA", "99");
        run.ok();
        EXPECT_EQ(run.messages(),
                  (QStringList{"IMMETTI UN NUMERO VELICO E LA NAZIONE", " ERRORE NUMERO VELA", run.noBoat()}));
        run.prog.platform.clearMessages();

        // The key question comes first, No its default; No saves nothing
        // but the numbers stay tidied.
        run.search("ITA", "7");
        // Changing 7 to 77 alters the key, which raises the question. The two time boxes test the
        // tidying: "07" becomes 7 and an empty box becomes 0, even though the answer is No.
        run.set("TEXT1", "77");
        run.set("TEXT7M(1)", "07");
        run.set("TEXT7S(2)", "");
        // The answer is queued before OK is pressed, because the question is asked and answered
        // inside that click.
        run.prog.platform.answer(Answer::No);
        run.ok();
        ASSERT_EQ(run.prog.platform.messages.size(), 1u);
        const platform::MessageRequest& q = run.prog.platform.messages[0];
        EXPECT_EQ(q.text, run.question());
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.icon, platform::Icon::Warning);
        EXPECT_EQ(q.defaultButton, Answer::No);
        EXPECT_EQ(run.text("TEXT7M(1)"), "7");
        EXPECT_EQ(run.text("TEXT7S(2)"), "0");
        // An emptied sail number also counts as a changed key, so the question appears before the
        // complaint. That is why only the last message is compared.
        run.set("TEXT1", "");
        run.prog.platform.answer(Answer::Yes);
        run.ok();
        EXPECT_EQ(run.prog.platform.lastMessage(), "MANCA N. VELICO O NAZIONE");
        // With the old key back there is no question, and the check of the yacht name is reached.
        // A name of blanks counts as missing.
        run.set("TEXT1", "7");
        run.set("TEXT2", "  ");
        run.ok();
        EXPECT_EQ(run.prog.platform.lastMessage(), "MANCA NOME YACHT");
        EXPECT_EQ(fileBytes(run.path), before);
        run.set("TEXT2", "ALFA");

        // Rating bounds, then the group.
        const QString ratingError = d ? "ERRORE BSF/GPH-ILC" : "ERRORE TCC";
        // The nearest values outside the bounds. Accepted are 400 to 980 for time on distance and
        // 0.5 to 1.9 for time on time, both ends included.
        const QStringList refused = d ? QStringList{"399", "981"} : QStringList{"0.49", "1.91"};
        for (const QString& r : refused) {
            run.prog.platform.clearMessages();
            run.set("Text5", r);
            run.ok();
            EXPECT_EQ(run.messages(), QStringList{ratingError}) << r.toStdString();
        }
        // The upper bound itself must pass. It is saved together with group 9, the highest group.
        run.set("Text5", d ? "980" : "1.9");
        EXPECT_EQ(fileBytes(run.path), before);
        run.prog.platform.clearMessages();
        run.set("Text6", "9");
        run.ok();
        EXPECT_TRUE(run.messages().isEmpty());
        EXPECT_EQ(run.at(2).group, 9);
        EXPECT_EQ(run.at(2).rating, d ? "980  " : "1.9   ");
        // The lower bound, then a value in the middle. Each save empties the window, so the boat
        // is searched again every time.
        for (const char* r : {d ? "400" : "0.5", d ? "650" : "1.2"}) {
            run.search("ITA", "7");
            run.set("Text5", r);
            // The first character picks the case: "400" and "0.5" go with a typed group 0, "650"
            // and "1.2" with an empty box. Both must be saved as group 0.
            run.set("Text6", r[0] == '4' || r[0] == '0' ? "0" : "");
            run.ok();
            EXPECT_TRUE(run.messages().isEmpty()) << r;
            EXPECT_EQ(run.at(2).group, 0);
        }
    }
}

TEST(BoatView, StoredGroupsOutOfRangeAreRefusedAfterTheSearch) {
    // The values just outside 0 to 9. The search shows them as stored, and OK refuses them
    // although nothing was edited.
    for (int g : {10, -1}) {
        BoatRec b = fullBoat("ITA", "7", tempo());
        b.group = static_cast<std::int16_t>(g);
        ViewRun run({b}, tempo(), false);
        run.search("ITA", "7");
        EXPECT_EQ(run.text("Text6"), QString::number(g));
        run.ok();
        EXPECT_EQ(run.messages(), QStringList{"ERRORE NUMERO GRUPPO"});
        EXPECT_EQ(run.at(2).group, g);
    }
}

TEST(BoatView, CommaMessagesOfEachBoxWindowAndBuild) {
    const QString shortText = "Usa il punto non la virgola!";
    const QString longText =
        "Usa il punto non la virgola! E controlla che il computer sia impostato con i decimali separati dal punto.";
    // The expected texts differ by box, window and profile, down to the exclamation mark absent
    // from the group text of Form5 in time on distance.
    const struct {
        Variant v;
        QString rating, general, group;
    } cases[] = {
        {{&tempo(), false}, shortText, shortText, shortText},
        {{&tempo(), true}, shortText, shortText, shortText},
        {{&dist(), false}, longText, shortText, "Usa il punto non la virgola"},
        {{&dist(), true}, longText, longText, shortText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.v));
        ViewRun run({fullBoat("ITA", "7", *c.v.profile)}, *c.v.profile, c.v.percentage);
        run.search("ITA", "7");
        const std::pair<QString, QString> boxes[] = {
            {"Text5", c.rating}, {"Text11(3)", c.general}, {"Text12(12)", c.group}};
        for (const auto& [box, message] : boxes) {
            run.prog.platform.clearMessages();
            // The comma must be typed as a key, since the message comes while typing. The box is
            // emptied as well, so the 1 before the comma goes too.
            run.prog.type(run.name, box, "1,");
            EXPECT_EQ(run.messages(), QStringList{message}) << box.toStdString();
            EXPECT_EQ(run.text(box), "") << box.toStdString();
        }
    }
}

TEST(BoatView, OndadistForm5MendsACommaInTheRatingItsPercentageTwinDoesNot) {
    for (bool percentage : {false, true}) {
        BoatRec b = fullBoat("ITA", "7", dist());
        // The comma is placed in the archive itself, past the check on key presses. Form5 saves
        // 612.5, while Form25 accepts the text and writes it back unchanged.
        b.rating = "612,5";
        ViewRun run({b}, dist(), percentage);
        run.search("ITA", "7");
        EXPECT_EQ(run.text("Text5"), "612,5");  // shown as stored, not refused
        run.ok();
        EXPECT_TRUE(run.messages().isEmpty());
        EXPECT_EQ(run.at(2).rating, percentage ? "612,5" : "612.5");
    }
}

TEST(BoatView, FirstKeyEmptiesEveryBoxOnce) {
    ViewRun run({fullBoat("ITA", "7", tempo())}, tempo(), true);
    run.search("ITA", "7");
    for (const char* box : {"TEXT2", "Text11(4)", "TEXT7H(9)", "Text10(12)", "TXTTOTG"}) {
        // The first key replaces the stored content and the second is added to it. If every key
        // emptied the box, the result would be 2; if none did, the old text would remain.
        run.prog.type(run.name, box, "12");
        EXPECT_EQ(run.text(box), "12") << box;
    }
}

TEST(BoatView, ANewKeyMustBeFreeAndNoMarker) {
    const std::vector<BoatRec> boats = {fullBoat("ITA", "1", tempo()), fullBoat("ITA", "2", tempo())};
    BoatRec gone = fullBoat("ITA", "3", tempo());
    gone.sailNumber = DeletedMarkerSail;
    ViewRun run({boats[0], boats[1], gone}, tempo(), false);
    const QByteArray before = fileBytes(run.path);
    // A sail number already taken, then two reserved markers in small letters, which must be
    // recognised whatever their case.
    for (const char* sail : {"2", "finefi", "canc"}) {
        run.prog.platform.clearMessages();
        run.search("ITA", "1");
        run.set("TEXT1", sail);
        run.prog.platform.answer(Answer::Yes);
        run.ok();
        // The first message is the question about the changed key, answered Yes; the second is the
        // refusal.
        ASSERT_EQ(run.messages().size(), 2) << sail;
        EXPECT_EQ(run.messages()[1], std::string(sail) == "2"
                                         ? "NUMERO VELICO GIA' PRESENTE"
                                         : tempo().boatEntry.markerSail)
            << sail;
        EXPECT_EQ(run.window()->focusWidget(), run.prog.control<QLineEdit>(run.name, "TEXT1"));
    }
    EXPECT_EQ(fileBytes(run.path), before);
    // The deleted boat is found by its "CANC" and, given a free sail
    // number, is a boat again; the key of a deleted boat is free.
    run.prog.platform.clearMessages();
    run.search("ITA", "CANC");
    EXPECT_EQ(run.text("TEXT2"), "YACHT 3         ");
    run.set("TEXT1", "3");
    run.prog.platform.answer(Answer::Yes);
    run.ok();
    EXPECT_EQ(run.messages(), QStringList{run.question()});
    // Saved in place in record 4, the sail number padded to 6 characters. The key is the nation
    // followed by that padded text.
    EXPECT_EQ(run.at(4).sailNumber, "3     ");
    EXPECT_EQ(run.at(4).key(), "ITA3     ");
}

TEST(BoatView, TheFoundBoatIsSavedWhereASortMovedIt) {
    const std::vector<BoatRec> boats = {fullBoat("ITA", "9", tempo()), fullBoat("FRA", "12", tempo()),
                                        fullBoat("ITA", "10", tempo())};
    ViewRun run(boats, tempo(), false);
    // ITA 9 is in record 2 here and moves to record 4 with the sort. The club is typed in between
    // and not yet saved.
    run.search("ITA", "9");
    run.set("Text4", "LNI");
    run.prog.app().showWindow("Form2");
    run.prog.click("Form2", "Label14");  // sort by key: FRA 12, ITA 10, ITA 9
    HandicapProgram::runPending();
    // Makes sure the sort really moved the boat; otherwise the rest would pass without testing
    // anything.
    ASSERT_EQ(run.at(4).key(), "ITA9     ");
    // Taken after the sort, so the only difference allowed is the new club in record 4, at offset
    // RecordLength * 3. Writing to the remembered record 2 would overwrite FRA 12.
    QByteArray want = fileBytes(run.path);
    BoatRec moved = run.at(4);
    moved.club = "LNI  ";
    want.replace(RecordLength * 3, RecordLength, QByteArray::fromStdString(moved.encode(tempo().cut)));
    run.ok();
    EXPECT_TRUE(run.messages().isEmpty()) << run.prog.platform.lastMessage().toStdString();
    EXPECT_EQ(fileBytes(run.path), want);
}

TEST(BoatView, ABoatDeletedOrAnotherArchiveMeanwhileIsNotSaved) {
    for (bool percentage : {false, true}) {
        ViewRun run({fullBoat("ITA", "9", tempo()), fullBoat("ITA", "5", tempo())}, tempo(), percentage);
        run.search("ITA", "9");
        run.prog.app().showWindow("Form4");
        run.prog.setText("Form4", "TXTNVELCANC", "9");
        run.prog.click("Form4", "OK41");
        // Taken after the deletion, so any later difference could only come from OK.
        const QByteArray before = fileBytes(run.path);
        run.ok();
        EXPECT_EQ(run.messages(), QStringList{run.noBoat()});
        EXPECT_TRUE(run.window()->found().empty());
        EXPECT_EQ(fileBytes(run.path), before);

        // File > open between CERCA and OK.
        const std::string other = run.inst.writeArchive("ALTRO.CHS", makeHeader(), {fullBoat("ITA", "5", tempo())});
        run.prog.platform.clearMessages();
        run.search("ITA", "5");
        run.prog.platform.answerFile(QString::fromStdString(other));
        run.prog.click("Form1", "apri1");
        const QString name = QString::fromStdString(other).toUpper();
        // The title of Form5 follows the newly opened archive with its full path in capitals,
        // while Form25 keeps the name it was opened with.
        EXPECT_EQ(run.window()->windowTitle(),
                  percentage ? "VISIONE E MODIFICA DATI BARCHE           BARCHE2.CHS"
                             : "VISIONE E MODIFICA DATI       " + name);
        const QByteArray otherBefore = fileBytes(other);
        run.ok();
        EXPECT_EQ(run.messages(), QStringList{run.noBoat()});
        EXPECT_EQ(fileBytes(other), otherBefore);
    }
}

TEST(BoatView, AFailedWriteLeavesTheWindowAsItWas) {
    ViewRun run({fullBoat("ITA", "7", tempo())}, tempo(), false);
    run.search("ITA", "7");
    run.set("TEXT3", "BIANCHI");
    const QByteArray before = fileBytes(run.path);
    {
        // The limit holds only inside this block, so the second OK further down can write again.
        FileSizeLimit limit(RecordLength);  // record 2 cannot be written
        ASSERT_TRUE(limit.ok);
        run.ok();
    }
    ASSERT_EQ(run.messages().size(), 1);
    EXPECT_TRUE(run.messages()[0].startsWith("Errore sul file")) << run.messages()[0].toStdString();
    EXPECT_EQ(fileBytes(run.path), before);
    EXPECT_EQ(run.text("TEXT3"), "BIANCHI");
    // The found boat and the typed text are kept, so pressing OK again saves without a new search.
    EXPECT_FALSE(run.window()->found().empty());
    run.prog.platform.clearMessages();
    run.ok();
    EXPECT_TRUE(run.messages().isEmpty());
    EXPECT_EQ(run.at(2).skipperName, "BIANCHI         ");
}

TEST(BoatView, EsciAndHelp) {
    ViewRun run({fullBoat("ITA", "7", dist())}, dist(), true);
    EXPECT_EQ(run.prog.control<QAction>(run.name, "aiut5")->text(), "Aiuto");
    run.prog.click(run.name, "aiut5");
    EXPECT_EQ(run.prog.state().HelpFile, "GUIDAD5.TXT");
    // A value that differs from 2, so the check at the end proves that closing sets RecPos.
    run.prog.state().RecPos = 9;
    run.prog.click(run.name, "OK53");
    // The window goes away only once the pending calls have run; before that the lookup could
    // still find it.
    HandicapProgram::runPending();
    EXPECT_EQ(run.prog.window(run.name), nullptr);
    EXPECT_EQ(run.prog.state().RecPos, 2);
}

// ---- the shared search and save guard -------------------------------------------

TEST(KeyedRecordEdit, SearchStopsAtTheMarkerOrWhereTheFileEnds) {
    TempInstall inst;
    // The last argument leaves out the end marker, so the search has to stop where the file ends.
    const std::string path = inst.writeArchive("A.CHS", makeHeader(), {makeBoat("ITA", "1", "A"), makeBoat("ITA", "2", "B")},
                                               BoatCut::Cut6, false);
    RecordFile f;
    ASSERT_TRUE(f.open(path, RecordLength));
    const RecordKind kind = handicapBoatKind(BoatCut::Cut6);
    // The key is the nation plus the sail number padded to 6. The header is record 1 and ITA 1
    // record 2, so ITA 2 is record 3.
    EXPECT_EQ(findByKey(f, kind, "ITA2     ").found.recNo, 3);
    EXPECT_EQ(findByKey(f, kind, "ITA3     ").status, LookupStatus::NotFound);
    // Still the header and two boats: a failed search must not lengthen the file.
    EXPECT_EQ(f.recordCount(), 3);
    // Equal texts mean the box was not edited, so the stored number is returned with all its bits.
    // "3.30" is a different text though the same amount, so it is parsed and gives plain 3.3.
    EXPECT_EQ(valueUnlessEdited("3.3", 3 * 1.1, "3.3"), 3 * 1.1);
    EXPECT_EQ(valueUnlessEdited("3.3", 3 * 1.1, "3.30"), 3.3);
}
