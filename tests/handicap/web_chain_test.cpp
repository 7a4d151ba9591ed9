// The export of the text files for the Internet: the choice in Form23, the
// chain of report windows, its clean ends, and "webel.txt".
#include <QFile>
#include <QCheckBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "archive/text.h"
#include "support/file_faults.h"
#include "support/harness.h"
#include "support/report_checks.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

namespace {

// Control names in the same order as the captions list of the first test; the two are paired by
// index, so a new box must be added at the same place in both.
const char* const kBoxes[] = {"elpart", "clgen", "clgr", "clpugen", "clpugr", "cl2manche"};

// Builds one fixed-format record. The text fields are padded to their stored widths, and the
// skipper's width is looked up from the cut because it is not the same constant for both layouts.
BoatRec boat(const std::string& nation, const std::string& sail, const std::string& yacht, const std::string& skipper,
             int group, const std::string& rating, BoatCut cut) {
    BoatRec b = makeBoat(nation, sail, yacht, rating, cut);
    b.skipperName = padText(skipper, boatLayout(cut).skipperWidth);
    b.boatType = padText("FIRST 35", 10);
    b.club = padText("CVR", 5);
    b.group = static_cast<std::int16_t>(group);
    return b;
}

// Race 3 of 3: start 10:30:00, coefficient 1, penalties by places.
EventHeader raceHeader(const std::string& name = "COPPA DEL GOLFO") {
    EventHeader h = makeHeader(name, 3);
    // Races are numbered from 1, as in the boat records, so slot 0 of these arrays is left as
    // makeHeader set it.
    for (int r = 1; r <= 3; ++r) {
        h.startHour[r] = 10;
        h.startMinute[r] = 30;
        h.raceMiles[r] = 10;
        h.raceCoefficient[r] = "1   ";
        h.raceDate[r] = padText("15/05/2026", 10);
    }
    return h;
}

// Three records for either build: Cut6 gets ratings near 1, the other cut gets ratings near 600.
// The finish times differ by group: in race 3 ALBATROS (group 2) finishes at 12:17 and BORA (group
// 0) at 12:15, that is 1:47 and 1:45 after the 10:30 start.
std::vector<BoatRec> raceBoats(BoatCut cut) {
    const bool tot = cut == BoatCut::Cut6;
    std::vector<BoatRec> boats = {boat("ITA", "1", "ALBATROS", "ROSSI", 2, tot ? "1.000" : "600.5", cut),
                                  boat("ITA", "9", "GONE", "X", 1, tot ? "1.000" : "600.0", cut),
                                  boat("FRA", "22", "BORA", "DUPONT", 0, tot ? "0.175" : "612.0", cut)};
    // Marked only after the record has been built, and placed between the two live boats, so a
    // reader that stopped at a deleted record instead of skipping it would lose BORA.
    boats[1].sailNumber = DeletedMarkerSail;
    for (BoatRec& b : boats)
        for (int r = 1; r <= 3; ++r) {
            b.finishHour[r] = 12;
            b.finishMinute[r] = static_cast<std::int16_t>(r * 5 + b.group);
        }
    return boats;
}

// Each ticked box leaves a flag at 1 until its step has opened or ended. All six at 0 means that
// no step is waiting, though a window may still be open.
bool flagsClear(HandicapProgram& prog) {
    const auto& s = prog.state();
    return s.WebList == 0 && s.WebRace == 0 && s.WebRaceGroups == 0 && s.WebSeries == 0 && s.WebSeriesGroups == 0 &&
           s.WebTwoHeats == 0;
}

// One program run with its own install folder and current folder. The members at the end are built
// in the order they are declared: prog needs inst, and both come after cwd. Destruction runs
// backwards, so the program goes before the folders it uses.
struct WebRun {
    explicit WebRun(const Profile& p = Profile::timeOnTime(), const EventHeader& h = raceHeader(),
                    std::vector<BoatRec> boats = {})
        : prog(inst, p) {
        // An empty vector stands for the default boats, so this constructor cannot be asked for an
        // archive without boats.
        if (boats.empty()) boats = raceBoats(p.cut);
        // The archive is written before start(), so the program finds it under its default name.
        // EXPECT is used below because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        path = inst.writeArchive(p.defaultArchive, h, boats, p.cut);
        EXPECT_TRUE(prog.start());
    }
    void openChoice() { prog.click("Form1", "webpag"); }
    // The calls queued after a click, and those they queue in turn (the
    // chain opens its next window once the report's own end has run).
    static void pending() {
        for (int i = 0; i < 3; ++i) HandicapProgram::runPending();
    }
    // File > "C&rea file per Internet", the boxes ticked, OK.
    void choose(const std::vector<const char*>& boxes) {
        // A click toggles a check box and the boxes start unticked, so a name given twice in the
        // list would end up unticked.
        openChoice();
        for (const char* b : boxes) prog.click("Form23", b);
        prog.click("Form23", "ok");
        pending();
    }
    // The race chooser's OK with a race number.
    void race(int r) {
        // The number goes in first because OK acts on what the field holds at that moment. The
        // same number becomes part of the file name: race 3 gives "webcl3.txt".
        prog.setText("Form11", "TXTNUM", QString::number(r));
        prog.click("Form11", "OK111");
        WebRun::pending();
    }
    // The discards window's OK with a number of discards.
    void discards(int n) {
        prog.setText("Form13", "TXTSCARTI", QString::number(n));
        prog.click("Form13", "OK131");
        pending();
    }
    // The final's two heat archives chosen (copies of the open archive).
    void chooseHeats() {
        // Both heats get the same bytes, which is enough to run the final. The two file answers
        // are queued, M1 then M2, before the single click that asks for them.
        const Profile& p = prog.app().profile();
        const std::string ext = p.extension.toStdString();
        const QByteArray bytes = fileBytes(path);
        for (const std::string& name : {"M1." + ext, "M2." + ext}) {
            // The file object lives for one turn of the loop and closes at its end, so both copies
            // are completely on disk by the time the button is clicked.
            QFile f(QString::fromStdString(inst.pathOf(name, p)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            prog.platform.answerFile(QString::fromStdString(inst.pathOf(name, p)));
        }
        prog.click("Form17", "manche1");
    }
    // A window that is not open gives an empty caption, so a comparison fails with a readable
    // message instead of going through a null pointer.
    QString caption(const char* window) {
        QWidget* w = prog.window(QString::fromLatin1(window));
        return w ? w->windowTitle() : QString();
    }
    // QFile::exists is also true for a folder, so this tells only that the name is taken; tests
    // that need real content check bytes() instead.
    bool has(const std::string& name) const { return QFile::exists(QString::fromStdString(cwd.file(name))); }
    QByteArray bytes(const std::string& name) const { return fileBytes(cwd.file(name)); }

    // The web files go into a temporary current folder.
    struct Folder {
        // Gives an absolute path, so the lookups do not depend on the current folder. The
        // directory is declared before the object that uses its path, and therefore outlives it.
        std::string file(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
        QString path() const { return dir.path(); }
        QTemporaryDir dir;
        CurrentFolder here{dir.path()};
    } cwd;
    TempInstall inst;
    HandicapProgram prog;
    std::string path;
};

// The golden "webel.txt": the header lines, then ITA 1 and FRA 22 in record
// order (the deleted boat between them left out).
std::vector<std::string> goldenList(bool timeOnTime) {
    // Builds the expected text independently of the program, by column. The builds differ in the
    // last heading, in the field widths and in the extra figure after the rating; everything else
    // is common to both.
    std::vector<std::string> lines = {
        ColumnLine().at(30, padText("COPPA DEL GOLFO", 30)).str(),
        ColumnLine().at(30, "ELENCO PARTECIPANTI").str(),
        ColumnLine().at(30, std::string(19, '-')).str(),
        "",
    };
    ColumnLine head;
    head.at(1, "Num vel.").at(10, "Grup").at(15, " Tipo").at(26, " Nome scafo").at(44, "Nome skipper").at(61, "Circolo");
    if (timeOnTime)
        head.at(71, "TCC").at(77, "BSF");
    else
        head.at(71, "BSF/GPH-ILC");
    lines.push_back(head.str());
    lines.push_back(std::string(79, '-'));
    lines.push_back("");
    // The widths must stay clear of the next column: a name of 17 from column 26 ends at 42,
    // before the skipper at 44. A rating of 6 from column 70 ends at 75, which leaves 76 free for
    // the second figure.
    const int yw = timeOnTime ? 16 : 17;
    const int rw = timeOnTime ? 6 : 5;
    ColumnLine ita;
    ita.at(1, "ITA 1     ").at(11, " 2 ").at(15, padText("FIRST 35", 10)).at(26, padText("ALBATROS", yw));
    ita.at(44, padText("ROSSI", yw)).at(62, "CVR  ").at(70, padText(timeOnTime ? "1.000" : "600.5", rw));
    // Only the time-on-time list carries this second figure, the equivalent of the rating 1.000.
    // FRA's line gets none and so ends with its padded rating.
    if (timeOnTime) ita.at(76, "642.4");
    ColumnLine fra;
    fra.at(1, "FRA 22    ").at(11, " 0 ").at(15, padText("FIRST 35", 10)).at(26, padText("BORA", yw));
    // A rating of 0.175 has no equivalent: its field stays empty.
    fra.at(44, padText("DUPONT", yw)).at(62, "CVR  ").at(70, padText(timeOnTime ? "0.175" : "612.0", rw));
    lines.push_back(ita.str());
    lines.push_back(fra.str());
    return lines;
}

// The chain is over: no step window, no banner, no flag left.
void expectStopped(WebRun& run) {
    // Form12 is the banner and the other three are the step windows. Form23 is left out on
    // purpose, since a chain may end because the choice was opened again. Callers run the pending
    // calls first, so that queued openings and closings have taken place.
    for (const char* w : {"Form11", "Form12", "Form13", "Form17"})
        EXPECT_EQ(run.prog.window(QString::fromLatin1(w)), nullptr) << w;
    EXPECT_TRUE(flagsClear(run.prog));
}

}  // namespace

TEST(WebChoice, CaptionsAndBoxesOfBothBuilds) {
    // The blank at the start of the first caption and the double blanks before the file names are
    // part of the expected text.
    const QStringList captions = {" Elenco partecipanti  (webel.txt)",
                                  "Classifica regata in generale  (webcl.txt)",
                                  "Classifica regata per gruppi  (webclc.txt)",
                                  "Classifica finale a punti in generale  (webpt.txt)",
                                  "Classifica finale a punti per gruppi  (webpct.txt)",
                                  "Classifica finale di 2 manche  (web2m.txt-web2mc.txt)"};
    struct Case {
        const Profile& profile;
        const char* caption;
        const char* frame;
    };
    for (const Case& c : {Case{Profile::timeOnTime(), "CREA FILE PER INTERNET", "Scegli i file per internet"},
                          Case{Profile::timeOnDistance(), "FILE  PER  INTERNET", "Scegli  i file che vuoi creare"}}) {
        SCOPED_TRACE(c.caption);
        WebRun run(c.profile);
        run.openChoice();
        EXPECT_EQ(run.caption("Form23"), QString::fromLatin1(c.caption));
        auto* frame = run.prog.control<QGroupBox>("Form23", "Frame3D1");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(c.frame));
        for (int i = 0; i < 6; ++i) {
            // Searched from the frame and not from the window, so a box placed outside the frame
            // would not be found.
            auto* box = frame->findChild<QCheckBox*>(QString::fromLatin1(kBoxes[i]));
            ASSERT_NE(box, nullptr) << kBoxes[i];
            EXPECT_EQ(box->text(), captions[i]);
            EXPECT_FALSE(box->isChecked());
        }
        EXPECT_EQ(run.prog.text("Form23", "ok"), "OK");
        EXPECT_EQ(run.prog.text("Form23", "esci"), "ESCI");
    }
}

TEST(WebChoice, NothingTickedSaysSoAndStays) {
    WebRun run;
    // A leftover flag is planted by hand to show that opening the choice starts from zero and does
    // not inherit an earlier step.
    run.prog.state().WebRace = 1;  // left by nothing: the load clears every flag
    run.openChoice();
    EXPECT_TRUE(flagsClear(run.prog));
    run.prog.click("Form23", "ok");
    WebRun::pending();
    // The whole list of messages is compared, so a second message would fail too. The window must
    // stay open for another try, and the banner must not have appeared.
    EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{"SCEGLERE ALMENO UNA ALTERNATIVA"});
    EXPECT_NE(run.prog.window("Form23"), nullptr);
    EXPECT_EQ(run.prog.window("Form12"), nullptr);
    EXPECT_TRUE(flagsClear(run.prog));
    EXPECT_FALSE(run.has("webel.txt"));
}

TEST(WebChoice, EsciRemovesTheBannerInOndadistOnly) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        WebRun run(*p);
        // The banner is opened by hand, because no chain is running here that would have shown it.
        run.prog.app().showWindow(QStringLiteral("Form12"));
        run.openChoice();
        run.prog.click("Form23", "esci");
        WebRun::pending();
        EXPECT_EQ(run.prog.window("Form23"), nullptr);
        // One comparison covers both builds: the banner must be gone exactly when the profile is
        // time on distance, and must still be there otherwise.
        EXPECT_EQ(run.prog.window("Form12") == nullptr, p->isTimeOnDistance()) << p->programName.toStdString();
    }
}

