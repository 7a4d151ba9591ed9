// The final of two heats: Form17, the choice of the heat archives, the
// finals on paper and as "web2m.txt" / "web2mc.txt", and the way out.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "handicap/series/series_fixtures.h"
#include "handicap/web/web_chain.h"
#include "support/report_checks.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Shown by both buttons as long as either heat path is empty; ButtonsCheckTheFontThenTheChoice
// checks it with no heat and with one heat chosen.
const QString kNotChosen = QStringLiteral("Non sono stati caricati i file delle 2 manche");
// The time-on-time build puts this title on both web files, the one by groups included;
// kGroupsTitle is expected only in the "web2mc.txt" of time on distance.
const std::string kTitle = "CLASSIFICA IRC FINALE DELLE DUE MANCHE";
const std::string kGroupsTitle = "CLASSIFICA IRC FINALE DELLE DUE MANCHE PER GRUPPI";

// Builds a heat's header on top of makeHeader. The raw bytes are encoded last: encoded any
// earlier, they would lack the heat number and the scoring system. A test that changes a field
// afterwards has to encode again, as the end-to-end test does for racesRun.
EventHeader heatHeader(const std::string& name, int heat, int scoring = 2) {
    EventHeader h = makeHeader(name, 3);
    h.heatNumber = static_cast<std::int16_t>(heat);
    h.scoringSystem = static_cast<std::int16_t>(scoring);
    h.raw = h.encode();
    return h;
}

// Heat 1: A 10, B 12, C deleted, D 15, F 20 (group 9). Heat 2: B 3 under
// another name and group, D 1, E 4, A 2. General final: E 4, A 12, B 15,
// D 16, F 20. Group totals: A 5 + 4, B 6 + 1, D 7 + 2, E 0 + 3, F 1.
std::vector<BoatRec> heat1Boats(BoatCut cut) {
    // The last three values of each boat are its group, its total in the general standings and its
    // total within its group. FOCA sails only in this heat, so heat 2 adds 0 to it in both finals.
    return {heatBoat("ITA", "1", "ALFA", "T1", 1, 10, 5, cut), heatBoat("ITA", "2", "BETA", "T2", 2, 12, 6, cut),
            deletedBoat(cut), heatBoat("ITA", "4", "DELTA", "T4", 1, 15, 7, cut),
            heatBoat("ITA", "6", "FOCA", "T6", 9, 20, 1, cut)};
}
// The boats stand in another order than in heat 1, so a final that paired records by position
// would fail. ITA 2 comes back as BETA DUE in group 5, yet the expected lines show BETA, T2 and
// group 2: for a boat in both heats, the particulars of heat 1 win and heat 2 only adds its
// totals.
std::vector<BoatRec> heat2Boats(BoatCut cut) {
    return {heatBoat("ITA", "2", "BETA DUE", "TX", 5, 3, 1, cut), heatBoat("ITA", "4", "DELTA", "T4", 1, 1, 2, cut),
            heatBoat("ITA", "5", "ECO", "T5", 0, 4, 3, cut), heatBoat("ITA", "1", "ALFA", "T1", 1, 2, 4, cut)};
}

// One installed program with three archives: the default one, which it opens at the start, and the
// two heats to choose. Each archive has its own event name, so a final that took its title from
// the wrong header would show. A test opens Form17 with open() or openInChain(), then answers the
// dialogs with choose(), then clicks a button.
struct FinalRun {
    explicit FinalRun(const Profile& p = Profile::timeOnTime(), int scoring = 2) : profile(p), prog(inst, p) {
        const std::string ext = p.extension.toStdString();
        // All archives are written before start(), which opens the default one as it finds it.
        // Heat number 0 sets this header apart from those of the two heats.
        inst.writeArchive(p.defaultArchive, heatHeader("ARCHIVIO APERTO", 0), {}, p.cut);
        heat1 = inst.writeArchive("MANCHE1." + ext, heatHeader("PRIMA MANCHE", 1, scoring), heat1Boats(p.cut), p.cut);
        heat2 = inst.writeArchive("MANCHE2." + ext, heatHeader("FINALE DEL GOLFO", 2, scoring), heat2Boats(p.cut),
                                  p.cut);
        // EXPECT and not ASSERT: the ASSERT macros return from the function with a value, which a
        // constructor does not allow.
        EXPECT_TRUE(prog.start());
    }
    // Opened from the main menu, the window prints its finals on paper.
    void open() { prog.click("Form1", "Label9"); }
    // The window as the web export chain's step: its finals write files.
    void openInChain() {
        // WebTwoHeats has to be set before the chain is called, since it is what the chain and the
        // window go by. The pending events are then run so that the window is there when a test
        // clicks on it.
        prog.state().WebTwoHeats = 1;
        prog.app().webChain().fileWebSeguente();
        HandicapProgram::runPending();
    }
    // File > 1^ e 2^ Manche with the two answers (nullopt: left empty).
    void choose(std::optional<std::string> first, std::optional<std::string> second = std::nullopt,
                bool asksSecond = true) {
        // The answers are queued before the click because the dialogs come up while the click is
        // being handled. They are used in order, the first one for heat 1.
        prog.platform.answerFile(first ? std::optional<QString>(QString::fromStdString(*first)) : std::nullopt);
        // When the first answer already ends the choice, no second one may be queued: it would be
        // left over and answer the first dialog of the next choose().
        if (asksSecond)
            prog.platform.answerFile(second ? std::optional<QString>(QString::fromStdString(*second)) : std::nullopt);
        prog.click("Form17", "manche1");
    }
    // Only a reference is kept, so the profile passed in has to outlive the run; the two profiles
    // used here do.
    const Profile& profile;
    // Must stay declared before prog: members are built in the order of their declaration, and
    // prog is built from inst. In the same way the program is gone before its installation is
    // taken down.
    TempInstall inst;
    HandicapProgram prog;
    // The full paths as writeArchive returned them. They serve as answers to the dialogs, and the
    // state must hold exactly the same text afterwards.
    std::string heat1, heat2;
};

