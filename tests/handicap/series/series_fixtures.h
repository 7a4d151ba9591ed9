// Archives with stored race points for the standings and the finals.
#pragma once

#include <string>
#include <vector>

#include "archive/text.h"
#include "support/harness.h"
#include "support/report_checks.h"

namespace ondara::testing {

// A boat with its stored points of races 1.. (general and group) and notes.
inline BoatRec seriesBoat(const std::string& nation, const std::string& sail, const std::string& name,
                          const std::string& type, int group, const std::vector<double>& general,
                          const std::vector<double>& groupPts = {}, const std::vector<std::string>& notes = {},
                          BoatCut cut = BoatCut::Cut6) {
    BoatRec b = makeBoat(nation, sail, name, "1.000", cut);
    b.boatType = padText(type, 10);
    b.group = static_cast<std::int16_t>(group);
    for (std::size_t i = 0; i < general.size(); ++i) b.generalPoints[i + 1] = general[i];
    for (std::size_t i = 0; i < groupPts.size(); ++i) b.groupPoints[i + 1] = groupPts[i];
    for (std::size_t i = 0; i < notes.size(); ++i) b.raceNote[i + 1] = padText(notes[i], 3);
    b.raw = b.encode(cut);
    return b;
}

// The same boat with the totals a heat's standings stored.
inline BoatRec heatBoat(const std::string& nation, const std::string& sail, const std::string& name,
                        const std::string& type, int group, double generalTotal, double groupTotal,
                        BoatCut cut = BoatCut::Cut6) {
    BoatRec b = makeBoat(nation, sail, name, "1.000", cut);
    b.boatType = padText(type, 10);
    b.group = static_cast<std::int16_t>(group);
    b.generalTotal = generalTotal;
    b.groupTotal = groupTotal;
    b.raw = b.encode(cut);
    return b;
}

inline BoatRec deletedBoat(BoatCut cut = BoatCut::Cut6) {
    BoatRec b = seriesBoat("ITA", "X", "GONE", "", 1, {0.5, 0.5, 0.5}, {}, {}, cut);
    b.sailNumber = DeletedMarkerSail;
    b.generalTotal = 7.25;
    b.raw = b.encode(cut);
    return b;
}

// The column blocks as the reports write them: a rule of `rule` "=", the
// titles, the rule again and an empty line. The standings, and the final of
// two heats with its name column's title.
inline std::vector<std::string> standingsColumnBlock(int rule) {
    return {std::string(rule, '='),
            ColumnLine()
                .at(6, "N.Vel")
                .at(20, "Gr.")
                .at(25, "Nome yact")
                .at(56, "Tipo")
                .at(76, " Punteggi   ottenuti   nelle   varie   prove ")
                .at(161, "Tot. punti "),
            std::string(rule, '='), ""};
}
inline std::vector<std::string> finalColumnBlock(int rule, const std::string& nameTitle) {
    return {std::string(rule, '='),
            ColumnLine()
                .at(6, "N.Vel")
                .at(20, "Gr.")
                .at(25, nameTitle)
                .at(56, "Tipo")
                .at(75, "Tot. 1^ Manche")
                .at(96, "Tot. 2^ Manche")
                .at(120, "Tot. finale"),
            std::string(rule, '='), ""};
}

}  // namespace ondara::testing