TEST(WebList, OnlyTheListIsWrittenAtOnceInBothBuilds) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        WebRun run(*p);
        // An arbitrary position, different from where a walk over three records would leave the
        // cursor. It is compared again at the end to show that writing the list does not move the
        // shared cursor.
        run.prog.state().RecPos = 5;
        run.choose({"elpart"});
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_EQ(run.bytes("webel.txt"), crlf(goldenList(!p->isTimeOnDistance())));
        // No step window, the banner and the choice gone, the cursor untouched.
        for (const char* w : {"Form11", "Form12", "Form13", "Form17", "Form23"})
            EXPECT_EQ(run.prog.window(QString::fromLatin1(w)), nullptr) << w;
        EXPECT_TRUE(flagsClear(run.prog));
        EXPECT_EQ(run.prog.state().RecPos, 5);
    }
}

TEST(WebList, TakesTheEventNameOnDiskAfterTheGate) {
    WebRun run;
    run.openChoice();  // the gate read "COPPA DEL GOLFO"
    ASSERT_EQ(run.prog.state().HeaderBuffer.eventName, padText("COPPA DEL GOLFO", 30));
    {
        // The block closes this second handle on the archive before OK is clicked, so the program
        // reads the new header from disk while its buffer still holds the old name.
        RecordFile f;
        ASSERT_TRUE(f.open(run.path, RecordLength));
        ASSERT_TRUE(f.write(1, raceHeader("TROFEO NUOVO").encode()));
    }
    run.prog.click("Form23", "elpart");
    run.prog.click("Form23", "ok");
    WebRun::pending();
    const QList<QByteArray> lines = run.bytes("webel.txt").split('\n');
    ASSERT_FALSE(lines.isEmpty());
    // Splitting at the line feed leaves the carriage return on each piece, hence the "\r" at the
    // end of the expected line. Only the first line matters here, as it carries the event name.
    EXPECT_EQ(lines[0], QByteArray::fromStdString(ColumnLine().at(30, padText("TROFEO NUOVO", 30)).str() + "\r"));
}