// One expected row of a final, with columns counted from 1: the place fills columns 1 to 3, the
// key starts at 6, and the totals of heat 1, of heat 2 and their sum start at 80, 100 and 123.
// Only the group and name columns move between the builds, so only they are parameters.
std::string line(const std::string& place, const std::string& key, const std::string& group, const std::string& name,
                 const std::string& type, const std::string& h1, const std::string& h2, const std::string& total,
                 int groupColumn = 21, int nameColumn = 25) {
    // Name and type are padded to fixed widths. The name fills columns 25 to 41 by default, and
    // its trailing blanks belong to the expected bytes.
    return ColumnLine()
        .at(1, place)
        .at(6, key)
        .at(groupColumn, group)
        .at(nameColumn, padText(name, 17))
        .at(56, padText(type, 10))
        .at(80, h1)
        .at(100, h2)
        .at(123, total);
}

// Low totals first, as scoring 2 asks: DELTA wins heat 2 with 1 but comes fourth with 15 + 1 = 16.
// A boat missing from a heat gets 0.0 there and is still placed, which is why ECO leads with 0 +
// 4.
std::vector<std::string> generalLines() {
    return {line(" 1 ", "ITA 5     ", " 0 ", "ECO", "T5", "0.0", "4.0", "4.0"),
            line(" 2 ", "ITA 1     ", " 1 ", "ALFA", "T1", "10.0", "2.0", "12.0"),
            line(" 3 ", "ITA 2     ", " 2 ", "BETA", "T2", "12.0", "3.0", "15.0"),
            line(" 4 ", "ITA 4     ", " 1 ", "DELTA", "T4", "15.0", "1.0", "16.0"),
            line(" 5 ", "ITA 6     ", " 9 ", "FOCA", "T6", "20.0", "0.0", "20.0")};
}

// Groups 0, 1, 2 and 9; a rule (and, when given, an empty line) after
// each of them but group 9.
std::vector<std::string> groupLines(int gc, int nc, int rule, bool emptyAfterRule) {
    // Places start again at 1 in each group, and the totals are the group ones, not those of the
    // general final. ALFA with 5 + 4 and DELTA with 7 + 2 both reach 9 and share place 1 of group
    // 1.
    std::vector<std::string> out;
    auto close = [&] {
        out.push_back(std::string(rule, '-'));
        if (emptyAfterRule) out.push_back("");
    };
    out.push_back(line(" 1 ", "ITA 5     ", " 0 ", "ECO", "T5", "0.0", "3.0", "3.0", gc, nc));
    close();
    out.push_back(line(" 1 ", "ITA 1     ", " 1 ", "ALFA", "T1", "5.0", "4.0", "9.0", gc, nc));
    out.push_back(line(" 1 ", "ITA 4     ", " 1 ", "DELTA", "T4", "7.0", "2.0", "9.0", gc, nc));
    close();
    out.push_back(line(" 1 ", "ITA 2     ", " 2 ", "BETA", "T2", "6.0", "1.0", "7.0", gc, nc));
    close();
    // The last group gets no rule, so close() is not called here.
    out.push_back(line(" 1 ", "ITA 6     ", " 9 ", "FOCA", "T6", "1.0", "0.0", "1.0", gc, nc));
    return out;
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's; calls can be nested to put title, column heads and rows one after the other.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The event name comes from the header of heat 2, not from heat 1 or from the open archive, and is
// padded to 30 characters.
const std::string kEvent30 = padText("FINALE DEL GOLFO", 30);

// The builds differ in the column of the title, 20 against 5, and in one letter of the heading for
// the name. Both spellings are part of the files and must stay as they are, since the comparison
// is byte by byte.
std::vector<std::string> goldenWeb2m(const Profile& p) {
    const bool dist = p.isTimeOnDistance();
    return join(join({ColumnLine().at(dist ? 5 : 20, kTitle), "", ColumnLine().at(10, kEvent30)},
                     finalColumnBlock(155, dist ? "Nome yacht" : "Nome yact")),
                generalLines());
}

std::vector<std::string> goldenWeb2mc(const Profile& p) {
    // Time on distance has its own title here, columns one further to the right, and a 36-dash
    // rule followed by an empty line. Time on time repeats the title of the general final and
    // closes a group with 33 dashes and no empty line.
    if (p.isTimeOnDistance())
        return join(join({ColumnLine().at(5, kGroupsTitle), "", ColumnLine().at(10, kEvent30)},
                         finalColumnBlock(153, "Nome yact")),
                    groupLines(22, 26, 36, true));
    return join(join({ColumnLine().at(5, kTitle), "", ColumnLine().at(10, kEvent30)}, finalColumnBlock(162, "Nome yact")),
                groupLines(21, 25, 33, false));
}

}  // namespace

