// One event as a race office runs it, in each program: a new archive, the
// event data, the boats, two races with their arrivals and the jury's
// decisions (by places, then by percentage), the classifications in general
// and by groups, the standings, the final of two heats, the files for the
// Internet, the lists and the boat view. The same steps for both builds;
// what differs comes from the build's table below.
#include <QTemporaryDir>

#include "archive/text.h"
#include "boat_fixtures.h"
#include "handicap/lists/form6.h"
#include "handicap/series/series_fixtures.h"
#include "platform/cp1252.h"
#include "support/harness.h"
#include "support/report_checks.h"

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;
using platform::Answer;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// ITA 101 and ITA 202 in group 1, FRA 33 and ITA 7 in group 2.
struct Boat {
    const char* nation;
    const char* sail;
    const char* yacht;  // 17 characters for FRA 33: ondatempo keeps 16
    const char* skipper;
    const char* group;
};
const Boat kBoats[] = {{"ITA", "101", "ALBATROS", "ROSSI MARIO", "1"},
                       {"ITA", "202", "BORA", "BIANCHI LUCA", "1"},
                       {"FRA", "33", "CIRCE DEL MAREBLU", "DUPONT JEAN", "2"},
                       {"ITA", "7", "DELFINO", "VERDI ANNA", "2"}};

struct Build {
    const Profile& profile;
    const char* ratings[4];  // of the boats above
    // Race 1 (10 miles): corrected times of ITA 101, ITA 202, FRA 33.
    const char* corrected1[3];
    // Race 2 (8 miles): corrected times of ITA 7 (after its 20 %), FRA 33, ITA 101.
    const char* corrected2[3];
    // The penalty as the general classification shows it, and by groups.
    const char* percent20;
    const char* percent20Groups;
    // Totals stored by the standings, general and by groups, of each boat.
    double totals[4][2];
};

// ondatempo: elapsed x TCC. ondadist: elapsed + (426 - BSF) x miles.
const Build kBuilds[] = {
    {Profile::timeOnTime(), {"1.000", "0.950", "0.900", "1.050"}, {"1-0-0", "1-1-45", "1-3-0"},
     {"1-15-36", "0-55-48", "1-4-0"}, "20%", "20  %", {{5, 4}, {7, 5}, {4, 2}, {8, 5}}},
    {Profile::timeOnDistance(), {"600", "550", "500", "640"}, {"0-31-0", "0-44-20", "0-57-40"},
     {"0-43-28", "0-52-8", "0-40-48"}, "20 %", "20 %", {{4, 4}, {7, 5}, {6, 3}, {7, 4}}},
};

// ondadist's web files of the event. Race 1 by places: the penalised
// ITA 101 keeps place 3 and its 3 points; FRA 33 keeps its 17 characters.
std::vector<std::string> goldenWebcl1() {
    const auto row = [](const char* place, const char* key, const char* group, const char* yacht,
                        const char* skipper, const char* elapsed, const char* corrected, const char* points,
                        const char* note) {
        return ColumnLine()
            .at(1, place)
            .at(6, padText(key, 10))
            .at(21, group)
            .at(25, padText(yacht, 17))
            .at(57, padText(skipper, 17))
            .at(90, elapsed)
            .at(106, corrected)
            .at(123, points)
            .at(135, note)
            .str();
    };
    return {
        "                           CLASSIFICA  I R C   TIME/DISTANCE",
        "                           REGATA  N. 1          DEL  01/06/26  ",
        "   GIRO DEL GOLFO                                          1^  MANCHE",
        std::string(115, ' ') + "MIGLIA:   10",
        "   Elaborazione del  17-05-26   alle ore  14:05" + std::string(68, ' ') + "PARTENZA: 10 0 0",
        std::string(142, '='),
        ColumnLine()
            .at(6, "N.Vel")
            .at(20, "Gr.")
            .at(25, "Nome Yacht")
            .at(57, "Skipper")
            .at(90, "T.Reale")
            .at(106, "T.Comp")
            .at(123, "Punti")
            .at(135, "Pen.Rip.")
            .str(),
        std::string(142, '='),
        "",
        row(" 2 ", "ITA 202", " 1 ", "BORA", "BIANCHI LUCA", "1-5-0", "0-44-20", "2.0", "   "),
        row(" 3 ", "ITA 101", " 1 ", "ALBATROS", "ROSSI MARIO", "1-0-0", "0-31-0", "3.0", "PEN"),
        row(" 3 ", "FRA 33", " 2 ", "CIRCE DEL MAREBLU", "DUPONT JEAN", "1-10-0", "0-57-40", "3.0", "   "),
        ColumnLine()
            .at(1, " 4 ")
            .at(6, padText("ITA 7", 10))
            .at(21, " 2 ")
            .at(25, padText("DELFINO", 17))
            .at(57, padText("VERDI ANNA", 17))
            .at(99, "DNF")
            .at(123, "5.0")
            .str(),
    };
}

