// Byte positions in record images, for the codec tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace ondara::testing {

// The byte positions where two records differ.
inline std::vector<int> differences(const std::string& a, const std::string& b) {
    std::vector<int> out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) out.push_back(static_cast<int>(i));
    return out;
}

// Positions from .. from + width - 1.
inline std::vector<int> range(int from, int width) {
    std::vector<int> out;
    for (int i = 0; i < width; ++i) out.push_back(from + i);
    return out;
}

}  // namespace ondara::testing
