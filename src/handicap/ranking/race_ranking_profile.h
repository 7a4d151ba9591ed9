// What the race classifications, their race chooser and the penalty windows
// do differently in the two builds: the handicap rule of the corrected time,
// the report titles and layouts, the group dispatch and the windows' texts.
#pragma once

#include <QString>
#include <string>

#include "ui_common/report_header.h"
#include "ui_common/report_page.h"

namespace ondara::handicap {

enum class Build;

// How a boat's rating corrects its elapsed time: TimeOnTime elapsed x time
// correction factor, TimeOnDistance elapsed + (426 - seconds per mile) x
// miles. The report pages use the same rule for their lines per page.
using CorrectionRule = ui::RatingRule;

// Where the "%" of the "Penal." column goes after the percentage.
enum class PercentSign {
    Attached,     // "10%"
    AtColumn139,  // "10" at 135, "%" at 139
    AfterBlank,   // "10 %"
};

// One report of the percentage mode.
struct PercentReportLayout {
    std::string paperTitle;
    std::string fileTitle;
    ui::ReportHeaderLayout header;
    int ruleLength = 137;
    int groupRulePaper = 0;  // by groups only
    int groupRuleFile = 0;
    PercentSign sign = PercentSign::Attached;
};

// Penalties by places (Form14) and by percentage (Form24).
struct PenaltyTexts {
    QString caption14;  // "   PENALIZZAZIONE - RIPARAZIONE"
    QString caption24;  // "       PENALIZZAZIONI IN PERCENTUALE"
    int raceBoxLength = 2;
    std::string help;  // "GUIDA14.TXT"
};

struct RaceRankingProfile {
    CorrectionRule rule = CorrectionRule::TimeOnTime;
    std::string paperTitle;  // "CLASSIFICA  I R C  TIME/TIME"
    std::string fileTitle;   // the same with three blanks before TIME
    // Race chooser Form11.
    QString label1;
    int raceBoxLength = 2;
    std::string help;  // "GUIDA11.TXT"

    // By groups: the groupPointsSource value the chooser tests, and
    // whether that value means points inside the group (ondatempo: 2
    // inside, anything else general points; ondadist: 1 general points,
    // anything else inside).
    int groupSourceTested = 2;
    bool testedSourceMeansInside = true;
    bool pointsInsideGroups(int groupPointsSource) const {
        return (groupPointsSource == groupSourceTested) == testedSourceMeansInside;
    }
    int insideGroupsRuleLength = 142;  // the RuleLine of points inside the group

    // Percentage mode: general, points inside the group, general points.
    PercentReportLayout percentGeneral, percentInside, percentGeneralPoints;
    // ondadist makes the web file only once the print font was accepted.
    bool percentWebFileAfterFontCheck = false;

    PenaltyTexts penalties;

    static RaceRankingProfile forBuild(Build build);
};

}  // namespace ondara::handicap
