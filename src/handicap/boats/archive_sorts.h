// The sorts of the boat records on disk and the reset of the race data.
//
// Both work on the records from 2 up to the one before the EndMarker (with
// no marker: up to the end of the file, at most record MaxRecordNo), so an
// archive without boats is left untouched and nothing is read or written
// past the end. The sorts run the menu's own exchange procedure on the
// records in memory (equal keys end where that procedure puts them) and
// write back only the records whose contents changed. When the boat list
// cannot be read, nothing is written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "archive/archive_work.h"
#include "archive/record_file.h"
#include "archive/records.h"

namespace ondara::handicap {

using ArchiveWork = ondara::ArchiveWork;

// The exchange procedure: for i from the second record on, for every j
// before it, records i and j change places when exchange(record i,
// record j) holds, record i being the one that now stands there.
inline void exchangeSort(std::vector<std::string>& records,
                         const std::function<bool(const std::string& atI, const std::string& atJ)>& exchange) {
    exchangeSortRecords(records, exchange);
}

// BoatKey order by byte: equal keys are exchanged too.
using ondara::keyExchange;
// Descending rating by numeric value: equal values stay.
bool ratingExchange(const std::string& atI, const std::string& atJ, BoatCut cut);

ArchiveWork sortByKey(RecordFile& file, BoatCut cut);
ArchiveWork sortByRating(RecordFile& file, BoatCut cut);

// Clears what the races and the event put into the records; the boats,
// the penalty mode and the group-points source stay.
void clearRaceData(EventHeader& header);
void clearRaceData(BoatRec& boat);

// Clears header (written as record 1) and every boat record.
ArchiveWork resetRaceData(RecordFile& file, BoatCut cut, EventHeader& header);

}  // namespace ondara::handicap
