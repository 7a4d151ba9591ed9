// The list of times of one race: the boats in order of arrival, paged by
// 24 rows. The order is fixed when the list is made; each page reads the
// records again for what it shows.
#pragma once

#include <string>
#include <vector>

#include "archive/boat_scan.h"
#include "archive/records.h"

namespace ondara::handicap {

constexpr int ArrivalRowsPerPage = 24;

// Sort value of a boat in race r: the finish in seconds from the start
// day (day x 86400 + hours x 3600 + minutes x 60 + seconds), or for a
// noted boat its status time: 7777777 DNF and DNS, 8888888 DNC, 9999999
// DSQ and DNE. A penalty arrival (hour 99, day 9) so falls after every
// real finish and before every code.
double arrivalSortValue(const BoatRec& b, int race);

struct ArrivalLine {
    std::string key;  // BoatKey
    int recNo = 0;
    double time = 0;
};

// The live boats of the scan in archive order, with their sort values.
std::vector<ArrivalLine> collectArrivals(const BoatScan& scan, int race);

// Ascending by time with the exchange sort of the classifications: equal
// values are never exchanged with each other, yet the result is not
// stable (5, 5, 3 read as A, B, C ends as C, B, A).
void sortArrivals(std::vector<ArrivalLine>& lines);

// Hour, minute and second of race r as stored, joined by single blanks.
std::string arrivalTimeText(const BoatRec& b, int race);

}  // namespace ondara::handicap