// Runs in both builds, because the texts of the buttons, the title of the first dialog, the filter
// and the proposed name depend on the profile.
TEST(Form17, ControlsAndTheDialogsOfEachBuild) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        FinalRun run(*p);
        // The open archive's header, as the gate of a menu entry reads it.
        run.prog.click("Form1", "Label6");
        // Form13 is opened only to get the header read into HeaderBuffer. It is closed at once,
        // and the encoded bytes are kept for comparison after a choice and a final.
        run.prog.window("Form13")->close();
        const std::string before = run.prog.state().HeaderBuffer.encode();
        run.open();
        ASSERT_NE(run.prog.window("Form17"), nullptr);
        EXPECT_EQ(run.prog.window("Form17")->windowTitle(), "CLASSIFICA 1^ e  2^  MANCHE");
        EXPECT_EQ(run.prog.control<QPushButton>("Form17", "Command3D1")->text(), p->series.command3D1);
        EXPECT_EQ(run.prog.control<QPushButton>("Form17", "Command3D2")->text(), p->series.command3D2);
        EXPECT_EQ(run.prog.control<QPushButton>("Form17", "OK171")->text(), "ESCI");
        EXPECT_NE(run.prog.control("Form17", "aiut17"), nullptr);
        EXPECT_EQ(run.prog.control<QAction>("Form17", "manche1")->text(), "&1^  e  2^  Manche");

        run.choose(run.heat1, run.heat2);
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(run.prog.state().Heat1File, run.heat1);
        EXPECT_EQ(run.prog.state().Heat2File, run.heat2);
        // Exactly two dialogs, heat 1 before heat 2; a third request would mean that the choice
        // had asked again.
        ASSERT_EQ(run.prog.platform.fileRequests.size(), 2u);
        const auto& first = run.prog.platform.fileRequests[0];
        const auto& second = run.prog.platform.fileRequests[1];
        EXPECT_EQ(first.title, p->isTimeOnDistance() ? "NOME FILE  1^  MANCHE" : "FILE 1^MANCHE");
        EXPECT_EQ(second.title, "NOME FILE  2^ MANCHE");
        // Apart from their titles the two dialogs ask for the same thing. Nothing carries over
        // from the first to the second, not even the file just chosen as the proposed name.
        for (const auto* r : {&first, &second}) {
            EXPECT_EQ(r->kind, platform::FileDialogRequest::Kind::Open);
            EXPECT_EQ(r->filter, p->archiveFilter);
            EXPECT_EQ(r->proposedName, p->newProposal);
            EXPECT_TRUE(r->mustExist);
        }
        // Neither the choice nor a final touches the header in memory.
        run.prog.click("Form17", "Command3D1");
        EXPECT_EQ(run.prog.state().HeaderBuffer.encode(), before);

        run.prog.click("Form17", "aiut17");
        // Only the beginning is compared, so HelpFile may be longer than the expected name, for
        // instance through padding.
        EXPECT_EQ(run.prog.state().HelpFile.substr(0, p->series.help17.size()), p->series.help17);
    }
}

