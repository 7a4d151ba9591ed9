/*
 * Changes boat records in place, working from the list that scanRecords returns. The sort orders a
 * copy in memory and then writes the differences back to the scanned record numbers; rewriting and
 * deletion write straight to the record concerned. Record numbers stay fixed throughout and only
 * contents change. Failures come back as an ArchiveWork or a DeleteResult.
 */
#include "archive/archive_work.h"

#include <cstring>

#include "archive/records.h"
#include "archive/text.h"

namespace ondara {

ArchiveWork readFailure(const RecordScan& scan) {
    ArchiveWork work;
    work.ok = false;
    // The scan starts at record 2 without gaps, so with three records read (2, 3 and 4) the
    // failing one is 5.
    work.failedRecord = 2 + static_cast<int>(scan.records.size());
    work.error = scan.error;
    return work;
}

// After the pass for i, the first i + 1 records are in order. With keyExchange, C A B becomes A C
// B at i = 1, then A B C at i = 2. Because equal keys are exchanged too, two records with the same
// key come out in reverse order, so sorting again can write records even when the keys are already
// in order.
void exchangeSortRecords(std::vector<std::string>& records, const RecordExchange& exchange) {
    for (std::size_t i = 1; i < records.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (exchange(records[i], records[j])) std::swap(records[i], records[j]);
}

// Nation and sail number as stored, compared by unsigned byte.
bool keyExchange(const std::string& atI, const std::string& atJ) { return std::memcmp(atI.data(), atJ.data(), 9) <= 0; }

ArchiveWork sortRecordsOnDisk(RecordFile& file, const ArchiveKind& kind, const RecordExchange& exchange) {
    ArchiveWork work;
    const RecordScan scan = scanRecords(file, kind);
    // A boat list that could not be read whole is not reordered.
    if (scan.failed()) return readFailure(scan);
    std::vector<std::string> records;
    records.reserve(scan.records.size());
    for (const auto& r : scan.records) records.push_back(r.raw);
    work.records = static_cast<int>(records.size());

    std::vector<std::string> sorted = records;
    exchangeSortRecords(sorted, exchange);

    // Slot k keeps its record number while the contents move, so a record whose bytes are the same
    // before and after needs no write.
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
            // written went down by one for each record put back, so 0 here means that all earlier
            // moves were undone.
            return work;
        }
        ++work.written;
    }
    return work;
}

ArchiveWork sortRecordsByKey(RecordFile& file, const ArchiveKind& kind) {
    return sortRecordsOnDisk(file, kind, keyExchange);
}

// Nothing is put back after a failure: the records before failedRecord keep their changed
// contents, and written tells how many there are.
ArchiveWork rewriteRecords(RecordFile& file, const RecordScan& scan,
                           const std::function<std::string(const std::string&)>& change) {
    ArchiveWork work;
    work.records = static_cast<int>(scan.records.size());
    for (const auto& r : scan.records) {
        if (!file.write(r.recNo, change(r.raw))) {
            work.ok = false;
            work.failedRecord = r.recNo;
            work.error = file.lastError();
            return work;
        }
        ++work.written;
    }
    return work;
}

DeleteResult deleteBoat(RecordFile& file, const ArchiveKind& kind, const std::string& nation,
                        const std::string& sail, std::string* deletedRaw) {
    const RecordScan scan = scanRecords(file, kind);
    const std::string key = makeBoatKey(nation, sail);
    for (const RawRecord& r : scan.records) {
        // Deleted records are passed over, so the search goes on to a live boat behind them.
        if (ArchiveKind::isDeleted(r.raw) || ArchiveKind::storedKey(r.raw) != key) continue;
        std::string raw = r.raw;
        setText(raw, 3, 6, DeletedMarkerSail);
        if (!file.write(r.recNo, raw)) return DeleteResult::WriteFailed;
        if (deletedRaw) *deletedRaw = raw;
        return DeleteResult::Deleted;
    }
    // Tested after the loop, so a boat read before the failing record can still be deleted.
    if (scan.failed()) return DeleteResult::ReadFailed;
    return scan.hasMarker() ? DeleteResult::NotFound : DeleteResult::NoEndMarker;
}

}  // namespace ondara
