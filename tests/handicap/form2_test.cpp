// The archive menu through the running program.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <map>

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "support/harness.h"
#include "ui_common/menu_label.h"
#include "ui_common/window_registry.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;
using platform::Answer;

namespace {

// Both return references, and the case tables below keep references to the same profiles, so no
// copy is made.
const Profile& tempo() { return Profile::timeOnTime(); }
const Profile& dist() { return Profile::timeOnDistance(); }

// The windows the menu leads to belong to other parts of the program; here
// they are plain windows under their names.
void registerTargets(HandicapProgram& prog) {
    // Form16, the banner of the sorts, is not in the list, because the sort tests watch the
    // program's own banner window.
    for (const char* name : {"Form3", "Form4", "Form5", "Form25", "Form18", "Form19"}) {
        const QString n = QString::fromLatin1(name);
        prog.app().windows().add(n, [n] { return new ui::Window(n); });
    }
}

// settle() runs before the look-up, so a test can ask directly after a click that opens or closes
// a window.
bool isOpen(HandicapProgram& prog, const char* name) {
    HandicapProgram::settle();
    return prog.window(QString::fromLatin1(name)) != nullptr;
}

// Stored as 9, 12, 10, which is neither of the sorted orders, so a sort that does nothing is
// noticed. By sail number the result is FRA 12, ITA 10, ITA 9, with 10 ahead of 9 as in text
// order. By rating the highest comes first: 1.05, 0.98, 0.9, or 620, 600, 580 with the other cut.
std::vector<BoatRec> someBoats(BoatCut cut) {
    return {makeBoat("ITA", "9", "NOVE", cut == BoatCut::Cut6 ? "0.98" : "600", cut),
            makeBoat("FRA", "12", "DODICI", cut == BoatCut::Cut6 ? "1.05" : "620", cut),
            makeBoat("ITA", "10", "DIECI", cut == BoatCut::Cut6 ? "0.9" : "580", cut)};
}

std::string archiveName(const Profile& p) { return p.defaultArchive; }

// Starts the program with the default archive as given (none: empty file)
// and opens the archive menu.
struct MenuRun {
    // Members are destroyed in reverse order, so the program goes before the install whose files
    // it uses.
    TempInstall inst;
    std::unique_ptr<HandicapProgram> prog;
    // Path of the default archive in both cases, so that tests can compare the file's bytes before
    // and after a click.
    std::string path;

    // Without a header the boats are ignored. With ownWindows set, the program's own windows stay
    // in place instead of the plain ones.
    explicit MenuRun(const Profile& p, std::optional<EventHeader> header = std::nullopt,
                     std::vector<BoatRec> boats = {}, bool ownWindows = false) {
        // The archive has to be on disk before the program is built and started.
        if (header) path = inst.writeArchive(archiveName(p), *header, boats, p.cut);
        else path = inst.pathOf(archiveName(p), p);
        prog = std::make_unique<HandicapProgram>(inst, p);
        if (!ownWindows) registerTargets(*prog);
        // EXPECT and not ASSERT, since fatal assertions of GoogleTest cannot be used in a
        // constructor.
        EXPECT_TRUE(prog->start());
        prog->click("Form1", "Label1");
        EXPECT_NE(prog->window("Form2"), nullptr);
    }
    // With these two operators "run->" reaches the program, while "run." reaches the install and
    // the archive path.
    HandicapProgram& operator*() { return *prog; }
    HandicapProgram* operator->() { return prog.get(); }
};

// Records the captions of the windows of one name as they are shown.
class ShowSpy : public QObject {
public:
    // Filters on the application object, so it sees the events of every widget in the main thread.
    // The banner is shown and closed within one click, so looking for it after the click would be
    // too late.
    explicit ShowSpy(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    ~ShowSpy() override { qApp->removeEventFilter(this); }
    QStringList captions;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The isWindow test below keeps out child widgets that carry the same name.
        if (e->type() == QEvent::Show && o->objectName() == name_)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) captions << w->windowTitle();
        // False passes the event on; true would swallow it and change the behaviour being watched.
        return false;
    }

private:
    QString name_;
};

}  // namespace