// Walks through the ways the two dialogs can end and checks which paths survive each of them.
TEST(Form17, ChoicePaths) {
    FinalRun run;
    run.open();
    const std::string empty = run.inst.pathOf("VUOTO.CHS");
    // The temporary QFile creates the file and closes it at the end of the statement, leaving an
    // archive of 0 bytes.
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);  // 0 bytes
    const std::string folder = run.inst.pathOf("CARTELLA.CHS");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));  // cannot be read as an archive
    const std::string missing = run.inst.pathOf("SPARITO.CHS");
    auto& s = run.prog.state();
    // The expected paths follow one pattern. Heat 1's old path goes as soon as the choice starts;
    // heat 2's stays "old2" until the second dialog is reached. Leaving the second dialog empty
    // clears both paths, while an empty or unreadable second archive clears only heat 2 and keeps
    // the heat 1 just chosen.
    struct Case {
        const char* what;
        std::optional<std::string> first, second;
        bool asksSecond;
        QString message;
        std::string heat1, heat2;
    } cases[] = {
        {"first left empty", std::nullopt, std::nullopt, false, {}, "", "old2"},
        {"first empty archive", empty, std::nullopt, false, "L' ARCHIVIO 1^ MANCHE E' VUOTO", "", "old2"},
        {"first unreadable", folder, std::nullopt, false, "Errore sul file", "", "old2"},
        {"first gone", missing, std::nullopt, false, "Errore sul file", "", "old2"},
        {"second left empty", run.heat1, std::nullopt, true, {}, "", ""},
        {"second empty archive", run.heat1, empty, true, "L' ARCHIVIO 2^ MANCHE E' VUOTO", run.heat1, ""},
        {"second unreadable", run.heat1, folder, true, "Errore sul file", run.heat1, ""},
        {"both", run.heat1, run.heat2, true, {}, run.heat1, run.heat2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both paths get a known old value before each case; without it a path that was cleared
        // could not be told from one left over by the case before.
        s.Heat1File = "old1";
        s.Heat2File = "old2";
        run.prog.platform.clearMessages();
        run.choose(c.first, c.second, c.asksSecond);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        } else {
            // Exactly one message, compared by its beginning only, since the file errors go on
            // after the text given in the table.
            ASSERT_EQ(run.prog.platform.messages.size(), 1u);
            EXPECT_TRUE(run.prog.platform.lastMessage().startsWith(c.message))
                << run.prog.platform.lastMessage().toStdString();
        }
        EXPECT_EQ(s.Heat1File, c.heat1);
        EXPECT_EQ(s.Heat2File, c.heat2);
    }
    // Nothing was created or changed.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
    // Opening for reading must not write a header into the empty file either, so it still has 0
    // bytes.
    EXPECT_EQ(QFileInfo(QString::fromStdString(empty)).size(), 0);
}

// With neither a font nor a heat set, the message about the font has to come first; only with a
// font name in place does the check of the heats show.
TEST(Form17, ButtonsCheckTheFontThenTheChoice) {
    FinalRun run;
    run.open();
    run.prog.state().PrintFont.name.clear();
    run.prog.click("Form17", "Command3D1");
    EXPECT_EQ(run.prog.platform.lastMessage(), "NON E' IMPOSTATO NESSUN TIPO CARATTERE");
    run.prog.state().PrintFont.name = "TIMES NEW ROMAN";
    for (const char* button : {"Command3D1", "Command3D2"}) {
        run.prog.platform.clearMessages();
        run.prog.click("Form17", button);
        EXPECT_EQ(run.prog.platform.lastMessage(), kNotChosen);
    }
    // One heat chosen is not enough.
    run.prog.state().Heat1File = run.heat1;
    run.prog.click("Form17", "Command3D1");
    EXPECT_EQ(run.prog.platform.lastMessage(), kNotChosen);
    EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
    EXPECT_EQ(run.prog.window("Form12"), nullptr);
}

// Compares both web files of both builds byte by byte, CR LF line ends included, and checks that
// writing them leaves everything else alone.
TEST(TwoHeatsFinal, GoldenWebFilesOfBothBuilds) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        QTemporaryDir cwd;
        // The finals write to the current folder under a bare file name, so each test gets a
        // folder of its own. It is declared after the temporary folder and therefore ends before
        // that folder is removed.
        CurrentFolder here(cwd.path());
        FinalRun run(*p);
        const QByteArray heat1 = fileBytes(run.heat1), heat2 = fileBytes(run.heat2);
        int chained = 0;
        // Replaces the step that goes on with the chain by a counter. openInChain() calls the web
        // chain object directly and not this hook, so opening the window does not count.
        run.prog.state().FileWebSeguente = [&] { ++chained; };
        run.openInChain();
        run.choose(run.heat1, run.heat2);
        run.prog.click("Form17", "Command3D1");
        run.prog.click("Form17", "Command3D2");
        HandicapProgram::runPending();
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        EXPECT_EQ(fileBytes((cwd.path() + "/web2m.txt").toStdString()), crlf(goldenWeb2m(*p)));
        EXPECT_EQ(fileBytes((cwd.path() + "/web2mc.txt").toStdString()), crlf(goldenWeb2mc(*p)));
        // A file still open here could lack its last lines on disk and block whoever wants to read
        // it next.
        EXPECT_FALSE(fileHeldOpen(cwd.path() + "/web2m.txt"));
        // Neither final goes on with the chain; the window stays for the other.
        EXPECT_EQ(chained, 0);
        // The flag stays up until the window is left, so the second button writes a file just like
        // the first.
        EXPECT_EQ(run.prog.state().WebTwoHeats, 1);
        EXPECT_NE(run.prog.window("Form17"), nullptr);
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        // The heat archives are only read.
        EXPECT_EQ(fileBytes(run.heat1), heat1);
        EXPECT_EQ(fileBytes(run.heat2), heat2);
    }
}

