// Shared steps of the race classification tests: boats with a finish, a
// program on an archive, the chooser run as the menu or the export chain
// starts it, and the rows a classification writes.
#pragma once

#include <algorithm>

#include "archive/boat_scan.h"
#include "archive/text.h"
#include "handicap/ranking/classifica_regata.h"
#include "platform/cp1252.h"
#include "support/harness.h"
#include "support/report_checks.h"

namespace ranking_fixture {

using namespace ondara;
using namespace ondara::testing;
using handicap::Profile;

inline BoatRec boat(const std::string& nation, const std::string& sail, const std::string& yacht,
                    const std::string& skipper, int group, const std::string& rating, BoatCut cut = BoatCut::Cut6) {
    BoatRec b = makeBoat(nation, sail, yacht, rating, cut);
    b.skipperName = padText(skipper, boatLayout(cut).skipperWidth);
    b.group = static_cast<std::int16_t>(group);
    return b;
}

inline void finish(BoatRec& b, int race, int h, int m, int s, const std::string& note = "   ", int place = 0) {
    b.finishHour[race] = static_cast<std::int16_t>(h);
    b.finishMinute[race] = static_cast<std::int16_t>(m);
    b.finishSecond[race] = static_cast<std::int16_t>(s);
    b.raceNote[race] = padText(note, 3);
    b.place[race] = static_cast<std::int16_t>(place);
}

// Race 3 of a heat: start 10:30:00, 12.5 miles, coefficient 1, the date
// 15/05/2026, Olympic scoring unless told.
inline EventHeader raceThreeHeader(int system = 1) {
    EventHeader h = makeHeader("COPPA DEL GOLFO", 3);
    h.heatNumber = 1;
    h.scoringSystem = static_cast<std::int16_t>(system);
    h.startHour[3] = 10;
    h.startMinute[3] = 30;
    h.raceMiles[3] = 12.5;
    h.raceDate[3] = padText("15/05/2026", 10);
    h.raceCoefficient[3] = "1   ";
    return h;
}

// The boats as a scan gives them, from record 2.
inline std::vector<ScannedBoat> fleet(const std::vector<BoatRec>& boats) {
    std::vector<ScannedBoat> out;
    int n = 2;
    for (const auto& b : boats) out.push_back({n++, b});
    return out;
}

// Race 3 of raceThreeHeader() for the computations alone.
inline handicap::RaceSetup raceThreeSetup(int system, double coefficient = 1) {
    handicap::RaceSetup s;
    s.race = 3;
    s.system = handicap::scoringSystemOf(static_cast<std::int16_t>(system));
    s.coefficient = coefficient;
    s.start = 10 * 3600 + 30 * 60;
    return s;
}

// A line of texts placed at 1-based columns.
inline std::string placed(const std::vector<std::pair<int, std::string>>& items) {
    ColumnLine line;
    for (const auto& [col, text] : items) line.at(col, text);
    return line;
}

// The rows of a classification as the file holds them: a finisher's full
// row ends with what stands at column 135 (and beyond), a coded boat's
// short row has the code at 99 and no times.
inline std::string fullRow(int place, const BoatRec& b, const std::string& elapsed, const std::string& corrected,
                           const std::string& points, const std::string& last) {
    return placed({{1, " " + std::to_string(place) + " "},
                   {6, b.nation + " " + b.sailNumber},
                   {21, " " + std::to_string(b.group) + " "},
                   {25, b.yachtName},
                   {57, b.skipperName},
                   {90, elapsed},
                   {106, corrected},
                   {123, points},
                   {135, last}});
}
inline std::string shortRow(int place, const BoatRec& b, const std::string& code, const std::string& points) {
    return placed({{1, " " + std::to_string(place) + " "},
                   {6, b.nation + " " + b.sailNumber},
                   {21, " " + std::to_string(b.group) + " "},
                   {25, b.yachtName},
                   {57, b.skipperName},
                   {99, code},
                   {123, points}});
}

// Lines of a page after its first column block (the second rule of ruleLength "=").
inline std::vector<std::string> rowsAfterColumnBlock(const PrintedPage& page, int ruleLength = 142) {
    std::vector<std::string> rows;
    bool inTable = false;
    int rules = 0;
    for (const PaperLine& l : paperLines(page)) {
        if (!inTable) {
            if (l.text == std::string(static_cast<std::size_t>(ruleLength), '=') && ++rules == 2) inTable = true;
            continue;
        }
        rows.push_back(l.text);
    }
    return rows;
}

// The rows under each column block of a job, across its pages: what the
// report's line counter put on a page, also when the paper itself ran out
// before and a page went on without its headers.
inline std::vector<std::vector<std::string>> rowsByColumnBlock(const PrintJob& job, int ruleLength) {
    const std::string rule(static_cast<std::size_t>(ruleLength), '=');
    std::vector<std::vector<std::string>> blocks;
    int rules = 0;
    for (const PrintedPage& page : job.pages) {
        for (const PaperLine& l : paperLines(page)) {
            if (l.text == rule) {
                if (++rules % 2 == 0) blocks.emplace_back();
                continue;
            }
            if (!blocks.empty() && rules % 2 == 0) blocks.back().push_back(l.text);
        }
    }
    return blocks;
}

struct RaceRun {
    explicit RaceRun(const EventHeader& h, const std::vector<BoatRec>& boats, const Profile& p = Profile::timeOnTime())
        : prog(inst, p), profile(p) {
        path = inst.writeArchive(p.defaultArchive, h, boats, p.cut);
        EXPECT_TRUE(prog.start());
    }
    // The chooser as the main window opens it (mode 1 or 2) or as the
    // export chain does (11 or 12).
    void classify(int mode, int race) {
        if (mode == 1 || mode == 2) {
            prog.click("Form1", mode == 1 ? "Label4" : "Label5");
        } else {
            prog.state().RankingMode = mode;
            prog.app().showWindow(QStringLiteral("Form11"));
        }
        prog.setText("Form11", "TXTNUM", QString::number(race));
        prog.click("Form11", "OK111");
    }
    BoatRec boatAt(int n) const { return readBoatAt(path, n, profile.cut); }
    TempInstall inst;
    HandicapProgram prog;
    const Profile& profile;
    std::string path;
};

}  // namespace ranking_fixture