// Object names do not mean the same in both profiles. Label14 sorts by sail number in one and by
// rating in the other, and Label17 is the rating sort in one and the exit in the other. Code that
// acts on a label by name has to know the profile.
TEST(Form2Menu, CaptionAndEntriesOfBothBuilds) {
    struct Build {
        const Profile& p;
        std::vector<std::pair<QString, QString>> labels;
    };
    const std::vector<Build> builds = {
        {tempo(),
         {{"Label4", "  CREA  ARCHIVIO "},
          {"Label6", "  AGGIUNGI  BARCHE"},
          {"Label7", "  CANCELLA  BARCHE"},
          {"Label14", "  SELEZIONA  ARCHIVIO  PER  N. VELICO"},
          {"Label17", "  SELEZIONA  ARCHIVIO  PER  TCC"},
          {"Label8", " VISIONE E  MODIFICA  DATI BARCHE"},
          {"Label13", " VISIONE E MODIFICA DATI                    MANIFESTAZIONE  E  REGATE"},
          {"Label15", " AZZERA  DATI  REGATE  E  MANIFESTAZ."},
          {"Label18", "  ESCI"}}},
        {dist(),
         {{"Label4", "  CREA  ARCHIVIO "},
          {"Label6", "  AGGIUNGI  BARCHE"},
          {"Label7", "  CANCELLA  BARCHE"},
          {"Label16", "  SELEZIONA  ARCHIVIO  PER N. VELICO"},
          {"Label14", "  SELEZIONA  ARCHIVIO  PER BSF/GPH"},
          {"Label8", " VISIONE E  MODIFICA  DATI BARCHE"},
          {"Label13", " VISIONE E MODIFICA DATI                     MANIFESTAZIONE  E  REGATE"},
          {"Label15", "  AZZERA  DATI  REGATE  E  MANIFETAZ."},
          {"Label17", "  ESCI"}}},
    };
    for (const Build& b : builds) {
        MenuRun run(b.p);
        const QString name = QString::fromStdString(b.p.defaultArchive);
        EXPECT_EQ(run->window("Form2")->windowTitle(), "GESTIONE ARCHIVIO     " + name);
        const auto labels = run->window("Form2")->findChildren<ui::MenuLabel*>();
        // The loop below looks only at expected names, so the count is what catches a label too
        // many. Both profiles have nine.
        EXPECT_EQ(labels.size(), static_cast<qsizetype>(b.labels.size()));
        for (const auto& [obj, caption] : b.labels) EXPECT_EQ(run->text("Form2", obj), caption) << obj.toStdString();
        EXPECT_EQ(run->text("Form2", "aiut2"), "&Aiuto");

        // Another archive opened while the menu is open.
        const std::string other =
            run.inst.writeArchive(run.inst.root() + "/altro." + b.p.extension.toLower().toStdString(), makeHeader(),
                                  {}, b.p.cut);
        // The answer to the file dialog is queued before the click that asks for it.
        run->platform.answerFile(QString::fromStdString(other));
        run->click("Form1", "apri1");
        // The open menu has to follow the change of archive. Here the path is in capitals, so
        // "altro" becomes "ALTRO", and six blanks precede it instead of the five used for the
        // default archive.
        EXPECT_EQ(run->window("Form2")->windowTitle(),
                  "GESTIONE ARCHIVIO      " + QString::fromStdString(other).toUpper());
    }
}

