/*
 * Supplies the handicap side of the work on boat records on disk: the comparison for the rating
 * sort and the blanking of race results. The shared archive functions find, reorder and write the
 * records, guided by an ArchiveKind made from the cut. A reset goes from scan to header to boats
 * and ends early when one of the first two steps fails. The sorts and the reset report through
 * ArchiveWork, where the caller has to look for a failure.
 */
#include "handicap/boats/archive_sorts.h"

#include "archive/boat_scan.h"
#include "archive/text.h"

namespace ondara::handicap {

// atI stands later in the file than atJ, so exchanging on a greater rating moves high ratings
// forward: 1.050 behind 0.980 changes places, 1.050 behind 1.050 does not. The texts are compared
// as numbers because by bytes "98.5" would rank above "612.0".
bool ratingExchange(const std::string& atI, const std::string& atJ, BoatCut cut) {
    const BoatLayout& L = boatLayout(cut);
    const double ri = readNumber(getText(atI, L.rating, L.ratingWidth));
    const double rj = readNumber(getText(atJ, L.rating, L.ratingWidth));
    return ri > rj;
}

ArchiveWork sortByKey(RecordFile& file, BoatCut cut) { return sortRecordsByKey(file, ArchiveKind::handicap(cut)); }

ArchiveWork sortByRating(RecordFile& file, BoatCut cut) {
    return sortRecordsOnDisk(file, ArchiveKind::handicap(cut),
                             [cut](const std::string& a, const std::string& b) { return ratingExchange(a, b, cut); });
}

void clearRaceData(EventHeader& h) {
    h.eventName = padText("", 30);
    h.organizingClub = padText("", 25);
    h.heatNumber = 0;
    h.scoringSystem = 0;
    h.racesRun = 0;
    h.clearRaceTable();
}

void clearRaceData(BoatRec& b) {
    // Races count from 1, so index 0 of these arrays is left alone.
    for (int r = 1; r <= MaxRaces; ++r) {
        b.finishHour[r] = b.finishMinute[r] = b.finishSecond[r] = b.finishDay[r] = 0;
        b.place[r] = b.penaltyPercent[r] = 0;
        b.raceNote[r] = "   ";
        b.generalPoints[r] = b.groupPoints[r] = 0;
    }
    b.generalTotal = b.groupTotal = 0;
}

ArchiveWork resetRaceData(RecordFile& file, BoatCut cut, EventHeader& header) {
    // The boats are found before anything is written.
    const RecordScan scan = scanRecords(file, ArchiveKind::handicap(cut));
    // Stopping here leaves the header as it was, in memory and on disk.
    if (scan.failed()) return readFailure(scan);

    clearRaceData(header);
    // raw is what gets written, so it must be encoded again after the clearing; the old bytes
    // would put the old event back.
    header.raw = header.encode();
    // On failure no boat record has been touched yet; the report names record 1 and still gives
    // the number of boats found.
    if (!file.write(1, header.raw)) {
        ArchiveWork work;
        work.ok = false;
        work.failedRecord = 1;
        work.error = file.lastError();
        work.records = static_cast<int>(scan.records.size());
        return work;
    }
    ArchiveWork work = rewriteRecords(file, scan, [cut](const std::string& raw) {
        BoatRec rec = BoatRec::decode(raw, cut);
        clearRaceData(rec);
        return rec.encode(cut);
    });
    // Adds the header to the count from rewriteRecords, so 12 becomes 13, also when the rewrite
    // stopped on an error.
    ++work.written;
    return work;
}

}  // namespace ondara::handicap
