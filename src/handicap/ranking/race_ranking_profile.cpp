#include "handicap/ranking/race_ranking_profile.h"

#include "handicap/profile.h"

namespace ondara::handicap {

RaceRankingProfile RaceRankingProfile::forBuild(Build build) {
    RaceRankingProfile p;
    if (build == Build::TimeOnDistance) {
        p.rule = CorrectionRule::TimeOnDistance;
        p.paperTitle = "CLASSIFICA  I R C  TIME/DISTANCE";
        p.fileTitle = "CLASSIFICA  I R C   TIME/DISTANCE";
        p.label1 = QStringLiteral(" DI  QUALE  REGATA  VUOI  LA    CLASSIFICA ?");
        p.raceBoxLength = 3;
        p.help = "GUIDAD11.TXT";
    } else {
        p.rule = CorrectionRule::TimeOnTime;
        p.paperTitle = "CLASSIFICA  I R C  TIME/TIME";
        p.fileTitle = "CLASSIFICA  I R C   TIME/TIME";
        p.label1 = QStringLiteral("DI  QUALE  REGATA  VUOI  LA  CLASSIFICA ?");
        p.raceBoxLength = 2;
        p.help = "GUIDA11.TXT";
    }
    return p;
}

}  // namespace ondara::handicap