// With scoring 3 the order turns round: F 20, D 16, B 15, then A 10 + 2 and GAMMA 0 + 12, and E 4
// last.
TEST(TwoHeatsFinal, HighPointAndEqualTotals) {
    FinalRun run(Profile::timeOnTime(), 3);
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    // Heat 2's scoring decides: HighPoint puts F 20 first; A 12 and a new
    // boat with 12 share a place.
    run.openInChain();
    run.choose(run.heat1, run.heat2);
    // Heat 2 changes after the choice: each final reads it afresh.
    std::vector<BoatRec> h2 = heat2Boats(BoatCut::Cut6);
    h2.push_back(heatBoat("GBR", "9", "GAMMA", "", 3, 12, 0));
    // Written over the path already chosen, without another choose(). The new boat and the new
    // event name can reach the file only if the final opens the archive again.
    run.inst.writeArchive(run.heat2, heatHeader("FINALE NUOVA", 2, 3), h2);
    run.prog.click("Form17", "Command3D1");
    const QList<QByteArray> lines = fileBytes((cwd.path() + "/web2m.txt").toStdString()).split('\n');
    std::vector<std::string> rows;
    // Seven lines come before the rows: title, empty line, event name and four lines of column
    // heads. The first 12 characters hold the place and the start of the key, enough to check
    // order and ties.
    for (int i = 7; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) rows.push_back(lines[i].left(12).toStdString());
    // The two boats with 12 share place 4, and the next one gets 6, not 5: a tie uses up as many
    // places as it has boats.
    EXPECT_EQ(rows, (std::vector<std::string>{" 1   ITA 6  ", " 2   ITA 4  ", " 3   ITA 2  ", " 4   ITA 1  ",
                                              " 4   GBR 9  ", " 6   ITA 5  "}));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith(QByteArray(9, ' ') + "FINALE NUOVA"));
}

// The largest union tried here: 199 boats of heat 1 and 150 new ones of heat 2 make 349 rows, more
// than one archive of 200 records could hold.
TEST(TwoHeatsFinal, TheWholeUnionAndHeatsWithoutEndMarker) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    FinalRun run;
    // Heat 1 fills records 2 to 200 with no end marker; heat 2 brings 150
    // boats of its own and one of heat 1.
    std::vector<BoatRec> one, two;
    // Totals run from 1000 for ITA 0 down to 802 for ITA 198, all different, so there are no ties
    // and ITA 0 is the last of its heat.
    for (int i = 0; i < 199; ++i) one.push_back(heatBoat("ITA", std::to_string(i), "A", "", 0, 1000 - i, 0));
    for (int i = 0; i < 150; ++i) two.push_back(heatBoat("FRA", std::to_string(i), "B", "", 0, 1, 0));
    // The boat shared by both heats: it must be added to its row and not get a second one, or the
    // count of ITA rows would be 200.
    two.push_back(heatBoat("ITA", "0", "A", "", 0, 5, 0));
    // The last argument leaves out the end marker, so reading has to stop at the end of the file.
    run.inst.writeArchive(run.heat1, heatHeader("PRIMA", 1), one, BoatCut::Cut6, false);
    run.inst.writeArchive(run.heat2, heatHeader("SECONDA", 2), two);
    run.openInChain();
    run.choose(run.heat1, run.heat2);
    run.prog.click("Form17", "Command3D1");
    EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
    const QList<QByteArray> lines = fileBytes((cwd.path() + "/web2m.txt").toStdString()).split('\n');
    int ita = 0, fra = 0;
    for (const QByteArray& l : lines) {
        // Position 5 counted from 0 is column 6, where the key starts. The blank after the three
        // letters keeps other text from matching.
        if (l.mid(5, 4) == "ITA ") ++ita;
        if (l.mid(5, 4) == "FRA ") ++fra;
    }
    EXPECT_EQ(ita, 199);
    EXPECT_EQ(fra, 150);
    // ITA 0: 1000 + 5, the highest of a low-first final: the last line.
    EXPECT_TRUE(lines[lines.size() - 2].contains("1005.0"));
}

