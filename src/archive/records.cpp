/*
 * Translates the 500-byte records of the handicap archive to structs and back, and supplies the
 * byte helpers and key builder that the other record codecs share. decode fits the input to the
 * record length, keeps it in raw and reads the fields; encode copies raw and writes the fields
 * over it. Boat records exist in two cuts, and boatLayout gives the offsets that differ. A BoatRec
 * does not remember its cut, so the caller must pass encode the one used for decode.
 */
#include "archive/records.h"

#include <cmath>
#include <cstring>

#include "archive/text.h"

namespace ondara {

// The sail markers are 6 characters long, trailing blanks included, because they are compared with
// a sail number padded to 6.
const char* const EndMarkerSail = "FINEFI";
const char* const DeletedMarkerSail = "CANC  ";
const char* const EndKey = "FINEFI   ";

// Cuts 520 bytes to 500 and fills 480 up with 20 zero bytes. The codecs rely on the exact length,
// as the helpers below do not check their offsets.
std::string fitRecord(const std::string& raw, int recordLength) {
    std::string r = raw.substr(0, recordLength);
    r.resize(recordLength, '\0');
    return r;
}

namespace {
std::string fitRaw(const std::string& raw) { return fitRecord(raw, RecordLength); }
}  // namespace

std::string getText(const std::string& raw, std::size_t off, std::size_t width) {
    return raw.substr(off, width);
}

void setText(std::string& raw, std::size_t off, std::size_t width, const std::string& text) {
    // The padded text must be exactly width bytes long; any other length would shift all the bytes
    // behind the field and change the record size.
    raw.replace(off, width, padText(text, width));
}

std::int16_t getInt16(const std::string& raw, std::size_t off) {
    // Through unsigned char a byte above 127 is not sign-extended into the high half. Bytes 2C 01
    // give 300, and FF FF give -1 after the final cast.
    auto b0 = static_cast<unsigned char>(raw[off]);
    auto b1 = static_cast<unsigned char>(raw[off + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b0 | (b1 << 8)));
}

void setInt16(std::string& raw, std::size_t off, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    raw[off] = static_cast<char>(u & 0xFF);
    raw[off + 1] = static_cast<char>(u >> 8);
}

double getFloat64(const std::string& raw, std::size_t off) {
    std::uint64_t u = 0;
    // The last byte is the most significant, so it is shifted in first. The bytes 00 00 00 00 00
    // 00 F0 3F become the bit pattern 3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(raw[off + i]);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

void setFloat64(std::string& raw, std::size_t off, double v) {
    std::uint64_t u;
    // memcpy takes the bit pattern without converting the number, and the shifts fix the byte
    // order whatever the machine uses.
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) raw[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// ---- EventHeader ---------------------------------------------------------

EventHeader::EventHeader() {
    eventName = padText("", 30);
    organizingClub = padText("", 25);
    for (int r = 0; r <= MaxRaces; ++r) {
        raceCoefficient[r] = padText("", 4);
        raceDate[r] = padText("", 10);
    }
    penaltyMode = " ";
    // raw already holds zero bytes from its initializer, so encoding now makes it agree with the
    // blank fields.
    raw = encode();
}

EventHeader EventHeader::decode(const std::string& in) {
    EventHeader h;
    h.raw = fitRaw(in);
    const std::string& raw = h.raw;
    h.eventName = getText(raw, 0, 30);
    h.organizingClub = getText(raw, 30, 25);
    h.heatNumber = getInt16(raw, 55);
    h.scoringSystem = getInt16(raw, 57);
    h.racesRun = getInt16(raw, 59);
    // Each column holds 12 entries and the next begins right behind it: hours at 61, minutes at
    // 85, seconds at 109, miles at 133, coefficients at 229, dates at 277 to 396. Race 12 has its
    // date at 277 + 110 = 387.
    for (int r = 1; r <= MaxRaces; ++r) {
        h.startHour[r] = getInt16(raw, 61 + (r - 1) * 2);
        h.startMinute[r] = getInt16(raw, 85 + (r - 1) * 2);
        h.startSecond[r] = getInt16(raw, 109 + (r - 1) * 2);
        h.raceMiles[r] = getFloat64(raw, 133 + (r - 1) * 8);
        h.raceCoefficient[r] = getText(raw, 229 + (r - 1) * 4, 4);
        h.raceDate[r] = getText(raw, 277 + (r - 1) * 10, 10);
    }
    h.groupPointsSource = getInt16(raw, 397);
    h.penaltyMode = getText(raw, 399, 1);
    return h;
}

std::string EventHeader::encode() const {
    // The fields end at byte 399; bytes 400 to 499 come through from raw alone.
    std::string out = fitRaw(raw);
    setText(out, 0, 30, eventName);
    setText(out, 30, 25, organizingClub);
    setInt16(out, 55, heatNumber);
    setInt16(out, 57, scoringSystem);
    setInt16(out, 59, racesRun);
    for (int r = 1; r <= MaxRaces; ++r) {
        setInt16(out, 61 + (r - 1) * 2, startHour[r]);
        setInt16(out, 85 + (r - 1) * 2, startMinute[r]);
        setInt16(out, 109 + (r - 1) * 2, startSecond[r]);
        setFloat64(out, 133 + (r - 1) * 8, raceMiles[r]);
        setText(out, 229 + (r - 1) * 4, 4, raceCoefficient[r]);
        setText(out, 277 + (r - 1) * 10, 10, raceDate[r]);
    }
    setInt16(out, 397, groupPointsSource);
    setText(out, 399, 1, penaltyMode);
    return out;
}

// Works on the fields and not on raw; the old rows leave the record bytes at the next encode.
// racesRun is not reset.
void EventHeader::clearRaceTable() {
    for (int r = 1; r <= MaxRaces; ++r) {
        startHour[r] = startMinute[r] = startSecond[r] = 0;
        raceMiles[r] = 0;
        raceDate[r] = padText("", 10);
        raceCoefficient[r] = padText("", 4);
    }
}

int EventHeader::racesRunBounded() const {
    if (racesRun < 0) return 0;
    if (racesRun > MaxRaces) return MaxRaces;
    return racesRun;
}

// The mode is stored as a one-character text, so it is read as a number before the comparison.
bool EventHeader::penaltyByPercentage() const { return readNumber(penaltyMode) == 1.0; }

// ---- BoatRec --------------------------------------------------------------

const BoatLayout& boatLayout(BoatCut cut) {
    // Both cuts fill bytes 9 to 69, so everything from 70 on has the same place. Cut6 gives 16 +
    // 16 + 6 + 6 bytes to the four varying texts and Cut5 gives 17 + 17 + 5 + 5, both 44. The
    // values follow the member order of BoatLayout.
    static const BoatLayout six{9, 16, 25, 35, 16, 51, 53, 58, 6, 64, 6};
    static const BoatLayout five{9, 17, 26, 36, 17, 53, 55, 60, 5, 65, 5};
    return cut == BoatCut::Cut6 ? six : five;
}

BoatRec::BoatRec(BoatCut cut) {
    const BoatLayout& L = boatLayout(cut);
    nation = padText("", 3);
    sailNumber = padText("", 6);
    yachtName = padText("", L.yachtWidth);
    boatType = padText("", 10);
    skipperName = padText("", L.skipperWidth);
    club = padText("", 5);
    rating = padText("", L.ratingWidth);
    spareText = padText("", L.spareWidth);
    for (int r = 0; r <= MaxRaces; ++r) raceNote[r] = "   ";
    raw = encode(cut);
}

BoatRec BoatRec::decode(const std::string& in, BoatCut cut) {
    const BoatLayout& L = boatLayout(cut);
    // Built with the same cut so that the blank texts have its widths; the unused element 0 of
    // raceNote keeps the blanks set there.
    BoatRec b(cut);
    b.raw = fitRaw(in);
    const std::string& raw = b.raw;
    b.nation = getText(raw, 0, 3);
    b.sailNumber = getText(raw, 3, 6);
    b.yachtName = getText(raw, L.yachtName, L.yachtWidth);
    b.boatType = getText(raw, L.boatType, 10);
    b.skipperName = getText(raw, L.skipperName, L.skipperWidth);
    b.group = getInt16(raw, L.group);
    b.club = getText(raw, L.club, 5);
    b.rating = getText(raw, L.rating, L.ratingWidth);
    b.spareText = getText(raw, L.spareText, L.spareWidth);
    for (int r = 1; r <= MaxRaces; ++r) {
        int i = r - 1;
        b.finishHour[r] = getInt16(raw, 70 + i * 2);
        b.finishMinute[r] = getInt16(raw, 94 + i * 2);
        b.finishSecond[r] = getInt16(raw, 118 + i * 2);
        b.finishDay[r] = getInt16(raw, 142 + i * 2);
        b.raceNote[r] = getText(raw, 166 + i * 3, 3);
        // The totals sit between the columns: 12 general points fill 202 to 297, their total 298
        // to 305, the group points 306 to 401 and their total 402 to 409.
        b.generalPoints[r] = getFloat64(raw, 202 + i * 8);
        b.groupPoints[r] = getFloat64(raw, 306 + i * 8);
        b.place[r] = getInt16(raw, 410 + i * 2);
        b.penaltyPercent[r] = getInt16(raw, 434 + i * 2);
    }
    b.generalTotal = getFloat64(raw, 298);
    b.groupTotal = getFloat64(raw, 402);
    return b;
}

std::string BoatRec::encode(BoatCut cut) const {
    const BoatLayout& L = boatLayout(cut);
    std::string out = fitRaw(raw);
    setText(out, 0, 3, nation);
    setText(out, 3, 6, sailNumber);
    setText(out, L.yachtName, L.yachtWidth, yachtName);
    setText(out, L.boatType, 10, boatType);
    setText(out, L.skipperName, L.skipperWidth, skipperName);
    setInt16(out, L.group, group);
    setText(out, L.club, 5, club);
    setText(out, L.rating, L.ratingWidth, rating);
    setText(out, L.spareText, L.spareWidth, spareText);
    for (int r = 1; r <= MaxRaces; ++r) {
        int i = r - 1;
        setInt16(out, 70 + i * 2, finishHour[r]);
        setInt16(out, 94 + i * 2, finishMinute[r]);
        setInt16(out, 118 + i * 2, finishSecond[r]);
        setInt16(out, 142 + i * 2, finishDay[r]);
        setText(out, 166 + i * 3, 3, raceNote[r]);
        setFloat64(out, 202 + i * 8, generalPoints[r]);
        setFloat64(out, 306 + i * 8, groupPoints[r]);
        setInt16(out, 410 + i * 2, place[r]);
        setInt16(out, 434 + i * 2, penaltyPercent[r]);
    }
    setFloat64(out, 298, generalTotal);
    setFloat64(out, 402, groupTotal);
    return out;
}

std::string BoatRec::key() const { return makeBoatKey(nation, sailNumber); }
// The sail number alone decides; the nation of a marker record is not looked at.
bool BoatRec::isEndMarker() const { return padText(sailNumber, 6) == EndMarkerSail; }
bool BoatRec::isDeleted() const { return padText(sailNumber, 6) == DeletedMarkerSail; }

std::string makeBoatKey(const std::string& nation, const std::string& sail) {
    // Each part is padded before joining, so a short nation cannot pull the sail number forward:
    // "i" and "123" give "I  123   ", always in the same columns as a stored key.
    return upperText(padText(nation, 3) + padText(sail, 6));
}

// "fine fi" is not taken for the end marker, as blanks inside are ignored for the deletion marker
// alone: "c anc" is reserved.
bool sailReadsAsMarker(const std::string& typedSail) {
    std::string s = trim(upperText(typedSail));
    if (s == "FINEFI") return true;
    // "CANC" with or without blanks inside or around it.
    std::string compact;
    for (char c : s)
        if (c != ' ') compact += c;
    return compact == "CANC";
}

}  // namespace ondara