// Here the hover shows in the background colour, which depends on the profile, and not in the
// border as on Form1.
TEST(Form2Menu, HoverColoursTheLabelUnderTheMouse) {
    struct Build {
        const Profile& p;
        QColor on;
        QString first, second;
    };
    for (const Build& b : {Build{tempo(), QColor(0xC0, 0xFF, 0xC0), "Label14", "Label18"},
                           Build{dist(), QColor(0xFF, 0xFF, 0x80), "Label16", "Label17"}}) {
        MenuRun run(b.p);
        const QColor off(0xC0, 0xC0, 0xC0);
        const auto labels = run->window("Form2")->findChildren<ui::MenuLabel*>();
        // Reads the palettes afresh on each call, because the colours change between the checks.
        auto colours = [&] {
            std::map<QString, QColor> out;
            for (auto* l : labels) out[l->objectName()] = l->palette().color(QPalette::Window);
            return out;
        };
        for (const auto& [name, c] : colours()) EXPECT_EQ(c, off) << name.toStdString();
        // The second target is entered straight from the first, so the first must return to grey
        // without a leave through the background. Checking the whole set also shows that no more
        // than one label is lit.
        for (const QString& target : {b.first, b.second}) {
            run->hover("Form2", target);
            for (const auto& [name, c] : colours()) EXPECT_EQ(c, name == target ? b.on : off) << name.toStdString();
        }
        // The border stays a box whatever the mouse does.
        for (auto* l : labels) EXPECT_EQ(l->frameShape(), QFrame::Box);
        // A corner of the background, outside every label.
        run->hover("Form2", "Sfondo", QPoint(1, 1));
        for (const auto& [name, c] : colours()) EXPECT_EQ(c, off) << name.toStdString();
        // The window's own margin, beside the labels' column.
        run->hover("Form2", b.first);
        // A label has just been lit again, so finding it grey afterwards is the effect of the
        // margin and not left over from the background check.
        QWidget* menu = run->window("Form2");
        run->hover("Form2", "", QPoint(1, menu->height() - 2));
        for (const auto& [name, c] : colours()) EXPECT_EQ(c, off) << name.toStdString();
    }
}

// Wording, blanks and capitals vary from entry to entry and are compared as they stand. The
// refusals also differ in RecPos: the entries for deleting and viewing move it to 2, while the
// sorts and the reset leave it at 1.
TEST(Form2Gates, EmptyArchiveMessages) {
    struct Case {
        const Profile& p;
        QString label;
        QString message;
        int recPos;  // after the refusal; 0: not touched (stays 1)
    };
    const std::vector<Case> cases = {
        {tempo(), "Label7", "L' archivio barche  e' vuoto", 2},
        {tempo(), "Label14", "L' archivio derive e' vuoto", 1},
        {tempo(), "Label17", "ARCHIVIO BARCHE VUOTO", 1},
        {tempo(), "Label8", "L' archivio barche e' vuoto", 2},
        {tempo(), "Label13", "L' archivio barche e' vuoto", 2},
        {tempo(), "Label15", "L' ARCHIVIO BARCHE E' VUOTO", 1},
        {dist(), "Label7", "L' archivio barche  e' vuoto", 2},
        {dist(), "Label16", "L' archivio derive e' vuoto", 1},
        {dist(), "Label14", "L' archivio barche e' vuoto", 1},
        {dist(), "Label8", "L' archivio barche e' vuoto", 2},
        {dist(), "Label13", "L' archivio barche e' vuoto", 2},
        {dist(), "Label15", "L' archivipo barche e' vuoto", 1},
    };
    for (const Case& c : cases) {
        const std::string what = c.p.programName.toStdString() + " " + c.label.toStdString();
        MenuRun run(c.p);
        run->click("Form2", c.label);
        EXPECT_EQ(run->platform.messageTexts(), QStringList{c.message}) << what;
        EXPECT_EQ(run->state().RecPos, c.recPos) << what;
        // A refusal closes the menu as well, unlike a successful visit to Form4, Form5, Form19 or
        // Form25, which leaves it open.
        EXPECT_FALSE(isOpen(*run, "Form2")) << what;
        for (const char* w : {"Form4", "Form5", "Form25", "Form19", "Form16"}) EXPECT_FALSE(isOpen(*run, w)) << what;
        // The archive must still have no bytes: a refused entry may not create a header or a
        // marker.
        EXPECT_EQ(fileBytes(run.path).size(), 0) << what;
    }
}