// First the text and font sizes of the final by groups on one page, then the number of rows on
// each page of a long final.
TEST(TwoHeatsFinal, PaperAndPaging) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        FinalRun run(*p);
        run.prog.state().PrintFont.size = 8;
        run.open();
        run.choose(run.heat1, run.heat2);
        run.prog.click("Form17", "Command3D2");
        auto& jobs = run.prog.platform.printerDevice.jobs;
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(jobs[0].ended);
        const auto lines = paperLines(jobs[0].pages[0]);
        const auto& l = p->series.finalGroups;
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0].text, ColumnLine().at(l.paperTitleColumn, l.paperTitle).str());
        // With a print font of 8 the title is 10 points larger and the event name 1 point smaller,
        // hence 18 and 7.
        EXPECT_EQ(lines[0].size, 18);
        EXPECT_EQ(lines[1].text, ColumnLine().at(10, kEvent30).str());
        EXPECT_EQ(lines[1].size, 7);
        EXPECT_EQ(lines[2].text, std::string(l.ruleLength, '='));
        std::vector<std::string> rows;
        // Five lines come before the rows: title, event name and three lines of column heads, the
        // first of them the rule of '=' signs.
        for (std::size_t i = 5; i < lines.size(); ++i) rows.push_back(lines[i].text);
        std::vector<std::string> expected;
        // On paper both builds close a group with 35 dashes and without an empty line, unlike
        // their web files; only the columns still come from the profile.
        for (const std::string& e : groupLines(l.groupColumn, l.nameColumn, 35, false)) expected.push_back(e);
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
    }

    // 120 boats in heat 1 only: pages of LinesPerPage - 1 rows.
    struct Case {
        const Profile* p;
        const char* button;
        double size;
        int perPage;
    } cases[] = {{&Profile::timeOnTime(), "Command3D1", 11, 49},
                 {&Profile::timeOnTime(), "Command3D1", 10, 59},
                 {&Profile::timeOnDistance(), "Command3D1", 11, 44},
                 {&Profile::timeOnDistance(), "Command3D2", 11, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p->programName.toStdString() + " " + c.button + " " + std::to_string(c.size));
        FinalRun run(*c.p);
        std::vector<BoatRec> many;
        // All boats are in group 0, so the final by groups has no rules between groups that would
        // take up lines. Numbers from 100 on keep the keys equally long.
        for (int i = 0; i < 120; ++i) many.push_back(heatBoat("ITA", std::to_string(100 + i), "Y", "", 0, i, i, c.p->cut));
        run.inst.writeArchive(run.heat1, heatHeader("PRIMA", 1), many, c.p->cut);
        run.inst.writeArchive(run.heat2, heatHeader("SECONDA", 2), {}, c.p->cut);
        run.prog.state().PrintFont.size = c.size;
        run.open();
        run.choose(run.heat1, run.heat2);
        run.prog.click("Form17", c.button);
        auto& jobs = run.prog.platform.printerDevice.jobs;
        ASSERT_EQ(jobs.size(), 1u);
        std::vector<int> perPage;
        for (const PrintedPage& page : jobs[0].pages) {
            int rows = 0;
            // Each boat has one printed item that starts with its key, so this counts boats and
            // leaves out titles and column heads.
            for (const PrintedItem& item : page.items)
                if (item.text.startsWith("ITA ")) ++rows;
            perPage.push_back(rows);
        }
        std::vector<int> expected;
        // Full pages until fewer boats are left than fit, then the rest; no empty page may follow.
        for (int left = 120; left > 0; left -= c.perPage) expected.push_back(std::min(left, c.perPage));
        EXPECT_EQ(perPage, expected);
    }
}