TEST(WebList, AnArchiveWithoutRecordOneStopsTheChain) {
    WebRun run;
    run.openChoice();
    // Emptied after the gate.
    ASSERT_EQ(::truncate(run.path.c_str(), 0), 0);
    run.prog.click("Form23", "elpart");
    // A second box is ticked so that a chain that went on after the message would show itself by
    // opening Form11.
    run.prog.click("Form23", "clgen");
    run.prog.click("Form23", "ok");
    WebRun::pending();
    EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{"L' archivio barche e' vuoto"});
    expectStopped(run);
}

// The shortest chain with a waiting step: the list is written at once, then the race chooser opens
// and nothing more happens until its OK. The banner stays up during the wait and goes when the
// last step is done.
TEST(WebChain, ListThenGeneralClassification) {
    for (const Profile* p : {&Profile::timeOnTime(), &Profile::timeOnDistance()}) {
        SCOPED_TRACE(p->programName.toStdString());
        WebRun run(*p);
        run.choose({"elpart", "clgen"});
        EXPECT_TRUE(run.has("webel.txt"));
        // The step's window is open in its web mode, its flag already 0.
        ASSERT_NE(run.prog.window("Form11"), nullptr);
        EXPECT_EQ(run.caption("Form11"), "CLASSIFICA IN GENERALE");
        // Value 11 is the general ranking written to a file and 12 the one by groups. The mode
        // takes over from the flag, which is why WebRace may already be 0 while the report is
        // still to come.
        EXPECT_EQ(run.prog.state().RankingMode, 11);
        EXPECT_EQ(run.prog.state().WebRace, 0);
        EXPECT_NE(run.prog.window("Form12"), nullptr);
        run.race(3);
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_FALSE(run.bytes("webcl3.txt").isEmpty());
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        expectStopped(run);
    }
}

