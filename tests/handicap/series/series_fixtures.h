// Archives with stored race points for the standings and the finals.
#pragma once

#include <string>
#include <vector>

#include "archive/text.h"
#include "support/harness.h"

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

}  // namespace ondara::testing