// Label8 picks its window by the penalty mode in the header: "1" gives Form25, while "2" and a
// blank give Form5.
TEST(Form2Entries, OpenTheirWindows) {
    struct Case {
        QString label;
        std::string penaltyMode;
        // Null for the exit entry, which opens nothing.
        const char* window;
        bool menuStays;
        int recPos;
    };
    const std::vector<Case> cases = {
        {"Label7", "2", "Form4", true, 2},
        {"Label8", "2", "Form5", true, 2},
        {"Label8", " ", "Form5", true, 2},
        {"Label8", "1", "Form25", true, 2},
        {"Label13", "1", "Form19", true, 2},
        {"Label18", "2", nullptr, false, 1},
    };
    for (const Case& c : cases) {
        EventHeader h = makeHeader();
        h.penaltyMode = c.penaltyMode;
        MenuRun run(tempo(), h, someBoats(BoatCut::Cut6));
        const QByteArray before = fileBytes(run.path);
        // RecPos starts at 1, so a value of 7 shows that the entry itself sets it: 2 for the
        // windows, 1 for the exit.
        run->state().RecPos = 7;
        run->click("Form2", c.label);
        const std::string what = c.label.toStdString() + " penalty " + c.penaltyMode;
        EXPECT_TRUE(run->platform.messages.empty()) << what;
        if (c.window) {
            EXPECT_TRUE(isOpen(*run, c.window)) << what;
        }
        EXPECT_EQ(isOpen(*run, "Form2"), c.menuStays) << what;
        EXPECT_EQ(run->state().RecPos, c.recPos) << what;
        // Opening a window or leaving the menu must not write to the archive.
        EXPECT_EQ(fileBytes(run.path), before) << what;
    }
}

// Form3 is a plain window here and does not touch AddMode, so the 1 set by the menu can still be
// seen.
TEST(Form2Entries, AddBoatsClosesTheMenuAndOpensTheEntryInAddMode) {
    MenuRun run(dist(), makeHeader(), someBoats(BoatCut::Cut5));
    ASSERT_EQ(run->state().AddMode, 0);
    run->click("Form2", "Label6");
    EXPECT_FALSE(isOpen(*run, "Form2"));
    EXPECT_TRUE(isOpen(*run, "Form3"));
    EXPECT_EQ(run->state().AddMode, 1);
    EXPECT_TRUE(run->platform.messages.empty());
}

TEST(Form2Entries, AddBoatsWithTheProgramsOwnBoatEntry) {
    {
        // On an empty archive one message appears, and neither Form3 nor the menu remains open.
        // The menu is not brought back after the refusal.
        MenuRun run(tempo(), std::nullopt, {}, true);
        run->click("Form2", "Label6");
        EXPECT_EQ(run->platform.messageTexts(), QStringList{"L' archivio barche e' vuoto"});
        QCoreApplication::processEvents();
        EXPECT_FALSE(isOpen(*run, "Form3"));
        EXPECT_FALSE(isOpen(*run, "Form2"));
    }
    {
        MenuRun run(tempo(), makeHeader(), someBoats(BoatCut::Cut6), true);
        run->click("Form2", "Label6");
        EXPECT_TRUE(run->platform.messages.empty());
        ASSERT_TRUE(isOpen(*run, "Form3"));
        EXPECT_EQ(run->window("Form3")->windowTitle(), "AGGIUNGI BARCA");
        // Record 1 is the header and the boats fill 2 to 4, which puts the end marker at 5, where
        // the next boat goes.
        EXPECT_EQ(run->state().RecPos, 5);  // on the marker, after three boats
        // The flag is back at 0 once the program's own Form3 has opened, so it serves for one
        // opening only.
        EXPECT_EQ(run->state().AddMode, 0);
    }
}

TEST(Form2Entries, CreateArchiveAsksBeforeOverwritingAnEvent) {
    {
        // Nothing stored yet: straight to the event data of the new archive.
        MenuRun run(tempo());
        run->click("Form2", "Label4");
        EXPECT_TRUE(run->platform.messages.empty());
        EXPECT_FALSE(isOpen(*run, "Form2"));
        EXPECT_TRUE(isOpen(*run, "Form18"));
    }
    for (Answer a : {Answer::No, Answer::Yes}) {
        MenuRun run(tempo(), makeHeader(), someBoats(BoatCut::Cut6));
        const QByteArray before = fileBytes(run.path);
        // Queued before the click, because the question is asked and answered while the click is
        // handled.
        run->platform.answer(a);
        run->click("Form2", "Label4");
        ASSERT_EQ(run->platform.messages.size(), 1u);
        const auto& q = run->platform.messages[0];
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.icon, platform::Icon::Warning);
        // No is the default, so confirming without a choice keeps the stored event.
        EXPECT_EQ(q.defaultButton, Answer::No);
        EXPECT_TRUE(q.text.contains("sovrascrivono")) << q.text.toStdString();
        // Yes swaps the menu for Form18; No leaves the menu where it was.
        EXPECT_EQ(isOpen(*run, "Form18"), a == Answer::Yes);
        EXPECT_EQ(isOpen(*run, "Form2"), a == Answer::No);
        // Holds for Yes too: agreeing only opens the event data and does not yet overwrite
        // anything.
        EXPECT_EQ(fileBytes(run.path), before);
    }
}

