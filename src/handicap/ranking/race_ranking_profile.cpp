/*
 * Builds the table of settings that makes the race classifications and penalty windows behave as
 * one build or the other. forBuild starts from the defaults of the structs and overwrites what the
 * build needs, so a field not set here keeps its default. The percentage layouts are filled by one
 * helper per build. The finished profile is returned by value, and the ranking runs and windows
 * read their titles, columns and switches from it.
 */
#include "handicap/ranking/race_ranking_profile.h"

#include "handicap/profile.h"

namespace ondara::handicap {

namespace {

using FileDate = ui::ReportHeaderLayout::FileDate;

// The three layouts are set one by one because they share few columns. The group rules of the
// general layout stay 0, as its run prints no group endings.
void percentTimeOnTime(RaceRankingProfile& p) {
    PercentReportLayout& g = p.percentGeneral;
    g.paperTitle = "CLASSIFICA  I R C  TIME/TIME";
    g.fileTitle = "CLASSIFICA  I R C   TIME/TIME";
    g.header.paperMilesColumn = 116;
    g.header.tableStep = -1;
    g.header.fileRunStamp = false;
    g.ruleLength = 137;
    g.sign = PercentSign::Attached;

    PercentReportLayout& in = p.percentInside;
    // The blanks before TIME are the reverse of the general report: three on paper and two in the
    // file here, two and three there. The titles are separate texts, so changing one does not
    // change the other.
    in.paperTitle = "CLASSIFICA  I R C   TIME/TIME";
    in.fileTitle = "CLASSIFICA  I R C  TIME/TIME";
    in.header.paperTitleColumn = 15;
    in.header.paperMilesColumn = 116;
    in.header.fileTitleColumn = 25;
    in.header.fileRaceColumn = 25;
    in.header.fileDateColumn = 40;
    in.header.fileDatePrefix = "Del  ";
    in.header.fileMilesColumn = 105;
    in.header.fileRunStamp = false;
    in.ruleLength = 139;
    in.groupRulePaper = 32;
    in.groupRuleFile = 37;
    // The sign has a fixed column equal to this layout's rule length of 139, so the two values
    // belong together.
    in.sign = PercentSign::AtColumn139;

    PercentReportLayout& gp = p.percentGeneralPoints;
    gp.paperTitle = "CLASSIFICA IRC TIME/TIME";
    gp.fileTitle = "CLASSIFICA IRC TIME/TIME";
    gp.header.paperTitleColumn = 18;
    gp.header.paperRaceColumn = 26;
    gp.header.paperDateColumn = 57;
    gp.header.paperMilesColumn = 116;
    gp.header.eventStep = -2;
    gp.header.fileTitleColumn = 26;
    gp.header.fileRaceColumn = 26;
    gp.header.fileDate = FileDate::Joined;
    gp.header.fileMilesColumn = 100;
    gp.header.fileRunStamp = false;
    gp.ruleLength = 137;
    gp.groupRulePaper = 22;
    gp.groupRuleFile = 27;
    gp.sign = PercentSign::AfterBlank;
}

void percentTimeOnDistance(RaceRankingProfile& p) {
    ui::ReportHeaderLayout h;
    h.paperTitleColumn = 17;
    h.paperRaceColumn = 26;
    h.paperDateColumn = 57;
    h.paperHeatColumn = 66;
    h.paperMilesColumn = 116;
    h.tableStep = -1;
    h.fileTitleColumn = 17;
    h.fileTitleRule = 28;
    h.fileRaceColumn = 24;
    h.fileDate = FileDate::OwnLine;
    h.fileDateColumn = 26;
    h.fileHeatColumn = 40;
    h.fileMilesColumn = 60;
    h.fileStartColumn = 60;
    // The loop replaces each header whole, so the settings of single reports have to come after
    // it. Moved before it, the 56 of paperDateColumn would be lost to the common 57.
    for (PercentReportLayout* r : {&p.percentGeneral, &p.percentInside, &p.percentGeneralPoints}) {
        r->paperTitle = r->fileTitle = "CLASSIFICA IRC TIME/DISTANCE";
        r->header = h;
        r->ruleLength = 141;
        r->sign = PercentSign::AfterBlank;
    }
    p.percentInside.header.paperDateColumn = 56;
    p.percentInside.groupRulePaper = 36;
    p.percentInside.groupRuleFile = 38;
    p.percentGeneralPoints.groupRulePaper = 22;
    p.percentGeneralPoints.groupRuleFile = 26;
}

}  // namespace

RaceRankingProfile RaceRankingProfile::forBuild(Build build) {
    RaceRankingProfile p;
    // Any build other than TimeOnDistance takes the second branch.
    if (build == Build::TimeOnDistance) {
        p.rule = CorrectionRule::TimeOnDistance;
        p.paperTitle = "CLASSIFICA  I R C  TIME/DISTANCE";
        p.fileTitle = "CLASSIFICA  I R C   TIME/DISTANCE";
        p.label1 = QStringLiteral(" DI  QUALE  REGATA  VUOI  LA    CLASSIFICA ?");
        p.raceBoxLength = 3;
        p.help = "GUIDAD11.TXT";
        // These two values work as a pair in pointsInsideGroups. Source 1 gives (true == false),
        // so general points; source 0 gives (false == false), so points inside the group. With the
        // defaults 2 and true, source 0 gives general points instead.
        p.groupSourceTested = 1;
        p.testedSourceMeansInside = false;
        p.insideGroupsRuleLength = 156;
        percentTimeOnDistance(p);
        p.percentWebFileAfterFontCheck = true;
        p.penalties.caption14 = QStringLiteral("    PENALIZZAZIONE - RIPARAZIONE");
        p.penalties.caption24 = QStringLiteral("        PENALIZZAZIONE IN PERCENTUALE");
        p.penalties.raceBoxLength = 3;
        p.penalties.help = "GUIDAD14.TXT";
    } else {
        // This branch leaves the group source test, the rule length of 142 and the web file switch
        // at their defaults, so changing a default in the struct changes this build.
        p.rule = CorrectionRule::TimeOnTime;
        p.paperTitle = "CLASSIFICA  I R C  TIME/TIME";
        p.fileTitle = "CLASSIFICA  I R C   TIME/TIME";
        p.label1 = QStringLiteral("DI  QUALE  REGATA  VUOI  LA  CLASSIFICA ?");
        p.raceBoxLength = 2;
        p.help = "GUIDA11.TXT";
        percentTimeOnTime(p);
        p.penalties.caption14 = QStringLiteral("   PENALIZZAZIONE - RIPARAZIONE");
        p.penalties.caption24 = QStringLiteral("       PENALIZZAZIONI IN PERCENTUALE");
        p.penalties.raceBoxLength = 2;
        p.penalties.help = "GUIDA14.TXT";
    }
    return p;
}

}  // namespace ondara::handicap
