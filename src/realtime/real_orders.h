// The order of arrival of a real-time boat in one race, as its
// arrivalOrder[r] text holds it: a number, a code followed by two blanks,
// or five blanks when nothing was entered.
#pragma once

#include <string>

#include "archive/real_records.h"
#include "archive/result_codes.h"

namespace ondara::realtime {

constexpr int OrderWidth = 5;

// The code of a stored order: the whole five characters must be one of
// "DNF  ", "DNS  ", "DNC  ", "DSQ  ", "DNE  ".
ResultCode orderCode(const std::string& order);
// Nothing entered for the race.
bool orderBlank(const std::string& order);
// The value of an order: its leading number, 0 for a code or blanks.
double orderValue(const std::string& order);

// "DNS  " for Dns; five blanks for None.
std::string codeOrder(ResultCode code);
// A position as stored: the number's text, left-aligned in five characters
// (arrival 1 is "1    ", 05 is stored as "5    ").
std::string positionOrder(double v);

// A race number that may index the per-race arrays.
inline bool validRealRace(int r) { return r >= 1 && r <= MaxRealRaces; }

// The one key builder of reale's windows: nation padded to 3, both parts
// upper-cased, 9 characters.
std::string realTypedKey(const std::string& nation, const std::string& sail);

}  // namespace ondara::realtime