// Both sorts are run for both profiles, under the label that carries them there. The banner texts
// end in five dots in one profile and four in the other.
TEST(Form2Sorts, RunUnderTheBannerAndCloseTheMenu) {
    struct Case {
        const Profile& p;
        QString label;
        bool byRating;
        QString banner;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {tempo(), "Label14", false, "SELEZIONE  IN  CORSO  ATTENDERE.....", {"DODICI", "DIECI", "NOVE"}},
        {tempo(), "Label17", true, "SELEZIONE  IN  CORSO  ATTENDERE.....", {"DODICI", "NOVE", "DIECI"}},
        {dist(), "Label16", false, "SELEZIONE  IN  CORSO  ATTENDERE....", {"DODICI", "DIECI", "NOVE"}},
        {dist(), "Label14", true, "SELEZIONE  IN  CORSO  ATTENDERE....", {"DODICI", "NOVE", "DIECI"}},
    };
    for (const Case& c : cases) {
        const std::string what = c.p.programName.toStdString() + " " + c.label.toStdString();
        MenuRun run(c.p, makeHeader(), someBoats(c.p.cut));
        // Must exist before the click, since the banner comes and goes during it.
        ShowSpy banner(QStringLiteral("Form16"));
        run->state().RecPos = 5;
        run->click("Form2", c.label);
        EXPECT_TRUE(run->platform.messages.empty()) << what;
        EXPECT_EQ(banner.captions, QStringList{c.banner}) << what;
        EXPECT_FALSE(isOpen(*run, "Form16")) << what;
        EXPECT_FALSE(isOpen(*run, "Form2")) << what;
        // The rating sort leaves RecPos at 2, while the sail number sort keeps the 5 set above.
        EXPECT_EQ(run->state().RecPos, c.byRating ? 2 : 5) << what;
        std::vector<std::string> names;
        // Boats start at record 2, so three boats are records 2 to 4. The names are stored padded
        // and need trimming.
        for (int n = 2; n <= 4; ++n) names.push_back(trim(readBoatAt(run.path, n, c.p.cut).yachtName));
        EXPECT_EQ(names, c.names) << what;
        // The end marker must stay behind the last boat and not be sorted in among them.
        EXPECT_TRUE(readBoatAt(run.path, 5, c.p.cut).isEndMarker()) << what;
    }
}

// A header alone passes the gate, so this is not a refusal: no message appears, the windows close
// as after a real sort, and the file keeps its bytes.
TEST(Form2Sorts, NoBoatsStillClosesBannerAndMenu) {
    MenuRun run(tempo(), makeHeader(), {});
    const QByteArray before = fileBytes(run.path);
    run->click("Form2", "Label14");
    EXPECT_TRUE(run->platform.messages.empty());
    EXPECT_FALSE(isOpen(*run, "Form16"));
    EXPECT_FALSE(isOpen(*run, "Form2"));
    EXPECT_EQ(fileBytes(run.path), before);
}

