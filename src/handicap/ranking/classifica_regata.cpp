/*
 * Computes the general classification of one race and sets up its report. classificaRegata() hands
 * runRanking() two callbacks: one classifies the boats and returns the records to write, the other
 * prints from the boats and result that the first one left in shared locals. The computation
 * itself is classifyRace(): it scans the boats into a work list, sorts by time, values the
 * positions, then scans and sorts again by place for printing. It touches neither application
 * state nor files, so the group classification can run it on a part of the fleet.
 */
#include "handicap/ranking/classifica_regata.h"

#include <algorithm>
#include <memory>

#include "archive/text.h"
#include "handicap/handicap_app.h"
#include "handicap/ranking/percent_ranking.h"
#include "handicap/ranking/ranking_run.h"
#include "ui_common/report_header.h"

namespace ondara::handicap {

namespace {
// The group run with general points passes the same width as a literal 142, so a change here does
// not reach it.
constexpr int kRuleLength = 142;
}  // namespace

// The race indexes the header's arrays unchecked, so the caller must have limited it to 1..12. The
// correction rule comes from the build's profile and not from the event.
RaceSetup RaceSetup::from(const EventHeader& h, int race, CorrectionRule rule) {
    RaceSetup s;
    s.race = race;
    s.rule = rule;
    s.system = scoringSystemOf(h.scoringSystem);
    s.coefficient = readNumber(h.raceCoefficient[race]);
    s.miles = h.raceMiles[race];
    s.start = raceStart(h, race);
    return s;
}

// Entry i describes boat i until the caller sorts the list; e.boat keeps that index so results can
// be carried back afterwards. storedPlaces is indexed without a check and must be as long as
// boats.
std::vector<WorkEntry> scanEntries(const std::vector<ScannedBoat>& boats, const RaceSetup& s,
                                   const std::vector<std::int16_t>& storedPlaces, CodeCounts& counts) {
    std::vector<WorkEntry> list;
    list.reserve(boats.size());
    // classifyRace() scans twice into the same counts; without the reset two coded boats would be
    // counted as four.
    counts = {};
    for (std::size_t i = 0; i < boats.size(); ++i) {
        const BoatRec& b = boats[i].rec;
        WorkEntry e;
        e.recNumber = static_cast<std::int16_t>(boats[i].recNo);
        e.boatKey = b.key();
        e.storedPlace = storedPlaces[i];
        e.elapsed = elapsedTime(b, s.race, s.start);
        e.sortKey = correctedTime(s.rule, e.elapsed, readNumber(b.rating), s.miles);
        e.code = classifiedCode(b, s.race);
        e.boat = static_cast<int>(i);
        // A coded boat sorts by the status time of its code, which replaces the corrected time
        // computed above.
        if (e.code != ResultCode::None) {
            counts.add(e.code);
            e.sortKey = statusTime(e.code);
        }
        list.push_back(std::move(e));
    }
    return list;
}

// Places are positions, so a tie leaves a gap: finishers with keys 100, 100, 120 get places 1, 1,
// 3, and the second takes the first one's points without a call of pointsOf. Results follow the
// order of the list, not that of the boats.
std::vector<PassResult> placePass(const std::vector<WorkEntry>& list,
                                  const std::function<double(const WorkEntry&, int)>& pointsOf) {
    std::vector<PassResult> out(list.size());
    // Two memories are kept: the entry directly before, for equal times, and the last coded boat,
    // which is remembered even if a finisher stands between.
    bool havePrev = false, havePrevCoded = false;
    std::int32_t prevKey = 0;
    double prevPoints = 0, prevCodedPoints = 0;
    std::int16_t prevPlace = 0, prevCodedPlace = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const WorkEntry& e = list[i];
        const int p = static_cast<int>(i) + 1;
        double points;
        std::int16_t place = static_cast<std::int16_t>(p);
        if (e.code != ResultCode::None) {
            points = pointsOf(e, p);
            // Coded boats tie by points, not by key: two with equal points at positions 4 and 5
            // both get place 4, even if their codes differ.
            if (havePrevCoded && points == prevCodedPoints) place = prevCodedPlace;
            havePrevCoded = true;
            prevCodedPoints = points;
            prevCodedPlace = place;
        } else if (havePrev && e.sortKey == prevKey) {
            points = prevPoints;
            place = prevPlace;
        } else {
            points = pointsOf(e, p);
        }
        out[i] = {points, place};
        havePrev = true;
        prevKey = e.sortKey;
        prevPoints = points;
        prevPlace = place;
    }
    return out;
}

