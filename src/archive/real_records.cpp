/*
 * Converts the 300-byte records of the real-time archive to structs and back, and recognises the
 * marker records among the boats. decode keeps the input bytes in raw and fills the fields from
 * fixed offsets; encode lays the fields over a copy of raw, so bytes outside the fields survive a
 * round trip. The byte helpers, the key builder and the deletion marker are those of the handicap
 * records. An offset or width must stay the same in decode and encode.
 */
#include "archive/real_records.h"

#include "archive/text.h"

namespace ondara {

const char* const RealEndMarkerSail = "FINE  ";
const char* const RealEndMarkerNation = "ZZZ";

namespace {
// The boat columns adjoin: 16 orders of 5 bytes fill 52 to 131, 16 points of 8 bytes fill 132 to
// 259, the total 260 to 267 and the flags 268 to 283. The dates lie in the header record, at 71 to
// 198.
constexpr int DateAt = 71, DateWidth = 8;
constexpr int OrderAt = 52, OrderWidth = 5;
constexpr int PointsAt = 132, TotalAt = 260, FlagAt = 268;
}  // namespace

// ---- RealEventHeader -----------------------------------------------------

RealEventHeader::RealEventHeader() {
    clearFields();
    raw = encode();
}

RealEventHeader RealEventHeader::decode(const std::string& in) {
    RealEventHeader h;
    // Fitting comes first because the offsets below assume the full length; a short input reads as
    // zero bytes at its end.
    h.raw = fitRecord(in, RealRecordLength);
    const std::string& raw = h.raw;
    h.eventName = getText(raw, 0, 30);
    h.className = getText(raw, 30, 10);
    h.organizingClub = getText(raw, 40, 25);
    h.heatNumber = getInt16(raw, 65);
    h.scoringSystem = getInt16(raw, 67);
    h.racesRun = getInt16(raw, 69);
    for (int r = 1; r <= MaxRealRaces; ++r) h.raceDate[r] = getText(raw, DateAt + (r - 1) * DateWidth, DateWidth);
    return h;
}

// raw is left as it was, so a caller that wants it to match the new fields has to assign the
// result to it.
std::string RealEventHeader::encode() const {
    std::string out = fitRecord(raw, RealRecordLength);
    setText(out, 0, 30, eventName);
    setText(out, 30, 10, className);
    setText(out, 40, 25, organizingClub);
    setInt16(out, 65, heatNumber);
    setInt16(out, 67, scoringSystem);
    setInt16(out, 69, racesRun);
    for (int r = 1; r <= MaxRealRaces; ++r) setText(out, DateAt + (r - 1) * DateWidth, DateWidth, raceDate[r]);
    return out;
}

void RealEventHeader::clearFields() {
    eventName = padText("", 30);
    className = padText("", 10);
    organizingClub = padText("", 25);
    heatNumber = scoringSystem = racesRun = 0;
    for (auto& d : raceDate) d = padText("", DateWidth);
}

// A stored -3 gives 0 and a stored 40 gives 16, while racesRun keeps its value and is written back
// unchanged.
int RealEventHeader::racesRunBounded() const {
    if (racesRun < 0) return 0;
    if (racesRun > MaxRealRaces) return MaxRealRaces;
    return racesRun;
}

// ---- RealBoatRec ---------------------------------------------------------

RealBoatRec::RealBoatRec() {
    nation = padText("", 3);
    sailNumber = padText("", 6);
    hullName = padText("", 18);
    skipperName = padText("", 20);
    club = padText("", 5);
    // clearRaces starts at race 1, so the unused element 0 gets its blanks here.
    arrivalOrder[0] = padText("", OrderWidth);
    penaltyFlag[0] = " ";
    clearRaces();
    raw = encode();
}

RealBoatRec RealBoatRec::decode(const std::string& in) {
    RealBoatRec b;
    b.raw = fitRecord(in, RealRecordLength);
    const std::string& raw = b.raw;
    b.nation = getText(raw, 0, 3);
    b.sailNumber = getText(raw, 3, 6);
    b.hullName = getText(raw, 9, 18);
    b.skipperName = getText(raw, 27, 20);
    b.club = getText(raw, 47, 5);
    for (int r = 1; r <= MaxRealRaces; ++r) {
        int i = r - 1;
        b.arrivalOrder[r] = getText(raw, OrderAt + i * OrderWidth, OrderWidth);
        b.points[r] = getFloat64(raw, PointsAt + i * 8);
        b.penaltyFlag[r] = getText(raw, FlagAt + i, 1);
    }
    b.totalPoints = getFloat64(raw, TotalAt);
    return b;
}

std::string RealBoatRec::encode() const {
    std::string out = fitRecord(raw, RealRecordLength);
    setText(out, 0, 3, nation);
    setText(out, 3, 6, sailNumber);
    setText(out, 9, 18, hullName);
    setText(out, 27, 20, skipperName);
    setText(out, 47, 5, club);
    for (int r = 1; r <= MaxRealRaces; ++r) {
        int i = r - 1;
        setText(out, OrderAt + i * OrderWidth, OrderWidth, arrivalOrder[r]);
        setFloat64(out, PointsAt + i * 8, points[r]);
        setText(out, FlagAt + i, 1, penaltyFlag[r]);
    }
    setFloat64(out, TotalAt, totalPoints);
    return out;
}

void RealBoatRec::clearRaces() {
    for (int r = 1; r <= MaxRealRaces; ++r) {
        arrivalOrder[r] = padText("", OrderWidth);
        points[r] = 0;
        penaltyFlag[r] = " ";
    }
    totalPoints = 0;
}

std::string RealBoatRec::key() const { return makeBoatKey(nation, sailNumber); }
bool RealBoatRec::isEndMarker() const { return padText(sailNumber, 6) == RealEndMarkerSail; }
bool RealBoatRec::isDeleted() const { return padText(sailNumber, 6) == DeletedMarkerSail; }

// " fine " is trimmed and raised to "FINE" and matches; "CA NC" does not, since blanks inside are
// kept.
bool realSailReadsAsMarker(const std::string& typedSail) {
    std::string s = trim(upperText(typedSail));
    return s == "FINE" || s == "CANC";
}

}  // namespace ondara
