// The figure the ondatempo lists print beside the time-on-time rating.
#pragma once

#include <optional>
#include <string>

namespace ondara::handicap {

// 5300 / (rating × 10 − 1.75), the rating read by its leading number. No
// value where that is not a finite number (a rating of 0.175).
std::optional<double> bsfEquivalentValue(const std::string& rating);
// The same in the lists' format "###.0"; empty when there is no value.
std::string bsfEquivalent(const std::string& rating);

}  // namespace ondara::handicap
