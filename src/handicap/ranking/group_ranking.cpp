/*
 * Classifies one race group by group and sets up the report with one block per group. The boats of
 * a group are copied out and passed to classifyRace() as if they were the whole fleet, then
 * places, points and row indexes are carried back to the full list. groupRun() wraps this in the
 * two callbacks for runRanking(), and the scheme decides whether the group points come from the
 * group's own classification or from the stored general points.
 */
#include "handicap/ranking/group_ranking.h"

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "handicap/ranking/percent_ranking.h"
#include "handicap/ranking/ranking_run.h"
#include "ui_common/report_header.h"

namespace ondara::handicap {

namespace {
constexpr int kGroupRule = 27;
}  // namespace

// The result vectors run parallel to boats. Those in no group keep their stored values and listed
// stays false.
GroupClassification classifyRaceByGroups(const std::vector<ScannedBoat>& boats, const RaceSetup& s,
                                         GroupScheme scheme) {
    const int r = s.race;
    GroupClassification out;
    out.listed.assign(boats.size(), false);
    out.groupPoints.resize(boats.size());
    out.places.resize(boats.size());
    for (std::size_t i = 0; i < boats.size(); ++i) {
        out.groupPoints[i] = boats[i].rec.groupPoints[r];
        out.places[i] = boats[i].rec.place[r];
    }
    for (int g = FirstGroup; g <= LastGroup; ++g) {
        std::vector<std::size_t> index;
        std::vector<ScannedBoat> members;
        for (std::size_t i = 0; i < boats.size(); ++i) {
            if (boats[i].rec.group != g) continue;
            // Maps a member's position to the full list: for members at 2, 5 and 7, member 1 is
            // boat 5.
            index.push_back(i);
            members.push_back(boats[i]);
        }
        // An empty group gets no block in the report.
        if (members.empty()) continue;
        // The group is a fleet of its own: its N, its counts, no tie or
        // coded boat carried over from another group.
        const RaceClassification c = classifyRace(members, s);
        std::vector<ClassifiedRow> rows = c.rows;
        for (std::size_t j = 0; j < members.size(); ++j) {
            const std::size_t i = index[j];
            out.listed[i] = true;
            out.places[i] = c.places[j];
            // The place is the one inside the group under both schemes. With general points, a
            // boat fourth overall and first in its group gets place 1 but the points stored for
            // the fleet, so the general classification must have been run before.
            out.groupPoints[i] = scheme == GroupScheme::InsideGroup ? c.points[j] : boats[i].rec.generalPoints[r];
        }
        for (ClassifiedRow& row : rows) {
            // The index has to be translated first, because the next line uses it to look up the
            // points in the full list.
            row.boat = static_cast<int>(index[row.boat]);
            row.points = out.groupPoints[row.boat];
        }
        out.groups.push_back(std::move(rows));
    }
    return out;
}

namespace {

// The race is checked before anything else because it indexes the race arrays of the header and
// the records.
bool groupRun(HandicapApp& app, GroupScheme scheme) {
    HandicapState& st = app.state();
    const int r = st.RankingRace;
    if (r < 1 || r > MaxRaces) return false;
    if (st.HeaderBuffer.penaltyByPercentage())
        return scheme == GroupScheme::InsideGroup ? classificaRegataGruppiPercentuale(app)
                                                  : classificaRegataGruppiPuntiGeneraliPercentuale(app);

    const EventHeader h = st.HeaderBuffer;
    const RaceRankingProfile& texts = app.profile().raceRanking;
    std::vector<ScannedBoat> boats;
    GroupClassification result;
    RankingRun run = rankingRunFor(st, true, ui::ReportKind::RaceGroups);
    run.classify = [&](const std::vector<ScannedBoat>& live) {
        // The whole list is kept, not just the boats written, since the rows index into it.
        boats = live;
        result = classifyRaceByGroups(live, RaceSetup::from(h, r, texts.rule), scheme);
        // Boats outside the groups are not written at all.
        std::vector<ScannedBoat> writes;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (!result.listed[i]) continue;
            ScannedBoat w = live[i];
            // The general run stores its place in this same field, so the record holds the place
            // of whichever run came last. generalPoints is left as it was.
            w.rec.place[r] = result.places[i];
            w.rec.groupPoints[r] = result.groupPoints[i];
            writes.push_back(std::move(w));
        }
        return writes;
    };
    run.write = [&](ui::ReportPage& page) {
        const int rule = scheme == GroupScheme::InsideGroup ? texts.insideGroupsRuleLength : 142;
        page.setColumnBlock(rule, rankingColumns("Pen.Rip."));
        ui::reportHeader(page, h, r, texts.paperTitle, texts.fileTitle);
        for (const auto& rows : result.groups) {
            writeRows(page, boats, rows, RowStyle{r});
            groupEnd(page, kGroupRule, kGroupRule, false);
        }
    };
    return runRanking(app, run);
}

}  // namespace

bool classificaRegataGruppi(HandicapApp& app) { return groupRun(app, GroupScheme::InsideGroup); }

bool classificaRegataGruppiPuntiGenerali(HandicapApp& app) { return groupRun(app, GroupScheme::GeneralPoints); }

// Entry point of the race chooser for modes 2 and 12. The profile interprets the event's
// groupPointsSource, so the same header value can be judged per build.
bool classificaRegataPerGruppi(HandicapApp& app) {
    if (app.profile().raceRanking.pointsInsideGroups(app.state().HeaderBuffer.groupPointsSource))
        return classificaRegataGruppi(app);
    return classificaRegataGruppiPuntiGenerali(app);
}

}  // namespace ondara::handicap
