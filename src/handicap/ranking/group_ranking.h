// The classification of one race group by group (penalties by places):
// each group 0..9 classified as if it were the whole fleet, listed one
// after the other under one title block, into "webclc<r>.txt" or on paper.
// Two schemes: points worked out inside the group (ClassificaRegataGruppi),
// or the general points of the race shown and copied
// (ClassificaRegataGruppiPuntiGenerali). Either way place[r] becomes the
// place inside the group and groupPoints[r] the points shown.
#pragma once

#include <cstdint>
#include <vector>

#include "handicap/ranking/classifica_regata.h"

namespace ondara::handicap {

class HandicapApp;

constexpr int FirstGroup = 0;
constexpr int LastGroup = 9;

enum class GroupScheme { InsideGroup, GeneralPoints };

struct GroupClassification {
    // The groups that have boats, in group order; row.boat indexes the
    // boats given.
    std::vector<std::vector<ClassifiedRow>> groups;
    // Per boat given: whether it is listed (its group is 0..9), and what its
    // race fields hold after the run.
    std::vector<bool> listed;
    std::vector<double> groupPoints;
    std::vector<std::int16_t> places;
};

// The whole computation over the live boats in archive order.
GroupClassification classifyRaceByGroups(const std::vector<ScannedBoat>& boats, const RaceSetup& setup,
                                         GroupScheme scheme);

// The runs for RankingMode 2 (paper) or 12 (web file). An event with
// penalties by percentage hands each to its twin. False when the run was
// refused or failed.
bool classificaRegataGruppi(HandicapApp& app);
bool classificaRegataGruppiPuntiGenerali(HandicapApp& app);
// The race chooser's pick by the event's groupPointsSource.
bool classificaRegataPerGruppi(HandicapApp& app);

}  // namespace ondara::handicap