// Runs all six steps in order with real reports. The four cases give each build both penalty modes
// and both group schemes once, without going through all eight combinations.
TEST(WebChain, EveryStepThroughTheRealReports) {
    struct Case {
        const Profile& profile;
        const char* penaltyMode;  // "2" by places, "1" by percentage
        int groupPointsSource;    // the two group schemes
    };
    for (const Case& c : {Case{Profile::timeOnTime(), "2", 2}, Case{Profile::timeOnDistance(), "2", 1},
                          Case{Profile::timeOnTime(), "1", 1}, Case{Profile::timeOnDistance(), "1", 2}}) {
        SCOPED_TRACE(c.profile.programName.toStdString() + " penalty mode " + c.penaltyMode);
        EventHeader h = raceHeader();
        h.penaltyMode = c.penaltyMode;
        h.groupPointsSource = static_cast<std::int16_t>(c.groupPointsSource);
        WebRun run(c.profile, h);
        auto& s = run.prog.state();
        run.choose({"elpart", "clgen", "clgr", "clpugen", "clpugr", "cl2manche"});
        EXPECT_TRUE(run.has("webel.txt"));
        // Each step's window in its web mode, its flag already 0; the
        // general and the groups of two different races.
        using S = handicap::HandicapState;
        // The mode and the flag are held as pointers to members, so each row names its field and
        // the loop reads the value at the moment its window is open.
        struct Step {
            const char* window;
            const char* caption;
            int S::*mode;
            int modeValue;
            int S::*flag;
            std::function<void()> ok;
            const char* file;
        };
        const Step steps[] = {
            {"Form11", "CLASSIFICA IN GENERALE", &S::RankingMode, 11, &S::WebRace, [&] { run.race(3); }, "webcl3.txt"},
            {"Form11", "CLASSIFICA PER GRUPPI", &S::RankingMode, 12, &S::WebRaceGroups, [&] { run.race(2); },
             "webclc2.txt"},
            {"Form13", "N. SCARTI CLASSIFICA IN GENERALE", &S::SeriesMode, 11, &S::WebSeries,
             [&] { run.discards(0); }, "webpt.txt"},
            {"Form13", "N. SCARTI CLASSIFICA A GRUPPI", &S::SeriesMode, 12, &S::WebSeriesGroups,
             [&] { run.discards(1); }, "webpct.txt"},
        };
        // Each OK also opens the next window, so the first assertion of one turn checks the end of
        // the turn before. WebTwoHeats belongs to the last step and must stay at 1 all through the
        // loop.
        for (const Step& st : steps) {
            SCOPED_TRACE(st.file);
            ASSERT_NE(run.prog.window(QString::fromLatin1(st.window)), nullptr);
            EXPECT_EQ(run.caption(st.window), QString::fromLatin1(st.caption));
            EXPECT_EQ(s.*st.mode, st.modeValue);
            EXPECT_EQ(s.*st.flag, 0);
            EXPECT_EQ(s.WebTwoHeats, 1);
            st.ok();
            EXPECT_FALSE(run.bytes(st.file).isEmpty());
        }
        // The general ranking was given race 3 and the groups race 2. A number carried over from
        // one step to the other would produce one of these two names.
        EXPECT_FALSE(run.has("webclc3.txt"));
        EXPECT_FALSE(run.has("webcl2.txt"));

        ASSERT_NE(run.prog.window("Form17"), nullptr);
        EXPECT_EQ(s.WebTwoHeats, 1);
        run.chooseHeats();
        // The final has two buttons and one file comes from each, so neither of them may end the
        // web mode; leaving the window with OK171 does.
        run.prog.click("Form17", "Command3D1");
        run.prog.click("Form17", "Command3D2");
        EXPECT_FALSE(run.bytes("web2m.txt").isEmpty());
        EXPECT_FALSE(run.bytes("web2mc.txt").isEmpty());
        EXPECT_EQ(s.WebTwoHeats, 1);  // until the final's exit
        run.prog.click("Form17", "OK171");
        WebRun::pending();

        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.messageTexts().join('|').toStdString();
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
        expectStopped(run);
    }
}

