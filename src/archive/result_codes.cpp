/*
 * Turns three-letter race notes into result codes and back, and scores them; CodeCounts must have
 * taken in the whole scan before highPointCodedValue is called, because the DNF and DNS values
 * grow with its totals.
 */
#include "archive/result_codes.h"

namespace ondara {

ResultCode resultCodeOf(const std::string& note) {
    if (note == "DNF") return ResultCode::Dnf;
    if (note == "DNS") return ResultCode::Dns;
    if (note == "DNC") return ResultCode::Dnc;
    if (note == "DSQ") return ResultCode::Dsq;
    if (note == "DNE") return ResultCode::Dne;
    return ResultCode::None;
}

const char* resultCodeText(ResultCode code) {
    switch (code) {
        case ResultCode::Dnf: return "DNF";
        case ResultCode::Dns: return "DNS";
        case ResultCode::Dnc: return "DNC";
        case ResultCode::Dsq: return "DSQ";
        case ResultCode::Dne: return "DNE";
        case ResultCode::None: break;
    }
    return "";
}

void CodeCounts::add(ResultCode code) {
    switch (code) {
        case ResultCode::Dnf: ++dnf; break;
        case ResultCode::Dns: ++dns; break;
        case ResultCode::Dnc: ++dnc; break;
        case ResultCode::Dsq:
        case ResultCode::Dne: ++dsqOrDne; break;
        case ResultCode::None: break;
    }
}

double highPointCodedValue(ResultCode code, const CodeCounts& counts) {
    switch (code) {
        case ResultCode::Dnf:
        // With two boats DSQ or DNE and three DNC this gives 2 + 3 + 1 = 6.
        case ResultCode::Dns: return counts.dsqOrDne + counts.dnc + 1;
        case ResultCode::Dnc: return 1;
        default: return 0;
    }
}

double olympicValue(double p) {
    static const double first[] = {0, 3, 5.7, 8, 10, 11.7};
    // The match is exact, so 6 gives first[5] = 11.7, while 7 falls through to 7 + 6 = 13.
    for (int i = 1; i <= 6; ++i)
        if (p == i) return first[i - 1];
    return p + 6;
}

}  // namespace ondara