// The participants in record order: 17-character names, the rating last.
std::vector<std::string> goldenWebel() {
    std::vector<std::string> lines = {
        ColumnLine().at(30, padText("GIRO DEL GOLFO", 30)).str(),
        ColumnLine().at(30, "ELENCO PARTECIPANTI").str(),
        ColumnLine().at(30, std::string(19, '-')).str(),
        "",
        ColumnLine()
            .at(1, "Num vel.")
            .at(10, "Grup")
            .at(15, " Tipo")
            .at(26, " Nome scafo")
            .at(44, "Nome skipper")
            .at(61, "Circolo")
            .at(71, "BSF/GPH-ILC")
            .str(),
        std::string(79, '-'),
        "",
    };
    const char* ratings[] = {"600  ", "550  ", "500  ", "640  "};
    for (int i = 0; i < 4; ++i)
        lines.push_back(ColumnLine()
                            .at(1, padText(std::string(kBoats[i].nation) + " " + kBoats[i].sail, 10))
                            .at(11, std::string(" ") + kBoats[i].group + " ")
                            .at(15, "FIRST 40  ")
                            .at(26, padText(kBoats[i].yacht, 17))
                            .at(44, padText(kBoats[i].skipper, 17))
                            .at(62, "CVR  ")
                            .at(70, ratings[i])
                            .str());
    return lines;
}