// Leaves each step window by its button or by its close box. Where later boxes are ticked too,
// ending the chain has to clear their flags as well as close what is open.
TEST(WebChain, AStepWindowClosedEndsTheChain) {
    struct Case {
        const char* what;
        std::vector<const char*> boxes;  // the first step is the window left
        const char* window;
        std::function<void(WebRun&)> leave;
    };
    const std::vector<Case> cases = {
        {"ESCI of Form11", {"clgen", "clgr", "clpugen", "cl2manche"}, "Form11",
         [](WebRun& r) { r.prog.click("Form11", "OK113"); }},
        {"close box of Form11", {"clgen", "clgr", "clpugen", "cl2manche"}, "Form11",
         [](WebRun& r) { r.prog.window("Form11")->close(); }},
        {"ESCI of Form13", {"clpugen", "clpugr", "cl2manche"}, "Form13",
         [](WebRun& r) { r.prog.click("Form13", "OK132"); }},
        {"close box of Form13", {"clpugen", "clpugr", "cl2manche"}, "Form13",
         [](WebRun& r) { r.prog.window("Form13")->close(); }},
        {"close box of Form17", {"cl2manche"}, "Form17", [](WebRun& r) { r.prog.window("Form17")->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebRun run;
        run.choose(c.boxes);
        ASSERT_NE(run.prog.window(QString::fromLatin1(c.window)), nullptr);
        c.leave(run);
        WebRun::pending();
        // Nothing pending, no banner, no later step.
        expectStopped(run);
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        // The final opened from the main menu afterwards prints.
        run.prog.click("Form1", "Label9");
        // The final opened from the menu shares its window with the chain. A WebTwoHeats left at 1
        // would send this report to "web2m.txt", so one print job and no file show that the flag
        // really went.
        run.chooseHeats();
        run.prog.click("Form17", "Command3D1");
        EXPECT_EQ(run.prog.platform.printerDevice.jobs.size(), 1u);
        for (const char* f : {"webcl3.txt", "webpt.txt", "web2m.txt"}) EXPECT_FALSE(run.has(f)) << f;
    }
}

// Tells a refusal from a failure: with no font the report does not begin, the window stays and the
// next step remains queued, so a second OK carries on with the chain.
TEST(WebChain, ARefusedReportKeepsItsStepPending) {
    WebRun run;
    run.choose({"clgen", "clgr"});
    run.prog.state().PrintFont.name.clear();
    run.race(3);
    EXPECT_EQ(run.prog.platform.messageTexts(), QStringList{"NON E' IMPOSTATO NESSUN TIPO CARATTERE"});
    ASSERT_NE(run.prog.window("Form11"), nullptr);
    // The groups step is still to come, so its flag is 1; it drops to 0 only when its own window
    // opens, as checked at the end.
    EXPECT_EQ(run.prog.state().WebRaceGroups, 1);
    // A font chosen, OK again: the file, then the next step.
    run.prog.platform.clearMessages();
    run.prog.state().PrintFont.name = QStringLiteral("TIMES NEW ROMAN");
    run.race(3);
    EXPECT_FALSE(run.bytes("webcl3.txt").isEmpty());
    ASSERT_NE(run.prog.window("Form11"), nullptr);
    // Both steps use Form11, so the window being open proves nothing by itself; the caption and
    // the mode show that it now serves the groups.
    EXPECT_EQ(run.caption("Form11"), "CLASSIFICA PER GRUPPI");
    EXPECT_EQ(run.prog.state().RankingMode, 12);
    EXPECT_EQ(run.prog.state().WebRaceGroups, 0);
}

TEST(WebChain, AFailingListStopsTheChain) {
    struct Case {
        const char* what;
        std::function<void(WebRun&)> fault;
        std::string named;  // the file the message names
        rlim_t sizeLimit;   // writes fail from this byte on; 0: no limit
    };
    int pipeFds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeFds), 0);
    // A pipe can be opened through its /proc path but has no positions to seek to, so opening it
    // as an archive succeeds and reading a record fails. This path exists on Linux only.
    const std::string pipePath = "/proc/self/fd/" + std::to_string(pipeFds[1]);
    const std::vector<Case> cases = {
        {"a folder in its place", [](WebRun& r) { ASSERT_TRUE(QDir(r.cwd.path()).mkdir("webel.txt")); }, "webel.txt",
         0},
        {"an unreadable archive",
         [&](WebRun& r) { ASSERT_TRUE(r.prog.state().archive.open(pipePath, RecordLength)); }, pipePath, 0},
        {"a write failing half-way", [](WebRun&) {}, "webel.txt", 1000},
    };
    // Forty lines of about eighty characters pass the limit of 1000 bytes well before the end. The
    // two live boats of the default archive would give fewer than 500 bytes and never reach it.
    std::vector<BoatRec> boats;
    for (int i = 1; i <= 40; ++i) boats.push_back(boat("ITA", std::to_string(i), "Y", "S", 0, "1.000", BoatCut::Cut6));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebRun run(Profile::timeOnTime(), raceHeader(), boats);
        run.openChoice();
        c.fault(run);
        run.prog.click("Form23", "elpart");
        run.prog.click("Form23", "clgen");
        if (c.sizeLimit) {
            // The limit holds for the whole process, so it covers only the OK click; creating the
            // archive and opening the choice must still be able to write.
            FileSizeLimit limit(c.sizeLimit);
            ASSERT_TRUE(limit.ok);
            run.prog.click("Form23", "ok");
        } else {
            run.prog.click("Form23", "ok");
        }
        WebRun::pending();
        ASSERT_EQ(run.prog.platform.messages.size(), 1u) << run.prog.platform.messageTexts().join('|').toStdString();
        // Only the beginning is compared, because the text after the file name may differ from
        // case to case.
        EXPECT_TRUE(run.prog.platform.lastMessage().startsWith(
            QStringLiteral("Errore sul file\n") + QString::fromStdString(c.named)))
            << run.prog.platform.lastMessage().toStdString();
        expectStopped(run);
    }
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