// The header and one boat are filled with both kinds of data, results that the reset clears and
// settings that it has to keep, so that clearing too much fails as well as clearing too little.
TEST(Form2Reset, AsksAndClearsOnlyOnYes) {
    EventHeader h = makeHeader("COPPA AUTUNNO", 4);
    h.penaltyMode = "1";
    h.groupPointsSource = 1;
    h.startHour[1] = 11;
    h.raceDate[2] = "02/10/2026";
    // Encoded last, so that raw contains the fields set above.
    h.raw = h.encode();
    std::vector<BoatRec> boats = someBoats(BoatCut::Cut6);
    // Place, note and total are results and will be cleared; group and club describe the boat and
    // will stay.
    boats[1].place[1] = 1;
    boats[1].raceNote[2] = "DSQ";
    boats[1].generalTotal = 9;
    boats[1].group = 3;
    boats[1].club = "CVR  ";

    {
        MenuRun run(tempo(), h, boats);
        const QByteArray before = fileBytes(run.path);
        run->platform.answer(Answer::No);
        run->click("Form2", "Label15");
        ASSERT_EQ(run->platform.messages.size(), 1u);
        const auto& q = run->platform.messages[0];
        EXPECT_EQ(q.text,
                  "Con questa funzione si azzerano tutti i dati delle regate ma non del' archivio barche, SEI SICURO ?");
        EXPECT_EQ(q.title, "AZZERA DATI");
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.icon, platform::Icon::Warning);
        EXPECT_EQ(q.defaultButton, Answer::No);
        EXPECT_EQ(fileBytes(run.path), before);
        // The menu closes even when the answer is No.
        EXPECT_FALSE(isOpen(*run, "Form2"));
    }
    {
        MenuRun run(tempo(), h, boats);
        run->platform.answer(Answer::Yes);
        run->click("Form2", "Label15");
        // The question is the only message; success is not announced.
        EXPECT_EQ(run->platform.messages.size(), 1u);
        EXPECT_FALSE(isOpen(*run, "Form2"));
        const EventHeader a = readHeaderAt(run.path);
        // Cleared text fields are filled with blanks to their full width, 30 for the name and 10
        // for a date, and numbers become 0.
        EXPECT_EQ(a.eventName, std::string(30, ' '));
        EXPECT_EQ(a.racesRun, 0);
        EXPECT_EQ(a.startHour[1], 0);
        EXPECT_EQ(a.raceDate[2], std::string(10, ' '));
        // The penalty mode and the source of the group points are settings, not results, and
        // survive the reset.
        EXPECT_EQ(a.penaltyMode, "1");
        EXPECT_EQ(a.groupPointsSource, 1);
        // The header held in memory has to be cleared with the one on disk, or the program would
        // go on with the old race count.
        EXPECT_EQ(run->state().HeaderBuffer.racesRun, 0);
        // Index 1 in the list is record 3, because the header takes record 1 and the list starts
        // at record 2.
        const BoatRec b = readBoatAt(run.path, 3);
        EXPECT_EQ(trim(b.yachtName), "DODICI");
        // The rating field is six characters wide, so "1.05" is followed by two blanks.
        EXPECT_EQ(b.rating, "1.05  ");
        EXPECT_EQ(b.group, 3);
        EXPECT_EQ(b.club, "CVR  ");
        EXPECT_EQ(b.place[1], 0);
        EXPECT_EQ(b.raceNote[2], "   ");
        EXPECT_EQ(b.generalTotal, 0.0);
        EXPECT_TRUE(readBoatAt(run.path, 5).isEndMarker());
    }
}

TEST(Form2Reset, AFailedWriteIsShownNamingTheFile) {
    MenuRun run(tempo(), makeHeader(), someBoats(BoatCut::Cut6));
    // The same archive in a file that can be read but not written.
    const QByteArray bytes = fileBytes(run.path);
    // Sealing has to be allowed at creation; without this flag the seal below would be refused.
    const int fd = memfd_create("archivio", MFD_ALLOW_SEALING);
    ASSERT_GE(fd, 0);
    // The contents go in before the seal, after which nothing more can be written.
    ASSERT_EQ(::write(fd, bytes.data(), static_cast<std::size_t>(bytes.size())), bytes.size());
    // The seal makes writes fail for any user, whereas file permissions would not stop a test run
    // as root.
    ASSERT_EQ(fcntl(fd, F_ADD_SEALS, F_SEAL_WRITE), 0);
    // On Linux this path leads to the memory file for as long as the descriptor is open, so it can
    // be opened like an ordinary archive.
    const std::string sealed = "/proc/self/fd/" + std::to_string(fd);
    ASSERT_TRUE(run->app().openArchive(sealed, QStringLiteral("SIGILLATO.CHS")));
    run->platform.answer(Answer::Yes);
    run->click("Form2", "Label15");
    // The first message is the question, the second the error.
    ASSERT_EQ(run->platform.messages.size(), 2u);
    // The error names the real path and not the display name given to openArchive. Only the start
    // is compared, so the text after the path is left free.
    EXPECT_TRUE(run->platform.messages[1].text.startsWith("Errore sul file\n" + QString::fromStdString(sealed)))
        << run->platform.messages[1].text.toStdString();
    EXPECT_FALSE(isOpen(*run, "Form2"));
    // The archive is closed first, then the descriptor that its path depends on.
    run->app().state().archive.close();
    ::close(fd);
}