// The title has to shrink until it fits, but by no more than 4 points and without moving.
TEST(TwoHeatsFinal, ALongTitleIsNotCutAtTheEdgeOfThePaper) {
    // ondadist's title by groups at column 2, 10 points above a print
    // font of 14: too wide for the paper at 24 points.
    FinalRun run(Profile::timeOnDistance());
    run.prog.state().PrintFont.size = 14;
    run.open();
    run.choose(run.heat1, run.heat2);
    run.prog.click("Form17", "Command3D2");
    auto& printer = run.prog.platform.printerDevice;
    ASSERT_EQ(printer.jobs.size(), 1u);
    const auto& items = printer.jobs[0].pages.at(0).items;
    const std::string& title = Profile::timeOnDistance().series.finalGroups.paperTitle;
    // Looks for the whole title as one item: a shortened or split title would not be found.
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const PrintedItem& i) { return i.text == QString::fromStdString(title); });
    ASSERT_NE(it, items.end());
    EXPECT_LT(it->font.size, 24);
    EXPECT_GE(it->font.size, 20);
    // RecordingPrinter: a character is half the size wide.
    EXPECT_LE(it->x + it->font.size / 2 * static_cast<double>(title.size()), printer.width);
    // One character before column 2, at 24 / 2 = 12 wide. The position is that of the intended
    // size and does not move left when the font gets smaller.
    EXPECT_DOUBLE_EQ(it->x, 12.0);  // column 2 of the 24-point font
    // The lines after it keep their sizes.
    const auto lines = paperLines(printer.jobs[0].pages[0]);
    ASSERT_GE(lines.size(), 2u);
    // One point below the print font of 14, so the smaller title did not change the size for the
    // event name.
    EXPECT_EQ(lines[1].size, 13);
}

// The heats are chosen once, before the loop, and each step runs in the state the earlier ones
// left behind. The order of the steps therefore matters.
TEST(TwoHeatsFinal, FailuresProduceNothingAndKeepThePaths) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    FinalRun run;
    run.open();
    run.choose(run.heat1, run.heat2);
    auto& s = run.prog.state();
    struct Step {
        const char* what;
        std::function<void()> arrange;
        bool web;
        QString message;
    } steps[] = {
        {"printer", [&] { run.prog.platform.printerDevice.failNextBegin = true; }, false, "Errore sulla stampante"},
        {"web file", [&] { QDir(cwd.path()).mkdir("web2m.txt"); }, true, "Errore sul file\nweb2m.txt"},
        {"web file cannot be written",
         [&] {
             // The folder of the step before has to go first, or the link could not be made. On
             // Linux /dev/full can be opened, but each write to it fails for lack of space, so
             // this error shows only while writing or closing.
             QDir(cwd.path()).rmdir("web2m.txt");
             QFile::link("/dev/full", cwd.path() + "/web2m.txt");
         },
         true, "Errore sul file\nweb2m.txt"},
        {"heat 1 emptied", [&] { QFile::resize(QString::fromStdString(run.heat1), 0); }, true,
         "L' ARCHIVIO 1^ MANCHE E' VUOTO"},
        {"heat 2 emptied",
         [&] {
             // Heat 1 is still empty from the step before, yet the message names heat 2: the final
             // checks heat 2 first.
             QFile::resize(QString::fromStdString(run.heat2), 0);
         },
         true, "L' ARCHIVIO 2^ MANCHE E' VUOTO"},
        {"heat 1 gone",
         [&] {
             // Heat 2 has to be whole again, or its own message would come before the one about
             // the missing heat 1.
             run.inst.writeArchive(run.heat2, heatHeader("B", 2), heat2Boats(BoatCut::Cut6));
             QFile::remove(QString::fromStdString(run.heat1));
         },
         true,
         QStringLiteral("Errore sul file\n") + QString::fromStdString(run.heat1)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.arrange();
        // The mode is taken when the window is shown.
        if (step.web)
            run.openInChain();
        else
            run.open();
        run.prog.platform.clearMessages();
        run.prog.click("Form17", "Command3D1");
        HandicapProgram::runPending();
        // One failure gives one message; a second would mean that the final had gone on after the
        // first.
        ASSERT_EQ(run.prog.platform.messages.size(), 1u);
        EXPECT_TRUE(run.prog.platform.lastMessage().startsWith(step.message)) << run.prog.platform.lastMessage().toStdString();
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        EXPECT_EQ(s.Heat1File, run.heat1);
        EXPECT_EQ(s.Heat2File, run.heat2);
        // A folder and a link to a device do not count as plain files, so this holds in the steps
        // that put one of them there and fails if a real file was written.
        EXPECT_FALSE(QFileInfo(cwd.path() + "/web2m.txt").isFile());
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(run.heat1)));  // never created
}