// A failure in the middle of a report ends the chain at once but leaves the step window open. Once
// the cause is removed, its OK makes that one file and the later step does not come back.
TEST(WebChain, AFailingReportStopsTheChainAndItsOkTriesTheFileAgain) {
    int pipeFds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeFds), 0);
    const std::string pipePath = "/proc/self/fd/" + std::to_string(pipeFds[1]);
    auto folder = [](const char* name) {
        // The name is captured by value because the returned function is called after the outer
        // one has ended. Called with true it creates the folder, with false it removes it, which
        // works only while the folder is empty.
        return [name](WebRun& r, bool on) {
            QDir d(r.cwd.path());
            ASSERT_TRUE(on ? d.mkdir(QString::fromLatin1(name)) : d.rmdir(QString::fromLatin1(name)));
        };
    };
    struct Case {
        const char* what;
        std::vector<const char*> boxes;  // the list, the failing step, a later one
        const char* window;
        std::function<void(WebRun&)> ok;          // the step's OK
        std::function<void(WebRun&, bool)> fault;  // on, then put right; empty: the archive's writes fail
        std::string named;                        // the file the message names; empty: the archive
        std::string file, later;                  // the step's file and the later step's
    };
    const std::vector<Case> cases = {
        {"a folder named webcl3.txt", {"elpart", "clgen", "clgr"}, "Form11", [](WebRun& r) { r.race(3); },
         folder("webcl3.txt"), "webcl3.txt", "webcl3.txt", "webclc3.txt"},
        {"the archive cannot be written", {"elpart", "clgen", "clgr"}, "Form11", [](WebRun& r) { r.race(3); }, {},
         "", "webcl3.txt", "webclc3.txt"},
        {"the archive cannot be read", {"elpart", "clgen", "clgr"}, "Form11", [](WebRun& r) { r.race(3); },
         [&](WebRun& r, bool on) { ASSERT_TRUE(r.prog.state().archive.open(on ? pipePath : r.path, RecordLength)); },
         pipePath, "webcl3.txt", "webclc3.txt"},
        {"a folder named webpt.txt", {"elpart", "clpugen", "clpugr"}, "Form13", [](WebRun& r) { r.discards(0); },
         folder("webpt.txt"), "webpt.txt", "webpt.txt", "webpct.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WebRun run;
        run.choose(c.boxes);
        const QString window = QString::fromLatin1(c.window);
        ASSERT_NE(run.prog.window(window), nullptr);
        const QString caption = run.prog.window(window)->windowTitle();
        if (c.fault) {
            c.fault(run, true);
            c.ok(run);
        } else {
            // Record 1 ends at byte RecordLength, so a write to it still fits. A write to a later
            // record is stopped after one byte at most, and the message must then name the archive
            // and not the text file.
            FileSizeLimit limit(RecordLength + 1);
            ASSERT_TRUE(limit.ok);
            c.ok(run);
        }
        ASSERT_EQ(run.prog.platform.messages.size(), 1u) << run.prog.platform.messageTexts().join('|').toStdString();
        const std::string named = c.named.empty() ? run.path : c.named;
        EXPECT_TRUE(run.prog.platform.lastMessage().startsWith(QStringLiteral("Errore sul file\n") +
                                                               QString::fromStdString(named)))
            << run.prog.platform.lastMessage().toStdString();
        // expectStopped cannot be used yet, since it also demands that the step window is closed;
        // here only the flags and the banner have to be gone.
        EXPECT_TRUE(flagsClear(run.prog));
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        EXPECT_TRUE(run.has("webel.txt"));  // the earlier file stays
        // The window stays as the report left it, in its web mode.
        ASSERT_NE(run.prog.window(window), nullptr);
        EXPECT_EQ(run.prog.window(window)->windowTitle(), caption);
        // Put right, OK again: that file is made, and the chain does not resume.
        if (c.fault) c.fault(run, false);
        // Emptied so that the check after the second OK sees only what the second try reports.
        run.prog.platform.clearMessages();
        c.ok(run);
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        EXPECT_FALSE(run.bytes(c.file).isEmpty());
        expectStopped(run);
        EXPECT_FALSE(run.has(c.later));
        EXPECT_TRUE(run.prog.platform.printerDevice.jobs.empty());
    }
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

// A menu entry uses the same window in which the chain is waiting. The entry must first end the
// chain and switch the window to printing, or its report would still go to the text file.
TEST(WebChain, TheMainMenuTakingTheWaitingWindowEndsTheChain) {
    struct Case {
        const char* entry;
        std::vector<const char*> boxes;
        const char* window;
        std::function<void(WebRun&)> run;  // the window's own action
        const char* noFile;
    };
    const std::vector<Case> cases = {
        {"Label4", {"clgen", "clgr"}, "Form11", [](WebRun& r) { r.race(3); }, "webcl3.txt"},
        {"Label6", {"clpugen", "cl2manche"}, "Form13", [](WebRun& r) { r.discards(0); }, "webpt.txt"},
        {"Label9", {"cl2manche"}, "Form17",
         [](WebRun& r) {
             r.chooseHeats();
             r.prog.click("Form17", "Command3D1");
             // The final stays open after its report, unlike the other two windows, so it is left
             // explicitly before the common checks expect it closed.
             r.prog.click("Form17", "OK171");
             WebRun::pending();
         },
         "web2m.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        WebRun run;
        run.choose(c.boxes);
        ASSERT_NE(run.prog.window(QString::fromLatin1(c.window)), nullptr);
        run.prog.click("Form1", QString::fromLatin1(c.entry));
        WebRun::pending();
        // The chain ends first; the window then serves the entry and prints.
        EXPECT_TRUE(flagsClear(run.prog));
        EXPECT_EQ(run.prog.window("Form12"), nullptr);
        ASSERT_NE(run.prog.window(QString::fromLatin1(c.window)), nullptr);
        c.run(run);
        EXPECT_TRUE(run.prog.platform.messages.empty()) << run.prog.platform.lastMessage().toStdString();
        // Exactly one job and no text file: the report went to the printer, and only once.
        EXPECT_EQ(run.prog.platform.printerDevice.jobs.size(), 1u);
        EXPECT_FALSE(run.has(c.noFile));
        expectStopped(run);
    }
}

TEST(WebChain, ReopeningTheChoiceEndsAWaitingChain) {
    for (const char* window : {"Form11", "Form13"}) {
        SCOPED_TRACE(window);
        WebRun run;
        // The first ticked box decides which window waits. The name is compared as a std::string
        // because comparing two char pointers would compare addresses and not text.
        run.choose({window == std::string("Form11") ? "clgen" : "clpugen", "clpugr", "cl2manche"});
        ASSERT_NE(run.prog.window(QString::fromLatin1(window)), nullptr);
        run.openChoice();
        WebRun::pending();
        expectStopped(run);
        EXPECT_NE(run.prog.window("Form23"), nullptr);
    }
}

TEST(WebChain, ASecondChainReplacesOnlyItsOwnFiles) {
    WebRun run;
    run.choose({"elpart", "clgen"});
    run.race(3);
    ASSERT_TRUE(run.has("webcl3.txt"));
    {
        QFile f(QString::fromStdString(run.cwd.file("webcl3.txt")));
        // Overwrites the first chain's file with a known text, so that a rewrite by the second
        // chain would be noticed even if it produced the same report.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FIRST CHAIN");
    }
    {
        RecordFile f;
        ASSERT_TRUE(f.open(run.path, RecordLength));
        ASSERT_TRUE(f.write(1, raceHeader("SECONDA").encode()));
    }
    run.choose({"elpart"});
    // The name is padded in the file, so only its beginning is compared. It comes from the header
    // rewritten just above, which shows that the list was made anew.
    EXPECT_TRUE(run.bytes("webel.txt").startsWith(QByteArray::fromStdString(ColumnLine().at(30, "SECONDA").str())));
    EXPECT_EQ(run.bytes("webcl3.txt"), "FIRST CHAIN");
    EXPECT_TRUE(flagsClear(run.prog));
}
