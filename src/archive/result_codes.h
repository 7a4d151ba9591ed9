// What every classification of the suite shares, handicap and real time:
// the five result codes, the exchange sort of the work lists and the
// Olympic points table. Plain C++, no Qt.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ondara {

// A race note that is exactly one of "DNF", "DNS", "DNC", "DSQ", "DNE".
enum class ResultCode { None, Dnf, Dns, Dnc, Dsq, Dne };
ResultCode resultCodeOf(const std::string& note);
const char* resultCodeText(ResultCode code);  // "" for None

// The scoring systems as the classifications use them; each archive family
// maps its stored value (and the values it does not know) on its own.
enum class ScoringSystem { Olympic, LowPoint, HighPoint };

// Boats of one scan by their code (DSQ and DNE counted together).
struct CodeCounts {
    int dnf = 0, dns = 0, dnc = 0, dsqOrDne = 0;
    void add(ResultCode code);
};

// HighPoint value of a coded boat: DNF and DNS (DSQ + DNE) + DNC + 1,
// DNC 1, DSQ and DNE 0.
double highPointCodedValue(ResultCode code, const CodeCounts& counts);

// Olympic table value of position p: 1 -> 0, 2 -> 3, 3 -> 5.7, 4 -> 8,
// 5 -> 10, 6 -> 11.7, any other value p + 6.
double olympicValue(double p);

// The exchange sort of the classifications: for p = 2..n, for q = 1..p-1,
// entries p and q swap when K(p) < K(q). Ascending, not stable: keys 5, 5, 3
// end as the third, the second, the first. exchangeSortBy swaps them when
// before(p, q).
template <class Entry, class Before>
void exchangeSortBy(std::vector<Entry>& list, Before before) {
    for (std::size_t p = 1; p < list.size(); ++p)
        for (std::size_t q = 0; q < p; ++q)
            if (before(list[p], list[q])) std::swap(list[p], list[q]);
}
template <class Entry, class Key>
void exchangeSort(std::vector<Entry>& list, Key key) {
    exchangeSortBy(list, [&key](const Entry& a, const Entry& b) { return key(a) < key(b); });
}

}  // namespace ondara
