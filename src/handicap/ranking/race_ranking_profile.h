// What the race classification and its race chooser do differently in the
// two builds: the handicap rule of the corrected time, the report titles and
// the chooser's texts.
#pragma once

#include <QString>
#include <string>

#include "ui_common/report_page.h"

namespace ondara::handicap {

enum class Build;

// How a boat's rating corrects its elapsed time: TimeOnTime elapsed x time
// correction factor, TimeOnDistance elapsed + (426 - seconds per mile) x
// miles. The report pages use the same rule for their lines per page.
using CorrectionRule = ui::RatingRule;

struct RaceRankingProfile {
    CorrectionRule rule = CorrectionRule::TimeOnTime;
    std::string paperTitle;  // "CLASSIFICA  I R C  TIME/TIME"
    std::string fileTitle;   // the same with three blanks before TIME
    // Race chooser Form11.
    QString label1;
    int raceBoxLength = 2;
    std::string help;  // "GUIDA11.TXT"

    static RaceRankingProfile forBuild(Build build);
};

}  // namespace ondara::handicap