// ESCI and closing the window differ. ESCI clears the paths and, in web mode, goes on with the
// chain once; closing keeps the paths and does not go on. Both reset WebTwoHeats.
TEST(Form17, ExitClearsThePathsAndGoesOnWithTheChain) {
    for (int web : {0, 1}) {
        SCOPED_TRACE(web);
        QTemporaryDir cwd;
        CurrentFolder here(cwd.path());
        FinalRun run;
        int chained = 0;
        run.prog.state().FileWebSeguente = [&] {
            ++chained;
            // The flag must be down before the chain goes on, not just afterwards; still set, it
            // would tell the next step that the two-heats window is wanted.
            EXPECT_EQ(run.prog.state().WebTwoHeats, 0);
        };
        if (web)
            run.openInChain();
        else
            run.open();
        run.choose(run.heat1, run.heat2);
        run.prog.click("Form17", "OK171");
        HandicapProgram::runPending();
        // web is also the expected count: the chain goes on once after the web mode and not at all
        // after the window was opened from the menu.
        EXPECT_EQ(chained, web);
        EXPECT_EQ(run.prog.window("Form17"), nullptr);
        EXPECT_EQ(run.prog.state().Heat1File, "");
        EXPECT_EQ(run.prog.state().Heat2File, "");
        EXPECT_EQ(run.prog.state().WebTwoHeats, 0);
        // No final was asked for: no file.
        EXPECT_FALSE(QFile::exists(cwd.path() + "/web2m.txt"));
    }
    // Closed another way: the paths stay, the chain ends; opened again from
    // the main menu the window prints.
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    FinalRun run;
    int chained = 0;
    run.prog.state().FileWebSeguente = [&] { ++chained; };
    run.openInChain();
    run.choose(run.heat1, run.heat2);
    // Closes the window without ESCI, so neither the clearing of the paths nor the next step of
    // the chain may run.
    run.prog.window("Form17")->close();
    HandicapProgram::runPending();
    EXPECT_EQ(chained, 0);
    EXPECT_EQ(run.prog.state().Heat1File, run.heat1);
    EXPECT_EQ(run.prog.state().WebTwoHeats, 0);
    run.open();
    run.prog.click("Form17", "Command3D1");  // the kept paths still serve
    EXPECT_EQ(run.prog.platform.printerDevice.jobs.size(), 1u);
    EXPECT_FALSE(QFile::exists(cwd.path() + "/web2m.txt"));
}

// Here the totals are not written by the fixture: the program works out the standings of each
// archive first, and the final reads what they stored.
TEST(TwoHeatsFinal, EndToEndFromTheStandingsOfTwoArchives) {
    QTemporaryDir cwd;
    CurrentFolder here(cwd.path());
    TempInstall inst;
    // Two heats of two races, LowPoint; the totals come from the standings.
    EventHeader h1 = heatHeader("COPPA - 1^ MANCHE", 1), h2 = heatHeader("COPPA", 2);
    // heatHeader() has already encoded the header, so both are encoded again to get the number of
    // races into the raw bytes.
    h1.racesRun = h2.racesRun = 2;
    h1.raw = h1.encode();
    h2.raw = h2.encode();
    const std::string a1 = inst.writeArchive("M1.CHS", h1,
                                             {seriesBoat("ITA", "1", "ALFA", "T1", 1, {1, 2}, {1, 1}),
                                              seriesBoat("ITA", "2", "BETA", "T2", 2, {2, 1}, {1, 2})});
    const std::string a2 = inst.writeArchive("M2.CHS", h2,
                                             {seriesBoat("ITA", "2", "BETA", "T2", 2, {1, 1}, {1, 1}),
                                              seriesBoat("ITA", "1", "ALFA", "T1", 1, {2, 2}, {2, 2})});
    HandicapProgram prog(inst);
    ASSERT_TRUE(prog.start());
    // Both standings are run for both archives through Form13, which makes the 4 print jobs
    // checked below. With 0 entered both races count, so ALFA gets 1 + 2 = 3 in heat 1.
    for (const std::string& a : {a1, a2}) {
        ASSERT_TRUE(prog.app().openArchive(a, QString::fromStdString(a)));
        for (const char* label : {"Label6", "Label7"}) {
            prog.click("Form1", label);
            prog.setText("Form13", "TXTSCARTI", "0");
            prog.click("Form13", "OK131");
            HandicapProgram::runPending();
        }
    }
    EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
    EXPECT_EQ(prog.platform.printerDevice.jobs.size(), 4u);
    prog.state().WebTwoHeats = 1;
    prog.app().webChain().fileWebSeguente();
    HandicapProgram::runPending();
    // No FinalRun here, so the two answers are queued by hand, in the order of the dialogs and
    // before the click.
    prog.platform.answerFile(QString::fromStdString(a1));
    prog.platform.answerFile(QString::fromStdString(a2));
    prog.click("Form17", "manche1");
    prog.click("Form17", "Command3D1");
    const QList<QByteArray> lines = fileBytes((cwd.path() + "/web2m.txt").toStdString()).split('\n');
    ASSERT_GE(lines.size(), 9);
    // BETA 3 + 2 = 5 before ALFA 3 + 4 = 7.
    EXPECT_EQ(lines[7].mid(79).simplified(), "3.0 2.0 5.0");
    EXPECT_EQ(lines[8].mid(79).simplified(), "3.0 4.0 7.0");
    EXPECT_TRUE(lines[7].startsWith(" 1   ITA 2"));
}
