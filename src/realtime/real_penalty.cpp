/*
 * Checks one jury decision, builds the complete set of changed records in memory, and only then
 * writes them. Record 1 supplies the number of races run; the boats are read from record 2 on, and
 * each raw text is kept to serve as the "before" side of a change. The checks return early, so a
 * refused input or a failed read leaves the archive unwritten.
 */
#include "realtime/real_penalty.h"

#include <utility>
#include <vector>

#include "archive/real_records.h"
#include "archive/text.h"

namespace ondara::realtime {

namespace {

bool isCodeOrder(const std::string& order) { return orderCode(order) != ResultCode::None; }

}  // namespace

DecisionOutcome recordDecision(RecordFile& archive, const DecisionInput& in) {
    DecisionOutcome out;
    // The outcome is returned as filled so far, so race and recNo set before a late write failure
    // still reach the caller.
    auto fail = [&](DecisionResult why) {
        out.result = why;
        return out;
    };
    auto fileError = [&] {
        out.error = archive.lastError();
        return fail(DecisionResult::FileError);
    };

    std::string raw;
    int racesRun = 0;
    const ReadStatus hs = archive.readRecord(1, raw);
    if (hs == ReadStatus::Error) return fileError();
    // A short read of record 1 leaves racesRun at 0, and the race check below then refuses
    // whatever race is typed.
    if (hs == ReadStatus::Ok) racesRun = RealEventHeader::decode(raw).racesRunBounded();

    const bool placing = in.decision == Decision::Penalty || in.decision == Decision::Redress;
    if (trim(in.sail).empty()) return fail(DecisionResult::NoSail);
    const double position = readNumber(in.position);
    if (placing && position < 1) return fail(DecisionResult::BadPosition);
    const double raceValue = readNumber(in.race);
    // Tested before rounding: with 3 races run, 3.4 is refused although it would round to 3, and a
    // number that passes rounds to a race within 1..racesRun.
    if (raceValue < 1 || raceValue > MaxRealRaces || raceValue > racesRun) return fail(DecisionResult::BadRace);

    // Every record up to the end marker, deleted ones compared too.
    const std::string key = realTypedKey(in.nation, in.sail);
    std::vector<std::pair<int, std::string>> records;
    int found = -1;
    for (int n = 2; n <= MaxRecordNo; ++n) {
        const ReadStatus st = archive.readRecord(n, raw);
        if (st == ReadStatus::Error) return fileError();
        if (st == ReadStatus::Short) break;
        const RealBoatRec b = RealBoatRec::decode(raw);
        if (b.isEndMarker()) break;
        // The index is taken before the record is appended, so it is the place the record is about
        // to get; the first match wins.
        if (found < 0 && b.key() == key) found = static_cast<int>(records.size());
        records.emplace_back(n, raw);
    }
    if (found < 0) return fail(DecisionResult::UnknownBoat);

    const int r = roundToInt16(raceValue);
    out.race = r;
    out.recNo = records[found].first;
    RealBoatRec boat = RealBoatRec::decode(records[found].second);
    // Read before the switch below overwrites the order, since the move-up needs the place being
    // vacated.
    const double oldPosition = orderValue(boat.arrivalOrder[r]);

    // The changed records, in file order, with what they held before.
    struct Change {
        int recNo;
        std::string before, after;
    };
    std::vector<Change> changes;
    switch (in.decision) {
        case Decision::Disqualify: boat.arrivalOrder[r] = codeOrder(ResultCode::Dsq); break;
        case Decision::DisqualifyNoDiscard: boat.arrivalOrder[r] = codeOrder(ResultCode::Dne); break;
        case Decision::Penalty:
        case Decision::Redress:
            boat.arrivalOrder[r] = positionOrder(position);
            boat.penaltyFlag[r] = in.decision == Decision::Penalty ? "P" : "R";
            break;
    }
    // The boat's own record leads the list, so it is written first and put back last.
    changes.push_back({out.recNo, records[found].second, boat.encode()});

    // A boat without a position left no gap: nobody moves.
    if (!placing && oldPosition >= 1) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (static_cast<int>(i) == found) continue;
            RealBoatRec b = RealBoatRec::decode(records[i].second);
            const std::string& order = b.arrivalOrder[r];
            if (isCodeOrder(order)) continue;
            // Blanks count as 0 and so fall below oldPosition. If place 3 is vacated, 5 becomes 4
            // and 2 stays.
            const double v = orderValue(order);
            // No boat is moved below the first position.
            if (v < oldPosition || v - 1 < 1) continue;
            b.arrivalOrder[r] = positionOrder(v - 1);
            changes.push_back({records[i].first, records[i].second, b.encode()});
            ++out.movedUp;
        }
    }

    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (archive.write(changes[i].recNo, changes[i].after)) continue;
        // Fetched before the put-back writes go through the same archive object.
        out.error = archive.lastError();
        // Put back what was already rewritten, last first.
        for (std::size_t j = i; j-- > 0;) archive.write(changes[j].recNo, changes[j].before);
        out.movedUp = 0;
        return fail(DecisionResult::FileError);
    }
    out.result = DecisionResult::Stored;
    return out;
}

}  // namespace ondara::realtime