// A table value of 10 with coefficient 1.5 gives 15 points. A coded boat is valued by its code and
// the counts, not by its position; n includes the coded boats.
std::vector<PassResult> pointsPass(const std::vector<WorkEntry>& list, const RaceSetup& s, const CodeCounts& counts) {
    const int n = static_cast<int>(list.size());
    return placePass(list, [&](const WorkEntry& e, int p) {
        return s.coefficient * (e.code != ResultCode::None ? codedValue(s.system, e.code, n, counts)
                                                           : positionValue(s.system, p, n));
    });
}

// The places start as those in the records, because a place given by the jury has to survive the
// pass by time.
RaceClassification classifyRace(const std::vector<ScannedBoat>& boats, const RaceSetup& s) {
    const int r = s.race;
    const int n = static_cast<int>(boats.size());
    RaceClassification out;
    out.points.resize(boats.size());
    out.places.resize(boats.size());
    for (std::size_t i = 0; i < boats.size(); ++i) {
        out.points[i] = boats[i].rec.generalPoints[r];
        out.places[i] = boats[i].rec.place[r];
    }

    // Points pass over the order by corrected time.
    std::vector<WorkEntry> list = scanEntries(boats, s, out.places, out.counts);
    exchangeSort(list, [](const WorkEntry& e) { return e.sortKey; });
    const std::vector<PassResult> pass = pointsPass(list, s, out.counts);
    for (std::size_t p = 0; p < list.size(); ++p) {
        const WorkEntry& e = list[p];
        out.points[e.boat] = pass[p].points;
        // A finisher placed by the jury keeps the stored place, while a coded boat takes the
        // computed one whatever its note says. The others do not move up or down: if the boat
        // third by time was given place 5, the fourth stays 4 and the fifth shares place 5.
        if (e.code != ResultCode::None || !placeGivenByJury(boats[e.boat].rec.raceNote[r]))
            out.places[e.boat] = pass[p].place;
    }

    // Print order: the archive order sorted again by the places now stored.
    list = scanEntries(boats, s, out.places, out.counts);
    // This scan was given out.places, so storedPlace is now the place after the run.
    exchangeSort(list, [](const WorkEntry& e) { return e.storedPlace; });
    for (const WorkEntry& e : list) {
        const BoatRec& b = boats[e.boat].rec;
        ClassifiedRow row;
        row.boat = e.boat;
        row.recNumber = e.recNumber;
        row.place = e.storedPlace;
        row.elapsed = e.elapsed;
        row.sortKey = e.sortKey;
        if (e.code == ResultCode::None && placeGivenByJury(b.raceNote[r])) {
            // Points of the place given by the jury; a place below 1 scores as 1.
            const int k = std::max<int>(e.storedPlace, 1);
            // Replaces the points the first pass gave for the position by time; it must come
            // before row.points copies them.
            out.points[e.boat] = s.coefficient * positionValue(s.system, k, n);
        }
        row.points = out.points[e.boat];
        row.shortRow = e.code != ResultCode::None;
        row.note = row.shortRow ? std::string(resultCodeText(e.code)) : b.raceNote[r];
        out.rows.push_back(std::move(row));
    }
    return out;
}

// The callbacks capture locals of this function by reference, so they are valid only until it
// returns.
bool classificaRegata(HandicapApp& app) {
    HandicapState& st = app.state();
    const int r = st.RankingRace;
    // The chooser checks the race; the race arrays hold 1..12 only.
    if (r < 1 || r > MaxRaces) return false;
    if (st.HeaderBuffer.penaltyByPercentage()) return classificaRegataPercentuale(app);

    // A copy, so classifying and printing use the same header even if the state's buffer changes
    // meanwhile.
    const EventHeader h = st.HeaderBuffer;
    const RaceRankingProfile& texts = app.profile().raceRanking;
    std::vector<ScannedBoat> boats;
    RaceClassification result;
    RankingRun run = rankingRunFor(st, false, ui::ReportKind::RaceGeneral);
    run.classify = [&](const std::vector<ScannedBoat>& live) {
        // Kept for the report, because row.boat is an index into this very list.
        boats = live;
        result = classifyRace(live, RaceSetup::from(h, r, texts.rule));
        // One write per boat, with only the race's points and place changed.
        std::vector<ScannedBoat> writes = live;
        for (std::size_t i = 0; i < writes.size(); ++i) {
            writes[i].rec.generalPoints[r] = result.points[i];
            writes[i].rec.place[r] = result.places[i];
        }
        return writes;
    };
    run.write = [&](ui::ReportPage& page) {
        page.setColumnBlock(kRuleLength, rankingColumns("Pen.Rip."));
        ui::reportHeader(page, h, r, texts.paperTitle, texts.fileTitle);
        writeRows(page, boats, result.rows, RowStyle{r});
    };
    return runRanking(app, run);
}

}  // namespace ondara::handicap
