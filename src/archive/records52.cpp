/*
 * Converts four further record kinds, an event header and a boat for each of the handicap and
 * real-time archives, in layouts with shorter race tables than those of records.h and
 * real_records.h. The byte helpers come from records.h. As there, decode keeps the fitted input in
 * raw and encode writes the fields over a copy of it, so bytes that no field covers are carried
 * along. The offsets are written out in both directions and must be changed in pairs.
 */
#include "archive/records52.h"

#include "archive/records.h"
#include "archive/text.h"

namespace ondara {

// ---- EventHeader52 --------------------------------------------------------

EventHeader52::EventHeader52() {
    eventName = padText("", 30);
    organizingClub = padText("", 25);
    // Blanks go into element 0 as well, though decode and encode start at race 1.
    for (int r = 0; r <= MaxRaces52; ++r) {
        raceCoefficient[r] = padText("", 4);
        raceDate[r] = padText("", 8);
    }
    penaltyMode = " ";
    raw = encode();
}

EventHeader52 EventHeader52::decode(const std::string& in) {
    EventHeader52 h;
    // The length must be fitted before the reads: getText throws when its offset lies past the
    // end, and getInt16 and getFloat64 index without a check.
    h.raw = fitRecord(in, RecordLength52);
    const std::string& raw = h.raw;
    h.eventName = getText(raw, 0, 30);
    h.organizingClub = getText(raw, 30, 25);
    h.heatNumber = getInt16(raw, 55);
    h.scoringSystem = getInt16(raw, 57);
    h.racesRun = getInt16(raw, 59);
    // The columns are spaced for ten races: ten 2-byte hours fill 61 to 80, so minutes start at
    // 81, seconds at 101, miles at 121, coefficients at 201 and dates at 241. A larger MaxRaces52
    // would make each column run into the next.
    for (int r = 1; r <= MaxRaces52; ++r) {
        int i = r - 1;
        h.startHour[r] = getInt16(raw, 61 + i * 2);
        h.startMinute[r] = getInt16(raw, 81 + i * 2);
        h.startSecond[r] = getInt16(raw, 101 + i * 2);
        h.raceMiles[r] = getFloat64(raw, 121 + i * 8);
        h.raceCoefficient[r] = getText(raw, 201 + i * 4, 4);
        h.raceDate[r] = getText(raw, 241 + i * 8, 8);
    }
    // The ten 8-byte dates end at 320, so the two closing fields take bytes 321 to 323.
    h.groupPointsSource = getInt16(raw, 321);
    h.penaltyMode = getText(raw, 323, 1);
    return h;
}

std::string EventHeader52::encode() const {
    // Works on a copy; raw keeps the bytes of the last decode or construction, and encoding twice
    // gives the same result.
    std::string out = fitRecord(raw, RecordLength52);
    setText(out, 0, 30, eventName);
    setText(out, 30, 25, organizingClub);
    setInt16(out, 55, heatNumber);
    setInt16(out, 57, scoringSystem);
    setInt16(out, 59, racesRun);
    for (int r = 1; r <= MaxRaces52; ++r) {
        int i = r - 1;
        setInt16(out, 61 + i * 2, startHour[r]);
        setInt16(out, 81 + i * 2, startMinute[r]);
        setInt16(out, 101 + i * 2, startSecond[r]);
        setFloat64(out, 121 + i * 8, raceMiles[r]);
        setText(out, 201 + i * 4, 4, raceCoefficient[r]);
        setText(out, 241 + i * 8, 8, raceDate[r]);
    }
    setInt16(out, 321, groupPointsSource);
    setText(out, 323, 1, penaltyMode);
    return out;
}

// ---- BoatRec52 --------------------------------------------------------------

BoatRec52::BoatRec52() {
    nation = padText("", 3);
    sailNumber = padText("", 6);
    // The text widths of bytes 9 to 69 equal those of the Cut5 handicap layout: 17, 10, 17, then
    // after the group 5, 5 and 5.
    yachtName = padText("", 17);
    boatType = padText("", 10);
    skipperName = padText("", 17);
    club = padText("", 5);
    rating = padText("", 5);
    spareText = padText("", 5);
    for (int r = 0; r <= MaxRaces52; ++r) raceNote[r] = "   ";
    raw = encode();
}

BoatRec52 BoatRec52::decode(const std::string& in) {
    // The constructor's blanks are all replaced below except element 0 of raceNote, which has no
    // place in the record.
    BoatRec52 b;
    b.raw = fitRecord(in, RecordLength52);
    const std::string& raw = b.raw;
    b.nation = getText(raw, 0, 3);
    b.sailNumber = getText(raw, 3, 6);
    b.yachtName = getText(raw, 9, 17);
    b.boatType = getText(raw, 26, 10);
    b.skipperName = getText(raw, 36, 17);
    b.group = getInt16(raw, 53);
    b.club = getText(raw, 55, 5);
    b.rating = getText(raw, 60, 5);
    b.spareText = getText(raw, 65, 5);
    // From 70 on the places differ from the 500-byte record, because each column is two entries
    // shorter: minutes start at 90 instead of 94 and notes at 150 instead of 166.
    for (int r = 1; r <= MaxRaces52; ++r) {
        int i = r - 1;
        b.finishHour[r] = getInt16(raw, 70 + i * 2);
        b.finishMinute[r] = getInt16(raw, 90 + i * 2);
        b.finishSecond[r] = getInt16(raw, 110 + i * 2);
        b.finishDay[r] = getInt16(raw, 130 + i * 2);
        b.raceNote[r] = getText(raw, 150 + i * 3, 3);
        b.generalPoints[r] = getFloat64(raw, 180 + i * 8);
        b.groupPoints[r] = getFloat64(raw, 268 + i * 8);
        b.place[r] = getInt16(raw, 356 + i * 2);
        b.penaltyPercent[r] = getInt16(raw, 376 + i * 2);
    }
    // Each total follows its own column: general points fill 180 to 259 and their total 260 to
    // 267, group points 268 to 347 and their total 348 to 355.
    b.generalTotal = getFloat64(raw, 260);
    b.groupTotal = getFloat64(raw, 348);
    return b;
}

std::string BoatRec52::encode() const {
    std::string out = fitRecord(raw, RecordLength52);
    setText(out, 0, 3, nation);
    setText(out, 3, 6, sailNumber);
    setText(out, 9, 17, yachtName);
    setText(out, 26, 10, boatType);
    setText(out, 36, 17, skipperName);
    setInt16(out, 53, group);
    setText(out, 55, 5, club);
    setText(out, 60, 5, rating);
    setText(out, 65, 5, spareText);
    for (int r = 1; r <= MaxRaces52; ++r) {
        int i = r - 1;
        setInt16(out, 70 + i * 2, finishHour[r]);
        setInt16(out, 90 + i * 2, finishMinute[r]);
        setInt16(out, 110 + i * 2, finishSecond[r]);
        setInt16(out, 130 + i * 2, finishDay[r]);
        setText(out, 150 + i * 3, 3, raceNote[r]);
        setFloat64(out, 180 + i * 8, generalPoints[r]);
        setFloat64(out, 268 + i * 8, groupPoints[r]);
        setInt16(out, 356 + i * 2, place[r]);
        // The penalties are the last column; race 10 lies at 376 + 18 = 394, so the fields end at
        // byte 395.
        setInt16(out, 376 + i * 2, penaltyPercent[r]);
    }
    setFloat64(out, 260, generalTotal);
    setFloat64(out, 348, groupTotal);
    return out;
}

// ---- RealEventHeader52 ----------------------------------------------------

RealEventHeader52::RealEventHeader52() {
    eventName = padText("", 30);
    className = padText("", 10);
    organizingClub = padText("", 25);
    for (int r = 0; r <= MaxRaces52; ++r) raceDate[r] = padText("", 8);
    raw = encode();
}

RealEventHeader52 RealEventHeader52::decode(const std::string& in) {
    RealEventHeader52 h;
    h.raw = fitRecord(in, RealRecordLength52);
    const std::string& raw = h.raw;
    h.eventName = getText(raw, 0, 30);
    h.className = getText(raw, 30, 10);
    h.organizingClub = getText(raw, 40, 25);
    h.heatNumber = getInt16(raw, 65);
    h.scoringSystem = getInt16(raw, 67);
    h.racesRun = getInt16(raw, 69);
    // Bytes 0 to 70 are laid out as in RealEventHeader; the dates begin at the same byte 71, but
    // ten of them end at 150.
    for (int r = 1; r <= MaxRaces52; ++r) h.raceDate[r] = getText(raw, 71 + (r - 1) * 8, 8);
    return h;
}

std::string RealEventHeader52::encode() const {
    std::string out = fitRecord(raw, RealRecordLength52);
    setText(out, 0, 30, eventName);
    setText(out, 30, 10, className);
    setText(out, 40, 25, organizingClub);
    setInt16(out, 65, heatNumber);
    setInt16(out, 67, scoringSystem);
    setInt16(out, 69, racesRun);
    // heatNumber lies at the odd byte 65, so the dates too begin at an odd offset; the byte-wise
    // helpers need no alignment.
    for (int r = 1; r <= MaxRaces52; ++r) setText(out, 71 + (r - 1) * 8, 8, raceDate[r]);
    return out;
}

// ---- RealBoatRec52 ----------------------------------------------------------

RealBoatRec52::RealBoatRec52() {
    nation = padText("", 3);
    sailNumber = padText("", 6);
    hullName = padText("", 18);
    skipperName = padText("", 20);
    club = padText("", 5);
    for (int r = 0; r <= MaxRaces52; ++r) {
        arrivalOrder[r] = padText("", 5);
        penaltyFlag[r] = " ";
    }
    // Comes last because encode reads the texts set above; run earlier, it would pad empty strings
    // and miss later changes.
    raw = encode();
}

RealBoatRec52 RealBoatRec52::decode(const std::string& in) {
    RealBoatRec52 b;
    b.raw = fitRecord(in, RealRecordLength52);
    const std::string& raw = b.raw;
    b.nation = getText(raw, 0, 3);
    b.sailNumber = getText(raw, 3, 6);
    b.hullName = getText(raw, 9, 18);
    b.skipperName = getText(raw, 27, 20);
    b.club = getText(raw, 47, 5);
    // Ten orders of 5 bytes fill 52 to 101 and ten points of 8 bytes fill 102 to 181. Race 3, with
    // i = 2, has its order at 62, its points at 118 and its flag at 192.
    for (int r = 1; r <= MaxRaces52; ++r) {
        int i = r - 1;
        b.arrivalOrder[r] = getText(raw, 52 + i * 5, 5);
        b.points[r] = getFloat64(raw, 102 + i * 8);
        b.penaltyFlag[r] = getText(raw, 190 + i, 1);
    }
    // The total stands between the points and the flags, at 182 to 189.
    b.totalPoints = getFloat64(raw, 182);
    return b;
}

std::string RealBoatRec52::encode() const {
    std::string out = fitRecord(raw, RealRecordLength52);
    setText(out, 0, 3, nation);
    setText(out, 3, 6, sailNumber);
    setText(out, 9, 18, hullName);
    setText(out, 27, 20, skipperName);
    setText(out, 47, 5, club);
    // The loop must cover the same races as in decode; a row left out here would keep its old
    // bytes from raw and lose a changed value.
    for (int r = 1; r <= MaxRaces52; ++r) {
        int i = r - 1;
        setText(out, 52 + i * 5, 5, arrivalOrder[r]);
        setFloat64(out, 102 + i * 8, points[r]);
        setText(out, 190 + i, 1, penaltyFlag[r]);
    }
    setFloat64(out, 182, totalPoints);
    return out;
}

}  // namespace ondara