// The standings over both races, no discard: names cut to 15.
std::vector<std::string> goldenWebpt() {
    const auto row = [](const char* place, const char* key, const char* group, const char* yacht, const char* r1,
                        const char* r2, const char* total) {
        return ColumnLine()
            .at(1, place)
            .at(6, padText(key, 10))
            .at(21, group)
            .at(25, padText(yacht, 15))
            .at(56, "FIRST 40  ")
            .at(73, r1)
            .at(80, r2)
            .at(163, total)
            .str();
    };
    std::vector<std::string> lines = {
        "         CLASSIFICA IRC DI PIU' REGATE PER PUNTI",
        "         " + std::string(39, '='),
        "",
        "   GIRO DEL GOLFO                                1^  MANCHE",
        "",
        "   Elaborazione del  17-05-26   alle ore  14:05            NUMERO SCARTI CONSIDERATI:  0",
    };
    const std::vector<std::string> block = standingsColumnBlock(165);
    const std::vector<std::string> rows = {
        row(" 1 ", "ITA 101", " 1 ", "ALBATROS", "3.0", "1.0", "4.0"),
        row(" 2 ", "FRA 33", " 2 ", "CIRCE DEL MAREBLU", "3.0", "3.0", "6.0"),
        row(" 3 ", "ITA 202", " 1 ", "BORA", "2.0", "5.0", "7.0"),
        row(" 3 ", "ITA 7", " 2 ", "DELFINO", "5.0", "2.0", "7.0"),
    };
    lines.insert(lines.end(), block.begin(), block.end());
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

// The final by groups, this heat and its copy: each group total twice.
std::vector<std::string> goldenWeb2mc() {
    const auto row = [](const char* place, const char* key, const char* group, const char* yacht, const char* heat,
                        const char* total) {
        return ColumnLine()
            .at(1, place)
            .at(6, padText(key, 10))
            .at(22, group)
            .at(26, padText(yacht, 17))
            .at(56, "FIRST 40  ")
            .at(80, heat)
            .at(100, heat)
            .at(123, total)
            .str();
    };
    std::vector<std::string> lines = {
        "    CLASSIFICA IRC FINALE DELLE DUE MANCHE PER GRUPPI",
        "",
        "         " + padText("GIRO DEL GOLFO", 30),
    };
    const std::vector<std::string> block = finalColumnBlock(153, "Nome yact");
    const std::vector<std::string> rows = {
        row(" 1 ", "ITA 101", " 1 ", "ALBATROS", "4.0", "8.0"),
        row(" 2 ", "ITA 202", " 1 ", "BORA", "5.0", "10.0"),
        std::string(36, '-'),
        "",
        row(" 1 ", "FRA 33", " 2 ", "CIRCE DEL MAREBLU", "3.0", "6.0"),
        row(" 2 ", "ITA 7", " 2 ", "DELFINO", "4.0", "8.0"),
        std::string(36, '-'),
        "",
    };
    lines.insert(lines.end(), block.begin(), block.end());
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

struct Office {
    explicit Office(const Build& b) : build(b), profile(b.profile), prog(inst, b.profile) {
        here = std::make_unique<CurrentFolder>(web.path());
        started = prog.start();
        // Room for the widest report on the recorded paper: only the
        // reports' own paging turns a page.
        prog.platform.printerDevice.width = 2000;
        prog.platform.printerDevice.height = 4000;
    }

    void pending() { HandicapProgram::runPending(); }
    void noMessages() {
        EXPECT_TRUE(prog.platform.messages.empty()) << prog.platform.lastMessage().toStdString();
        prog.platform.clearMessages();
    }
    std::string name(const std::string& base) const { return base + "." + profile.extension.toStdString(); }
    BoatRec boat(int rec) const { return readBoatAt(path, rec, profile.cut); }
    QByteArray webFile(const char* file) const { return fileBytes((web.path() + "/" + file).toStdString()); }
    std::size_t jobs() const { return prog.platform.printerDevice.jobs.size(); }

    // File > new archive, then the event data and the boats.
    void newEvent() {
        path = inst.dataFolder(profile) + name("GIRO");
        prog.platform.answerFile(q(path));
        prog.click("Form1", "apri2");
        EXPECT_EQ(prog.state().ArchiveName, q(path).toUpper());
        prog.click("Form1", "Label1");
        prog.click("Form2", "Label4");
        ASSERT_NE(prog.window("Form18"), nullptr);
        prog.type("Form18", "TXTMANIFES", "GIRO DEL GOLFO");
        prog.type("Form18", "TXTCIRCOLO", "CIRCOLO VELICO");
        prog.type("Form18", "TXTMANCHE", "1");
        prog.click("Form18", "CHKMIN");
        prog.click("Form18", "Option2");   // group points inside the group
        prog.click("Form18", "POption2");  // penalties by places
        prog.click("Form18", "OK181");
        pending();
        ASSERT_NE(prog.window("Form3"), nullptr);
        for (int i = 0; i < 4; ++i) {
            boat_fixtures::Boat b = boat_fixtures::boat(kBoats[i].sail, kBoats[i].yacht, build.ratings[i]);
            b.nation = kBoats[i].nation;
            b.skipper = kBoats[i].skipper;
            b.group = kBoats[i].group;
            b.type = "FIRST 40";
            b.club = "CVR";
            boat_fixtures::enter(prog, b);
        }
        noMessages();
        prog.window("Form3")->close();
        pending();
    }

    // A new race up to its arrivals, typed; then the list of times.
    struct Arrival {
        const char* nation;
        const char* sail;
        const char* h;
        const char* m;
        const char* note;  // an option of Form8, or nullptr
    };
    void race(const char* number, const char* miles, const std::vector<Arrival>& arrivals) {
        prog.click("Form1", "Label3");
        prog.click("Form21", "Option3D1");
        prog.click("Form21", "OK");
        pending();
        ASSERT_NE(prog.window("Form9"), nullptr);
        prog.setText("Form9", "TXTNREG", QString());
        prog.type("Form9", "TXTNREG", number);
        prog.type("Form9", "TXTHHP", "10");
        prog.type("Form9", "TXTMMP", "0");
        prog.type("Form9", "TXTSSP", "0");
        prog.type("Form9", "TXTDATA", "01/06/26");
        prog.type("Form9", "TXTMIGLIA", miles);
        prog.click("Form9", "OK91");
        pending();
        ASSERT_NE(prog.window("Form8"), nullptr);
        for (const Arrival& a : arrivals) {
            prog.setText("Form8", "TXTITA", QString());
            prog.type("Form8", "TXTITA", a.nation);
            prog.type("Form8", "TXTNUMVEL", a.sail);
            prog.type("Form8", "TXTORA", a.h);
            prog.type("Form8", "TXTMINUTI", a.m);
            prog.type("Form8", "TXTSECONDI", "0");
            if (a.note) prog.click("Form8", a.note);
            prog.click("Form8", "OK81");
        }
        noMessages();
        prog.click("Form8", "OK83");
        pending();
        if (QWidget* w = prog.window("Form10")) w->close();
        pending();
    }

    // The jury's decision in the window of the event's penalty mode.
    void jury(const char* window, const char* option, const char* sail, const char* value, const char* race) {
        prog.click("Form1", "Label8");
        ASSERT_NE(prog.window(window), nullptr);
        if (option) prog.click(window, option);
        const QString valueBox = std::string(window) == "Form24" ? "TXTPERCENT" : "TXTPOSG";
        for (const auto& [box, text] : {std::pair<QString, QString>{"TXTNAZCOR", "ITA"}, {"TXTNUMCOR", sail},
                                        {valueBox, value}, {"TXTNRC", race}})
            prog.setText(window, box, text);
        prog.focus(window, "TXTNAZCOR");
        prog.click(window, "OK141");
        noMessages();
        prog.window(window)->close();
        pending();
    }

    // A window's OK and what it queued: the export chain opens its next
    // window once the report's own end has run.
    void ok(const char* window, const char* button) {
        prog.click(window, button);
        for (int i = 0; i < 3; ++i) pending();
    }
    // A race classified on paper from the main menu, general or by groups.
    void classify(bool groups, const char* number) {
        prog.click("Form1", groups ? "Label5" : "Label4");
        chooseRace(number);
        EXPECT_EQ(prog.window("Form11"), nullptr);
    }
    void chooseRace(const char* number) {
        prog.setText("Form11", "TXTNUM", number);
        ok("Form11", "OK111");
        noMessages();
    }
    // File > "C&rea file per Internet" with the boxes ticked, then OK.
    void webFiles(const std::vector<const char*>& boxes) {
        prog.click("Form1", "webpag");
        for (const char* box : boxes) prog.click("Form23", box);
        ok("Form23", "ok");
    }
    // Nothing of the export chain left open.
    void chainOver() {
        for (const char* w : {"Form11", "Form12", "Form13", "Form17", "Form23"})
            EXPECT_EQ(prog.window(w), nullptr) << w;
    }
    // The standings on paper, general or by groups.
    void standings(bool groups) {
        prog.click("Form1", groups ? "Label7" : "Label6");
        discards("0");
    }
    void discards(const char* n) {
        prog.setText("Form13", "TXTSCARTI", n);
        ok("Form13", "OK131");
        noMessages();
    }
    // The two heats of the final: this archive and its copy.
    void chooseHeats(const std::string& second) {
        prog.platform.answerFile(q(path));
        prog.platform.answerFile(q(second));
        prog.click("Form17", "manche1");
    }

    // The row of a web file whose sail column (from column 6) holds key.
    std::string webRow(const char* file, const std::string& key) const {
        for (const QByteArray& l : webFile(file).split('\n'))
            if (l.mid(5, static_cast<int>(key.size())).toStdString() == key) return l.toStdString();
        return {};
    }
    // The row of the last printed job whose sail column (from column 6)
    // holds key.
    std::string paperRow(const std::string& key) const {
        for (const PrintedPage& page : prog.platform.printerDevice.jobs.back().pages)
            for (const PaperLine& l : paperLines(page))
                if (l.text.compare(5, key.size(), key) == 0) return l.text;
        return {};
    }

    const Build& build;
    const Profile& profile;
    TempInstall inst;
    QTemporaryDir web;  // the programs' own folder: the web files land here
    std::unique_ptr<CurrentFolder> here;
    HandicapProgram prog;
    bool started = false;
    std::string path;
};

}  // namespace

TEST(RaceOffice, OneEventFromANewArchiveToTheBoatView) {
    for (const Build& b : kBuilds) {
        SCOPED_TRACE(b.profile.programName.toStdString());
        Office o(b);
        ASSERT_TRUE(o.started);
        const bool dist = b.profile.isTimeOnDistance();
        o.newEvent();
        {
            const EventHeader h = readHeaderAt(o.path);
            EXPECT_EQ(h.eventName, padText("GIRO DEL GOLFO", 30));
            EXPECT_EQ(h.scoringSystem, 2);
            EXPECT_EQ(h.penaltyMode, "2");
            for (int i = 0; i < 4; ++i) {
                const BoatRec r = o.boat(i + 2);
                EXPECT_EQ(trim(r.sailNumber), kBoats[i].sail);
                EXPECT_EQ(trim(r.rating), b.ratings[i]);
            }
            EXPECT_EQ(trim(o.boat(4).yachtName), dist ? "CIRCE DEL MAREBLU" : "CIRCE DEL MAREBL");
            EXPECT_TRUE(o.boat(6).isEndMarker());
        }

        // Race 1, 10 miles: ITA 7 does not finish; the jury puts ITA 101
        // third by penalty.
        o.race("1", "10", {{"ITA", "101", "11", "0", nullptr}, {"ITA", "202", "11", "5", nullptr},
                           {"FRA", "33", "11", "10", nullptr}, {"ITA", "7", "0", "0", "OPDNF"}});
        EXPECT_EQ(readHeaderAt(o.path).racesRun, 1);
        EXPECT_EQ(o.boat(5).raceNote[1], "DNF");
        o.jury("Form14", "Option1", "101", "3", "1");
        EXPECT_EQ(o.boat(2).raceNote[1], "PEN");
        EXPECT_EQ(o.boat(2).place[1], 3);

        // In general: the penalised boat keeps its place 3 and its points
        // follow it; the others take the place of their position.
        o.classify(false, "1");
        EXPECT_EQ(o.jobs(), 1u);
        const int places1[] = {3, 2, 3, 4};
        const double points1[] = {3, 2, 3, 5};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kBoats[i].sail);
            EXPECT_EQ(o.boat(i + 2).place[1], places1[i]);
            EXPECT_EQ(o.boat(i + 2).generalPoints[1], points1[i]);
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(o.paperRow(std::string(kBoats[i].nation) + " " + kBoats[i].sail).find(b.corrected1[i]),
                      std::string::npos)
                << kBoats[i].sail;
        // By groups, points inside each group: the places are those in the group.
        o.classify(true, "1");
        EXPECT_EQ(o.jobs(), 2u);
        const int groupPlaces1[] = {3, 2, 1, 2};
        const double groupPoints1[] = {3, 2, 1, 3};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kBoats[i].sail);
            EXPECT_EQ(o.boat(i + 2).place[1], groupPlaces1[i]);
            EXPECT_EQ(o.boat(i + 2).groupPoints[1], groupPoints1[i]);
        }
        // The participants and this race's classification as files.
        o.webFiles({"elpart", "clgen"});
        o.chooseRace("1");
        o.chainOver();

        // The event goes over to penalties by percentage.
        o.prog.click("Form1", "Label1");
        o.prog.click("Form2", "Label13");
        ASSERT_NE(o.prog.window("Form19"), nullptr);
        o.prog.platform.answer(Answer::Ok);
        o.prog.click("Form19", "POPTION1");
        o.prog.click("Form19", "OK191");
        o.pending();
        o.prog.platform.clearMessages();  // the warning of the change
        EXPECT_EQ(readHeaderAt(o.path).penaltyMode, "1");

        // Race 2, 8 miles: ITA 202 does not start; ITA 7 gets 20 % of its time.
        o.race("2", "8", {{"ITA", "7", "11", "0", nullptr}, {"FRA", "33", "11", "2", nullptr},
                          {"ITA", "101", "11", "4", nullptr}, {"ITA", "202", "0", "0", "OPDNS"}});
        o.jury("Form24", nullptr, "7", "20", "2");
        EXPECT_EQ(o.boat(5).finishMinute[2], 12);
        EXPECT_EQ(o.boat(5).penaltyPercent[2], 20);
        o.classify(false, "2");
        EXPECT_EQ(o.jobs(), 3u);
        const char* keys2[] = {"ITA 7", "FRA 33", "ITA 101"};
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(o.paperRow(keys2[i]).find(b.corrected2[i]), std::string::npos) << keys2[i];
        EXPECT_NE(o.paperRow("ITA 7").find(b.percent20), std::string::npos);
        o.classify(true, "2");
        EXPECT_EQ(o.jobs(), 4u);

        // The standings over both races, then the final of this heat with a
        // copy of it as the second heat.
        o.standings(false);
        o.standings(true);
        EXPECT_EQ(o.jobs(), 6u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(o.boat(i + 2).generalTotal, b.totals[i][0]) << kBoats[i].sail;
            EXPECT_EQ(o.boat(i + 2).groupTotal, b.totals[i][1]) << kBoats[i].sail;
        }
        const std::string heat2 = o.inst.dataFolder(o.profile) + o.name("MANCHE2");
        o.prog.platform.answerFile(q(heat2));
        o.prog.click("Form1", "copia1");
        o.noMessages();
        o.prog.click("Form1", "Label9");
        o.chooseHeats(heat2);
        o.ok("Form17", "Command3D1");
        o.noMessages();
        o.ok("Form17", "OK171");
        EXPECT_EQ(o.jobs(), 7u);

        // The files for the Internet, every one of them: the participant
        // list at once, then each report's window in turn.
        const QByteArray webcl1 = o.webFile("webcl1.txt");
        o.webFiles({"elpart", "clgen", "clgr", "clpugen", "clpugr", "cl2manche"});
        o.chooseRace("2");
        o.chooseRace("2");
        o.discards("0");
        o.discards("0");
        ASSERT_NE(o.prog.window("Form17"), nullptr);
        o.chooseHeats(heat2);
        o.ok("Form17", "Command3D1");
        o.ok("Form17", "Command3D2");
        o.ok("Form17", "OK171");
        o.noMessages();
        EXPECT_EQ(o.jobs(), 7u);
        o.chainOver();
        EXPECT_EQ(o.webFile("webcl1.txt"), webcl1);  // not made again
        EXPECT_NE(o.webRow("webcl2.txt", "ITA 7").find(b.percent20), std::string::npos);
        for (const char* file : {"webel.txt", "webcl2.txt", "webclc2.txt", "webpt.txt", "webpct.txt", "web2m.txt",
                                 "web2mc.txt"})
            EXPECT_FALSE(o.webFile(file).isEmpty()) << file;
        EXPECT_NE(o.webRow("webclc2.txt", "ITA 7").find(b.percent20Groups), std::string::npos);
        if (dist) {
            EXPECT_EQ(o.webFile("webel.txt"), crlf(goldenWebel()));
            EXPECT_EQ(o.webFile("webcl1.txt"), crlf(goldenWebcl1()));
            EXPECT_EQ(o.webFile("webpt.txt"), crlf(goldenWebpt()));
            EXPECT_EQ(o.webFile("web2mc.txt"), crlf(goldenWeb2mc()));
        }

        // The lists: on screen, on paper, the arrival sheet.
        o.prog.click("Form1", "Label2");
        o.prog.click("Form7", o.profile.lists.menuEntryName(1));
        o.pending();
        auto* list = o.prog.app().windows().find<handicap::Form6>("Form6");
        ASSERT_NE(list, nullptr);
        QStringList sails;
        for (const QString& l : list->surface()->lines())
            if (l.startsWith("ITA ") || l.startsWith("FRA ")) sails << l.left(10).trimmed();
        EXPECT_EQ(sails, (QStringList{"ITA 101", "ITA 202", "FRA 33", "ITA 7"}));
        o.prog.click("Form6", "OK64");
        o.pending();
        o.prog.click("Form1", "Label2");
        o.prog.click("Form7", o.profile.lists.menuEntryName(2));
        o.pending();
        o.noMessages();
        EXPECT_EQ(o.jobs(), 9u);

        // The boat view of the percentage mode: a sail number of another
        // boat is refused, a new club is stored.
        o.prog.click("Form1", "Label1");
        o.prog.click("Form2", "Label8");
        ASSERT_NE(o.prog.window("Form25"), nullptr);
        o.prog.setText("Form25", "Text7", "ITA");
        o.prog.setText("Form25", "TEXT1", "202");
        o.prog.click("Form25", "OK51");
        o.prog.setText("Form25", "TEXT1", "7");
        o.prog.platform.answer(Answer::Yes);
        o.prog.click("Form25", "OK52");
        EXPECT_EQ(o.prog.platform.lastMessage(), "NUMERO VELICO GIA' PRESENTE");
        o.prog.platform.clearMessages();
        o.prog.setText("Form25", "TEXT1", "202");
        o.prog.setText("Form25", "Text4", "CVN");
        o.prog.click("Form25", "OK52");
        o.noMessages();
        EXPECT_EQ(o.boat(3).club, "CVN  ");
        EXPECT_EQ(o.boat(3).generalTotal, o.boat(3).generalPoints[1] + o.boat(3).generalPoints[2]);
    }
}
