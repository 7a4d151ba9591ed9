/*
 * Pads, trims and upper-cases 8-bit text, and converts between text and numbers without regard to
 * the locale. readNumber gives 0 instead of an error and roundToInt16 bounds its result, so typed
 * text can pass through both into a 16-bit field. formatNumber goes the opposite way but keeps 15
 * significant digits, so a double may not come back bit for bit.
 */
#include "archive/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ondara {

std::string padText(const std::string& s, std::size_t n) {
    std::string out = s.substr(0, n);
    out.resize(n, ' ');
    return out;
}

std::string trimRight(const std::string& s) {
    // Only the blank is dropped; tabs and NULs stay.
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::string upperText(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        // As a signed char, bytes from 0x80 up would be negative and miss the ranges below.
        auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<unsigned char>(c - 32);
        } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
            // 0xF7 is left out because it is the division sign, not a letter; é (0xE9) becomes É
            // (0xC9).
            c = static_cast<unsigned char>(c - 32);
        } else if (c == 0x9A || c == 0x9C || c == 0x9E) {  // š œ ž
            c = static_cast<unsigned char>(c - 0x10);
        } else if (c == 0xFF) {  // ÿ
            c = 0x9F;
        }
        ch = static_cast<char>(c);
    }
    return out;
}

// For example "1 234.5" reads as 1234.5, "12abc" as 12, "1,5" as 1 and "1.5d2" as 150.
double readNumber(const std::string& s) {
    // Collect the characters that form the number, skipping blanks anywhere.
    std::string num;
    bool sawDigit = false, sawPoint = false, sawExp = false;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    skipBlanks();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        num += s[i];
        ++i;
    }
    for (;;) {
        skipBlanks();
        if (i >= s.size()) break;
        char c = s[i];
        if (c >= '0' && c <= '9') {
            num += c;
            sawDigit = true;
            ++i;
        } else if (c == '.' && !sawPoint && !sawExp) {
            num += c;
            sawPoint = true;
            ++i;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && sawDigit && !sawExp) {
            // An exponent counts only when digits follow it.
            std::size_t j = i + 1;
            std::string exp = "e";
            if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
            if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
                num += exp;
                sawExp = true;
                // The main loop takes up the exponent's digits from here; sawExp now bars a point
                // or a second exponent.
                i = j;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    if (!sawDigit) return 0.0;
    // from_chars ignores the C locale, so a comma locale cannot change it.
    bool negative = !num.empty() && num[0] == '-';
    // The sign is handled apart, since from_chars does not accept "+".
    std::size_t start = (!num.empty() && (num[0] == '-' || num[0] == '+')) ? 1 : 0;
    if (start < num.size() && num[start] == '.') num.insert(start, "0");
    double v = 0.0;
    auto res = std::from_chars(num.data() + start, num.data() + num.size(), v);
    // A value too large for a double, such as 1e999, also reads as 0.
    if (res.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return negative ? -v : v;
}

double roundHalfEven(double v) {
    if (!std::isfinite(v)) return 0.0;
    return std::nearbyint(v);  // default rounding mode is to nearest, ties to even
}

std::int16_t roundToInt16(double v) {
    double r = roundHalfEven(v);
    // The bounds come before the cast, because converting a double outside the int16 range is
    // undefined. 40000 gives 32767, while an infinity has already become 0.
    if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(r);
}

std::string formatNumber(double v) {
    if (!std::isfinite(v)) return "0";
    if (v == 0) return "0";
    // to_chars is locale-independent: always a point.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    // The general format turns to an exponent below 1e-4: 0.00002 comes as "2e-05" and is written
    // again as "0.00002". The upper limit also keeps the fixed text within buf.
    if (s.find('e') != std::string::npos && std::fabs(v) < 1e15 && std::fabs(v) >= 1e-5) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 15);
        s.assign(buf, res.ptr);
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string digits(long long v) { return std::to_string(v); }

}  // namespace ondara
