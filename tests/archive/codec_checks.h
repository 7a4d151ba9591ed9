// Byte-level checks shared by the record codec tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace ondara::test {

inline std::string bytes(std::initializer_list<int> b) {
    std::string out;
    for (int c : b) out.push_back(static_cast<char>(c));
    return out;
}

struct At {
    const char* field;
    std::size_t offset;
    std::string bytes;
};

inline void expectAt(const std::string& raw, std::size_t recordLength, const std::vector<At>& table) {
    ASSERT_EQ(raw.size(), recordLength);
    for (const At& a : table)
        EXPECT_EQ(raw.substr(a.offset, a.bytes.size()), a.bytes) << a.field << " at " << a.offset;
}

// A record where every byte differs from its neighbours, so a field
// written one byte off shows.
inline std::string patterned(int length) {
    std::string raw(length, '\0');
    for (int i = 0; i < length; ++i) raw[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return raw;
}

// The byte positions where two records differ.
inline std::vector<int> differences(const std::string& a, const std::string& b) {
    std::vector<int> out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) out.push_back(static_cast<int>(i));
    return out;
}

inline std::vector<int> range(int from, int width) {
    std::vector<int> out;
    for (int i = 0; i < width; ++i) out.push_back(from + i);
    return out;
}

}  // namespace ondara::test
