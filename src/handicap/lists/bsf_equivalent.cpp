/*
 * Turns a rating text into its equivalent figure and into the text the lists print.
 */
#include "handicap/lists/bsf_equivalent.h"

#include <cmath>

#include "archive/text.h"
#include "ui_common/report_format.h"

namespace ondara::handicap {

std::optional<double> bsfEquivalentValue(const std::string& rating) {
    const double divisor = readNumber(rating) * 10 - 1.75;
    if (divisor == 0) return std::nullopt;
    // A rating of 1.000 gives 5300 / 8.25, about 642.4; a rating of 0.600 gives 5300 / 4.25, about
    // 1247.1.
    const double v = 5300 / divisor;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string bsfEquivalent(const std::string& rating) {
    const std::optional<double> v = bsfEquivalentValue(rating);
    return v ? ui::oneDecimalFormat(*v) : std::string();
}

}  // namespace ondara::handicap
