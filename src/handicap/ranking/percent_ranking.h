// The race classifications of an event with penalties by percentage: the
// penalty has already lengthened the boat's time, so one pass by corrected
// time gives each boat its place and points, printed and stored at once.
// "RIP" and "PEN" are plain finishers, place[r] is never written, and the
// last column shows the percentage stored for the race.
//   General: the whole fleet, points by table into generalPoints[r].
//   InsideGroup: each group 0..9 on its own, points into groupPoints[r].
//   GeneralPoints: the fleet sorted once and listed group by group, the
//   stored general points shown and copied into groupPoints[r].
#pragma once

#include <vector>

#include "handicap/ranking/classifica_regata.h"

namespace ondara::handicap {

class HandicapApp;

enum class PercentScheme { General, InsideGroup, GeneralPoints };

struct PercentClassification {
    // The lists in print order: one for General, one per group with boats
    // otherwise; row.boat indexes the boats given.
    std::vector<std::vector<ClassifiedRow>> lists;
    // Per boat given: whether it is listed, and the points stored for it
    // (generalPoints[r] for General, groupPoints[r] otherwise).
    std::vector<bool> listed;
    std::vector<double> points;
};

PercentClassification classifyPercent(const std::vector<ScannedBoat>& boats, const RaceSetup& setup,
                                      PercentScheme scheme);

// The runs, each called by its twin by places: RankingMode 1/11 for the
// general one, 2/12 for the two by groups.
bool classificaRegataPercentuale(HandicapApp& app);
bool classificaRegataGruppiPercentuale(HandicapApp& app);
bool classificaRegataGruppiPuntiGeneraliPercentuale(HandicapApp& app);

}  // namespace ondara::handicap
