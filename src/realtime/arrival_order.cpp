/*
 * Enters the results of one race into the archive, boat by boat. load must run first: it clears
 * the list, reads the boats and finds the next free place. Each store then checks the entry,
 * writes the boat's record and, once that has succeeded, adds a row to the list. entered_ holds
 * the boats that already have a result and so refuses duplicates. In a new race the first arrival
 * also triggers a pass that marks the boats not yet entered as DNC.
 */
#include "realtime/arrival_order.h"

#include <algorithm>
#include <cmath>

#include "archive/text.h"

namespace ondara::realtime {

void ArrivalList::clear() {
    for (auto& k : keys) k = std::string(9, ' ');
    for (auto& c : codes) c = std::string(3, ' ');
}

bool ArrivalList::rowUsed(int row) const {
    // Rows count from 1; the range is tested first so that keys is not indexed outside it. Nine
    // blanks mark a free row, as clear() leaves it.
    return row >= 1 && row <= ArrivalRows && keys[row] != std::string(9, ' ');
}

RealArrivalSession::RealArrivalSession(RecordFile& archive, ArrivalList& list, ArrivalSetup setup)
    : archive_(archive), list_(list), setup_(std::move(setup)) {}

bool RealArrivalSession::fail(const std::string& reason) {
    // Returns false so that callers can record the reason and leave in one statement.
    error_ = reason;
    return false;
}

bool RealArrivalSession::readTable() {
    boats_.clear();
    const int r = setup_.race;
    std::vector<std::string> entered;
    long long highest = 0;
    std::string raw;
    // Boats start at record 2, as record 1 is the event header; a short read or the end marker
    // closes the table.
    for (int n = 2; n <= MaxRecordNo; ++n) {
        const ReadStatus st = archive_.readRecord(n, raw);
        if (st == ReadStatus::Error) return fail(archive_.lastError());
        if (st == ReadStatus::Short) break;
        const RealBoatRec b = RealBoatRec::decode(raw);
        if (b.isEndMarker()) break;
        // Deleted records are boats here, under nation and "CANC  ".
        boats_.push_back({b.key(), n});
        if (setup_.newRace) continue;
        const std::string& order = b.arrivalOrder[r];
        // Only boats still without an arrival can be added later: "DNC  "
        // and nothing entered are alike.
        if (orderCode(order) != ResultCode::Dnc && !orderBlank(order)) entered.push_back(b.key());
        const double v = orderValue(order);
        if (std::isfinite(v)) {
            // The clamp keeps the cast to long long within its range, however large the stored
            // number is.
            const double rounded = std::nearbyint(std::clamp(v, -1e15, 1e15));
            highest = std::max(highest, static_cast<long long>(rounded));
        }
    }
    // In a new race entered_ must survive a second read started by store, because it was collected
    // in this session and not from the file. Otherwise both values are replaced only after a
    // complete read.
    if (!setup_.newRace) {
        entered_ = std::move(entered);
        highest_ = highest;
    }
    return true;
}

bool RealArrivalSession::load() {
    error_.clear();
    firstDone_ = false;
    highest_ = 0;
    if (setup_.newRace) entered_.clear();
    list_.clear();
    nextRow_ = 1;
    if (!validRealRace(setup_.race)) return fail("numero di regata fuori dai limiti");
    if (!readTable()) return false;
    // With 12 as the highest stored place the next arrival gets 13.
    nextArrival_ = setup_.newRace ? 1 : highest_ + 1;
    return true;
}

int RealArrivalSession::find(const std::string& key) const {
    for (const Boat& b : boats_)
        if (b.key == key) return b.recNo;
    // 0 can stand for "not found" because no boat has a record number below 2.
    return 0;
}

bool RealArrivalSession::isEntered(const std::string& key) const {
    return std::find(entered_.begin(), entered_.end(), key) != entered_.end();
}

bool RealArrivalSession::newRacePass() {
    const int r = setup_.race;
    // Record 1 as it stands now: other windows may have changed it.
    std::string raw;
    if (!archive_.read(1, raw)) return fail(archive_.lastError().empty() ? "record 1 mancante" : archive_.lastError());
    RealEventHeader h = RealEventHeader::decode(raw);
    // The count only grows: entering race 3 anew after 5 races leaves it at 5.
    if (h.racesRun < r) h.racesRun = static_cast<std::int16_t>(r);
    if (trim(setup_.raceDate) != "") h.raceDate[r] = padText(setup_.raceDate, 8);
    if (!archive_.write(1, h.encode())) return fail(archive_.lastError());

    for (int n = 2; n <= MaxRecordNo; ++n) {
        const ReadStatus st = archive_.readRecord(n, raw);
        if (st == ReadStatus::Error) return fail(archive_.lastError());
        if (st == ReadStatus::Short) break;
        RealBoatRec b = RealBoatRec::decode(raw);
        if (b.isEndMarker()) break;
        // Spares the boat now being stored and those given a code before the first arrival, whose
        // results DNC would overwrite.
        if (isEntered(b.key())) continue;
        b.arrivalOrder[r] = codeOrder(ResultCode::Dnc);
        b.penaltyFlag[r] = " ";
        if (!archive_.write(n, b.encode())) return fail(archive_.lastError());
    }
    return true;
}

ArrivalResult RealArrivalSession::store(const ArrivalEntry& entry) {
    error_.clear();
    const int r = setup_.race;
    if (!validRealRace(r)) return ArrivalResult::BadRace;
    const std::string key = realTypedKey(entry.nation, entry.sail);
    int recNo = find(key);
    if (recNo == 0) return ArrivalResult::UnknownBoat;
    if (isEntered(key)) return ArrivalResult::AlreadyEntered;
    // A code uses a row of the list but no place: if 4 is next and a boat gets a code, the
    // following arrival is still 4.
    const bool arrival = entry.code == ResultCode::None;
    if (arrival && nextArrival_ > MaxArrivalNumber) return ArrivalResult::NumberTooHigh;
    if (nextRow_ > ArrivalRows) return ArrivalResult::NumberTooHigh;

    // The boat may have moved since the table was built (a sort, a boat
    // deleted): its record must still hold the key looked up.
    std::string raw;
    RealBoatRec b;
    // Also loads b, the record that is changed and written below. error_ tells a failed read from
    // a record that holds another boat.
    auto holdsKey = [&](int n) {
        const ReadStatus st = archive_.readRecord(n, raw);
        if (st == ReadStatus::Error) fail(archive_.lastError());
        if (st != ReadStatus::Ok) return false;
        b = RealBoatRec::decode(raw);
        return !b.isEndMarker() && b.key() == key;
    };
    if (!holdsKey(recNo)) {
        if (!error_.empty()) return ArrivalResult::FileError;
        if (!readTable()) return ArrivalResult::FileError;
        recNo = find(key);
        if (recNo == 0 || !holdsKey(recNo)) return error_.empty() ? ArrivalResult::UnknownBoat : ArrivalResult::FileError;
    }

    // Entered before the pass, which must skip this boat; each failure below takes the key out
    // again so that the entry can be repeated.
    entered_.push_back(key);
    if (arrival && setup_.newRace && !firstDone_) {
        // The pass may stop half-way on a file error; run again, it gives
        // the same result.
        if (!newRacePass()) {
            entered_.pop_back();
            return ArrivalResult::FileError;
        }
        firstDone_ = true;
    }

    b.arrivalOrder[r] = arrival ? positionOrder(static_cast<double>(nextArrival_)) : codeOrder(entry.code);
    b.penaltyFlag[r] = " ";
    if (!archive_.write(recNo, b.encode())) {
        entered_.pop_back();
        fail(archive_.lastError());
        return ArrivalResult::FileError;
    }

    // Row and place advance only after the write, so a failed one uses up neither.
    list_.keys[nextRow_] = key;
    list_.codes[nextRow_] = padText(arrival ? digits(nextArrival_) : std::string(resultCodeText(entry.code)), 3);
    ++nextRow_;
    if (arrival) ++nextArrival_;
    return ArrivalResult::Stored;
}

}  // namespace ondara::realtime
