#include "handicap/arrivals/arrival_entry.h"

#include "archive/text.h"

namespace ondara::handicap {

bool timeAccepted(double h, double m, double s) {
    if (h < 0 || m < 0 || s < 0) return false;
    if (h + m + s < 1) return false;
    return h <= 24 && m <= 59 && s <= 59;
}

RaceDataCheck checkRaceData(const RaceDataInput& in, bool milesAtLeastOne, int racesRunNow, RaceRow& row) {
    const double n = readNumber(in.raceNo);
    if (n < 1) return RaceDataCheck::RaceBelowOne;
    if (n > MaxRaces) return RaceDataCheck::RaceAboveTwelve;
    const double h = readNumber(in.hour), m = readNumber(in.minute), s = readNumber(in.second);
    if (!timeAccepted(h, m, s)) return RaceDataCheck::BadStartTime;
    const double miles = readNumber(in.miles);
    if (milesAtLeastOne && miles < 1) return RaceDataCheck::BadMiles;

    RaceRow r;
    r.raceNo = roundToInt16(n);
    r.startHour = roundToInt16(h);
    r.startMinute = roundToInt16(m);
    r.startSecond = roundToInt16(s);
    r.raceDate = in.date.substr(0, 10);
    r.raceMiles = miles;
    r.raceCoefficient = readNumber(in.coefficient) <= 0 ? std::string("1") : in.coefficient.substr(0, 4);
    r.racesRun = r.raceNo >= racesRunNow ? r.raceNo : racesRunNow;
    row = r;
    return RaceDataCheck::Ok;
}

void applyRaceRow(EventHeader& h, const RaceRow& row) {
    if (!validRace(row.raceNo)) return;
    const int r = row.raceNo;
    h.startHour[r] = row.startHour;
    h.startMinute[r] = row.startMinute;
    h.startSecond[r] = row.startSecond;
    h.raceDate[r] = row.raceDate;
    h.raceMiles[r] = row.raceMiles;
    h.raceCoefficient[r] = row.raceCoefficient;
    // The races run as they stand now, not as they stood when the row was
    // typed.
    if (r >= h.racesRun) h.racesRun = static_cast<std::int16_t>(r);
}

std::string typedKey(const std::string& nation, const std::string& sail) { return makeBoatKey(nation, sail); }

// ---- ArrivalKeyTable ---------------------------------------------------------

void ArrivalKeyTable::build(const BoatScan& scan) {
    for (auto& s : slots_) s.clear();
    for (const ScannedBoat& b : scan.records)
        if (!b.rec.isDeleted()) slots_.at(b.recNo) = b.rec.key();
}

int ArrivalKeyTable::find(const std::string& key) const {
    // The end marker is a copy of a boat and is never looked up.
    for (int n = 2; n <= MaxRecordNo; ++n)
        if (!slots_[n].empty() && slots_[n] == key) return n;
    return 0;
}

// ---- ArrivalSession ----------------------------------------------------------

ArrivalSession::ArrivalSession(RecordFile& archive, BoatCut cut, int race, int entryMode)
    : archive_(archive), cut_(cut), race_(race), entryMode_(entryMode) {}

void ArrivalSession::loadKeys() { keys_.build(scanBoats(archive_, cut_)); }

bool ArrivalSession::fail() {
    error_ = archive_.lastError();
    return false;
}

bool ArrivalSession::newRacePass() {
    if (newRace_) {
        // Record 1 as it is now: other windows may have changed it since
        // the race data were typed.
        std::string raw;
        if (!archive_.read(1, raw)) return fail();
        EventHeader h = EventHeader::decode(raw);
        applyRaceRow(h, *newRace_);
        if (!archive_.write(1, h.encode())) return fail();
        newRace_.reset();
    }
    // Every record up to the end marker, deleted ones too, starts the race
    // as not arrived; the day is kept.
    BoatScan scan = scanBoats(archive_, cut_);
    for (ScannedBoat& b : scan.records) {
        b.rec.raceNote[race_] = "DNC";
        b.rec.finishHour[race_] = 0;
        b.rec.finishMinute[race_] = 0;
        b.rec.finishSecond[race_] = 0;
        if (!archive_.write(b.recNo, b.rec.encode(cut_))) return fail();
    }
    return true;
}

StoreResult ArrivalSession::store(const ArrivalInput& in) {
    error_.clear();
    if (!validRace(race_)) return StoreResult::BadRace;
    // A pass that failed on the file runs again at the next press.
    if (!started_ && entryMode_ != 1 && !newRacePass()) return StoreResult::FileError;
    started_ = true;

    const std::string key = typedKey(in.nation, in.sail);
    int n = keys_.find(key);
    if (n == 0) return StoreResult::UnknownBoat;

    double h = 0, m = 0, s = 0;
    if (in.code.empty()) {
        h = readNumber(in.hour);
        m = readNumber(in.minute);
        s = readNumber(in.second);
        if (!timeAccepted(h, m, s)) return StoreResult::BadTime;
    }

    // The boat may have moved since the table was built (a sort, another
    // archive): the record must still hold the key that was looked up.
    std::string raw;
    BoatRec rec(cut_);
    auto holdsKey = [&](int recNo) {
        if (!archive_.read(recNo, raw)) return false;
        rec = BoatRec::decode(raw, cut_);
        return !rec.isDeleted() && !rec.isEndMarker() && rec.key() == key;
    };
    if (!holdsKey(n)) {
        loadKeys();
        n = keys_.find(key);
        if (n == 0 || !holdsKey(n)) return StoreResult::UnknownBoat;
    }

    if (!in.code.empty()) {
        rec.raceNote[race_] = in.code;
        rec.finishHour[race_] = 0;
        rec.finishMinute[race_] = 0;
        rec.finishSecond[race_] = 0;
        rec.finishDay[race_] = 0;
    } else {
        rec.raceNote[race_] = "   ";
        rec.finishHour[race_] = roundToInt16(h);
        rec.finishMinute[race_] = roundToInt16(m);
        rec.finishSecond[race_] = roundToInt16(s);
        rec.finishDay[race_] = roundToInt16(readNumber(in.day));
    }
    if (!archive_.write(n, rec.encode(cut_))) {
        fail();
        return StoreResult::FileError;
    }
    return StoreResult::Stored;
}

}  // namespace ondara::handicap
