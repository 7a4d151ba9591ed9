/*
 * Classifies one race of an event whose penalties are already inside the finish times, and stores
 * the points. A run builds two callbacks for the shared ranking runner: classify computes the
 * lists and returns the records to be written, and write prints those lists. The callbacks share
 * the boats and the result through locals of percentRun, so classify must have run before write.
 * The computation itself touches no file and can be called alone with a list of boats and a race
 * setup.
 */
#include "handicap/ranking/percent_ranking.h"

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "handicap/ranking/group_ranking.h"
#include "handicap/ranking/ranking_run.h"
#include "ui_common/report_header.h"

namespace ondara::handicap {

namespace {

// Place and points are parameters because they come from the pass over the sorted list; the entry
// holds only what was known before sorting. The code is the one the boat was classified by, which
// need not be written in its note.
ClassifiedRow rowOf(const WorkEntry& e, std::int16_t place, double points) {
    ClassifiedRow row;
    row.boat = e.boat;
    row.recNumber = e.recNumber;
    row.place = place;
    row.points = points;
    row.elapsed = e.elapsed;
    row.sortKey = e.sortKey;
    row.shortRow = e.code != ResultCode::None;
    row.note = resultCodeText(e.code);
    return row;
}

// One list by the table: the pass over the entries sorted by time.
std::vector<ClassifiedRow> tableList(const std::vector<ScannedBoat>& boats, const std::vector<std::size_t>& index,
                                     const RaceSetup& s, PercentClassification& out) {
    // The members are copied into a list of their own, so that the code counts and the number of
    // boats behind the points are those of this list and not of the whole fleet.
    std::vector<ScannedBoat> members;
    for (std::size_t i : index) members.push_back(boats[i]);
    CodeCounts counts;
    std::vector<WorkEntry> list = scanEntries(members, s, std::vector<std::int16_t>(members.size()), counts);
    // The pass takes positions from the order of the list, so sorting must come first. Finishers'
    // keys end at 7777776 and coded boats start at 7777777, which puts the coded boats last.
    exchangeSort(list, [](const WorkEntry& e) { return e.sortKey; });
    const std::vector<PassResult> pass = pointsPass(list, s, counts);
    std::vector<ClassifiedRow> rows;
    for (std::size_t p = 0; p < list.size(); ++p) {
        WorkEntry e = list[p];
        // Entries number the boats within members; this turns the number into one of the fleet.
        // With index {2, 5, 7}, entry boat 1 becomes boat 5. Without it the flags, points and
        // printed rows would go to the wrong boats.
        e.boat = static_cast<int>(index[e.boat]);
        out.listed[e.boat] = true;
        out.points[e.boat] = pass[p].points;
        rows.push_back(rowOf(e, pass[p].place, pass[p].points));
    }
    return rows;
}

// Keeps archive order. A boat with a group outside 0..9 is never asked for, so it stays unlisted.
std::vector<std::size_t> groupMembers(const std::vector<ScannedBoat>& boats, int g) {
    std::vector<std::size_t> index;
    for (std::size_t i = 0; i < boats.size(); ++i)
        if (boats[i].rec.group == g) index.push_back(i);
    return index;
}

}  // namespace

PercentClassification classifyPercent(const std::vector<ScannedBoat>& boats, const RaceSetup& s,
                                      PercentScheme scheme) {
    const int r = s.race;
    PercentClassification out;
    out.listed.assign(boats.size(), false);
    out.points.resize(boats.size());
    // Starts from the stored points, so a boat that ends up in no list keeps its value in the
    // result.
    for (std::size_t i = 0; i < boats.size(); ++i)
        out.points[i] = scheme == PercentScheme::General ? boats[i].rec.generalPoints[r] : boats[i].rec.groupPoints[r];

    switch (scheme) {
        case PercentScheme::General: {
            std::vector<std::size_t> all(boats.size());
            for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
            out.lists.push_back(tableList(boats, all, s, out));
            break;
        }
        case PercentScheme::InsideGroup:
            for (int g = FirstGroup; g <= LastGroup; ++g) {
                const std::vector<std::size_t> index = groupMembers(boats, g);
                // Empty groups add no list, so a position in lists is not a group number: with
                // boats in groups 2 and 5 alone, they are lists[0] and lists[1].
                if (!index.empty()) out.lists.push_back(tableList(boats, index, s, out));
            }
            break;
        case PercentScheme::GeneralPoints: {
            // The fleet sorted once; each group takes its boats in that order.
            CodeCounts counts;
            // The whole fleet is scanned here, so e.boat is already a fleet index and needs no
            // translation as in tableList.
            std::vector<WorkEntry> list = scanEntries(boats, s, std::vector<std::int16_t>(boats.size()), counts);
            exchangeSort(list, [](const WorkEntry& e) { return e.sortKey; });
            for (int g = FirstGroup; g <= LastGroup; ++g) {
                std::vector<WorkEntry> group;
                for (const WorkEntry& e : list)
                    if (boats[e.boat].rec.group == g) group.push_back(e);
                if (group.empty()) continue;
                // Points as stored, no table; a tie takes the previous boat's.
                const std::vector<PassResult> pass = placePass(
                    group, [&](const WorkEntry& e, int) { return boats[e.boat].rec.generalPoints[r]; });
                std::vector<ClassifiedRow> rows;
                for (std::size_t q = 0; q < group.size(); ++q) {
                    out.listed[group[q].boat] = true;
                    out.points[group[q].boat] = pass[q].points;
                    rows.push_back(rowOf(group[q], pass[q].place, pass[q].points));
                }
                out.lists.push_back(std::move(rows));
            }
            break;
        }
    }
    return out;
}

namespace {

bool percentRun(HandicapApp& app, PercentScheme scheme) {
    HandicapState& st = app.state();
    const int r = st.RankingRace;
    // The race number indexes the record arrays below, so anything outside 1..MaxRaces is refused
    // before work starts.
    if (r < 1 || r > MaxRaces) return false;
    // A copy, so that classification and printing use the same header even if the shared buffer
    // changes during the run.
    const EventHeader h = st.HeaderBuffer;
    const RaceRankingProfile& texts = app.profile().raceRanking;
    const PercentReportLayout& layout = scheme == PercentScheme::General       ? texts.percentGeneral
                                        : scheme == PercentScheme::InsideGroup ? texts.percentInside
                                                                               : texts.percentGeneralPoints;
    const bool general = scheme == PercentScheme::General;
    std::vector<ScannedBoat> boats;
    PercentClassification result;
    RankingRun run = rankingRunFor(st, !general,
                                   general                                 ? ui::ReportKind::PercentGeneral
                                   : scheme == PercentScheme::InsideGroup ? ui::ReportKind::PercentGroupsInside
                                                                          : ui::ReportKind::PercentGroupsGeneral);
    run.webFileAfterFontCheck = texts.percentWebFileAfterFontCheck;
    run.classify = [&](const std::vector<ScannedBoat>& live) {
        // Kept for the print callback, whose rows refer to boats by their index in exactly this
        // list.
        boats = live;
        result = classifyPercent(live, RaceSetup::from(h, r, texts.rule), scheme);
        // Only the points field of the race changes; place[r] stays.
        std::vector<ScannedBoat> writes;
        for (std::size_t i = 0; i < live.size(); ++i) {
            // Unlisted boats are left out of the writes, so their records are not touched.
            if (!result.listed[i]) continue;
            // The whole record is copied and one field replaced, which carries the boat's other
            // data through the write unchanged.
            ScannedBoat w = live[i];
            (general ? w.rec.generalPoints : w.rec.groupPoints)[r] = result.points[i];
            writes.push_back(std::move(w));
        }
        return writes;
    };
    run.write = [&](ui::ReportPage& page) {
        page.setColumnBlock(layout.ruleLength, rankingColumns("Penal."));
        ui::reportHeader(page, h, r, layout.paperTitle, layout.fileTitle, layout.header);
        const RowStyle style{r, true, layout.sign};
        for (const auto& rows : result.lists) {
            writeRows(page, boats, rows, style);
            // Closes each group, the last one included; the general list has no such ending.
            if (!general) groupEnd(page, layout.groupRulePaper, layout.groupRuleFile, true);
        }
    };
    return runRanking(app, run);
}

}  // namespace

bool classificaRegataPercentuale(HandicapApp& app) { return percentRun(app, PercentScheme::General); }

bool classificaRegataGruppiPercentuale(HandicapApp& app) { return percentRun(app, PercentScheme::InsideGroup); }

bool classificaRegataGruppiPuntiGeneraliPercentuale(HandicapApp& app) {
    return percentRun(app, PercentScheme::GeneralPoints);
}

}  // namespace ondara::handicap
