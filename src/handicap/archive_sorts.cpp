/*
 * Reorders the boat records of an archive file, or blanks its race data, in place. Both operations
 * scan the boats first and write nothing if the scan fails; then they write record by record and
 * report in ArchiveWork how many were written and where a write failed. Sorting moves contents
 * between the existing record numbers and tries to undo its moves after a failed write. A reset
 * writes the header first, then the boats.
 */
#include "handicap/archive_sorts.h"

#include <cstring>

#include "archive/boat_scan.h"
#include "archive/text.h"

namespace ondara::handicap {

namespace {

ArchiveWork readFailure(const BoatScan& scan) {
    ArchiveWork work;
    work.ok = false;
    // Boats start at record 2, after the event header: with five boats read, the failure is at
    // record 7.
    work.failedRecord = 2 + static_cast<int>(scan.records.size());
    work.error = scan.error;
    return work;
}

// Nation and sail number as stored, compared by unsigned byte.
int compareStoredKeys(const std::string& a, const std::string& b) {
    // Both texts must hold at least nine bytes, as memcmp does not look at their size.
    return std::memcmp(a.data(), b.data(), 9);
}

ArchiveWork sortRecords(RecordFile& file, BoatCut cut,
                        const std::function<bool(const std::string&, const std::string&)>& exchange) {
    ArchiveWork work;
    const BoatScan scan = scanBoats(file, cut);
    // A boat list that could not be read whole is not reordered.
    if (scan.failed()) return readFailure(scan);
    std::vector<std::string> records;
    records.reserve(scan.records.size());
    for (const auto& b : scan.records) records.push_back(b.rec.raw);
    work.records = static_cast<int>(records.size());

    std::vector<std::string> sorted = records;
    exchangeSort(sorted, exchange);

    for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (sorted[k] == records[k]) continue;
        const int n = scan.records[k].recNo;
        if (!file.write(n, sorted[k])) {
            work.ok = false;
            work.failedRecord = n;
            work.error = file.lastError();
            // Half a sort would hold one boat twice and lose another: put
            // back what was already moved.
            for (std::size_t j = 0; j < k; ++j)
                if (sorted[j] != records[j] && file.write(scan.records[j].recNo, records[j])) --work.written;
            return work;
        }
        ++work.written;
    }
    return work;
}

}  // namespace

// exchange gets the later entry first and says whether the two swap. Each pass relies on the
// entries before i being in order already.
void exchangeSort(std::vector<std::string>& records,
                  const std::function<bool(const std::string&, const std::string&)>& exchange) {
    for (std::size_t i = 1; i < records.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (exchange(records[i], records[j])) std::swap(records[i], records[j]);
}

// Ascending; the "<=" swaps equal keys too, so boats with the same key end in reverse of their
// stored order.
bool keyExchange(const std::string& atI, const std::string& atJ) { return compareStoredKeys(atI, atJ) <= 0; }

bool ratingExchange(const std::string& atI, const std::string& atJ, BoatCut cut) {
    const BoatLayout& L = boatLayout(cut);
    // Compared as numbers, 100 comes before 99, which text order would reverse; a blank rating
    // reads as 0. Ratings 3, 3, 5 end as the third, the second, the first.
    const double ri = readNumber(getText(atI, L.rating, L.ratingWidth));
    const double rj = readNumber(getText(atJ, L.rating, L.ratingWidth));
    return ri > rj;
}

ArchiveWork sortByKey(RecordFile& file, BoatCut cut) { return sortRecords(file, cut, keyExchange); }

ArchiveWork sortByRating(RecordFile& file, BoatCut cut) {
    return sortRecords(file, cut, [cut](const std::string& a, const std::string& b) { return ratingExchange(a, b, cut); });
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
    for (int r = 1; r <= MaxRaces; ++r) {
        b.finishHour[r] = b.finishMinute[r] = b.finishSecond[r] = b.finishDay[r] = 0;
        b.place[r] = b.penaltyPercent[r] = 0;
        // Three blanks match no result code, so resultCodeOf gives None for them.
        b.raceNote[r] = "   ";
        b.generalPoints[r] = b.groupPoints[r] = 0;
    }
    b.generalTotal = b.groupTotal = 0;
}

ArchiveWork resetRaceData(RecordFile& file, BoatCut cut, EventHeader& header) {
    ArchiveWork work;
    auto fail = [&](int n) {
        work.ok = false;
        work.failedRecord = n;
        work.error = file.lastError();
        return work;
    };
    // The boats are found before anything is written.
    const BoatScan scan = scanBoats(file, cut);
    if (scan.failed()) return readFailure(scan);
    work.records = static_cast<int>(scan.records.size());

    clearRaceData(header);
    header.raw = header.encode();
    // The caller's header is already cleared at this point, whatever the write returns.
    if (!file.write(1, header.raw)) return fail(1);
    ++work.written;

    for (const auto& b : scan.records) {
        BoatRec rec = b.rec;
        clearRaceData(rec);
        // Boats written before a failure stay cleared and are counted in written; a new run sets
        // them to the same values again.
        if (!file.write(b.recNo, rec.encode(cut))) return fail(b.recNo);
        ++work.written;
    }
    return work;
}

}  // namespace ondara::handicap
