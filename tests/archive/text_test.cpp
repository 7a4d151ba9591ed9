/*
 * Checks the conversions between stored text and numbers, and the padding, trimming and
 * upper-casing of text. Reading takes the leading part that forms a number and falls back to 0,
 * writing gives plain decimals, and rounding stays within 16 bits. One test repeats reading and
 * writing under locales with a decimal comma, since archives must not depend on the system's
 * settings. It changes state of the whole process and restores it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "archive/text.h"

using namespace ondara;

TEST(ReadNumber, LeadingNumericPart) {
    struct Case {
        const char* text;
        double value;
    };
    // The text need not be a number as a whole: reading stops at the first character that does not
    // fit, and 0 stands for no number. "D" works as an exponent letter like "e", so "2D2" is 2 *
    // 100. An exponent is taken only together with its digits.
    for (const Case& c : {
             Case{"1.5", 1.5},
             {"  0.975  ", 0.975},
             {"1 2", 12},          // blanks are skipped inside the number too
             {"612.5X", 612.5},
             {"12abc", 12},
             {"abc", 0},
             {"", 0},
             {"    ", 0},
             {".5", 0.5},
             {"5.", 5},
             {"-.25", -0.25},
             {"- 3", -3},
             {"+7", 7},
             {"1.2.3", 1.2},
             {"1,5", 1},           // the comma is no decimal separator
             {"1e3", 1000},
             {"2D2", 200},
             {"1e", 1},            // an exponent without digits ends the number
             {"1e+", 1},
             {"999", 999},
             {"1e400", 0},         // beyond a double: no number
             {"\t42", 42},
         }) {
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(RoundToInt16, HalvesToEvenAndBounded) {
    struct Case {
        double value;
        int rounded;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Large finite values stop
    // at the 16-bit limits, while NaN and infinity give 0.
    for (const Case& c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {0, 0}, {32767.4, 32767}, {40000, 32767},
                          {-40000, -32768}, {1e300, 32767}, {NAN, 0}, {INFINITY, 0}}) {
        EXPECT_EQ(roundToInt16(c.value), c.rounded) << c.value;
    }
}

TEST(FormatNumber, PointAtMost15DigitsNoTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double; at 15 digits the tail disappears.
    // Small values stay in plain notation, and negative zero loses its sign.
    for (const Case& c : {Case{1.5, "1.5"}, {12, "12"}, {-0.25, "-0.25"}, {0, "0"}, {-0.0, "0"},
                          {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {612.5, "612.5"},
                          {100000, "100000"}, {123456789012345, "123456789012345"}, {0.00001, "0.00001"},
                          {NAN, "0"}}) {
        EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
    }
}

namespace {
// With this facet a stream would write 1234.25 as "1.234,25", so a conversion that follows the
// global locale is caught.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

// The programs write and read decimals with a point whatever the system's
// number format says.
TEST(ReadNumber, IndependentOfACommaLocale) {
    // The locale takes ownership of the facet, so nothing deletes it here. A locale with a custom
    // facet has no name and leaves the C locale as it was, which is why that one is set separately
    // below.
    std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied at once, because a later setlocale call may overwrite the text behind the returned
    // pointer.
    const std::string oldC = std::setlocale(LC_NUMERIC, nullptr);
    bool cLocaleSet = false;
    // Which locales exist depends on the machine, and the spelling of their names too; the first
    // one that can be set is enough.
    for (const char* name : {"it_IT.UTF-8", "it_IT.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            cLocaleSet = true;
            break;
        }
    }
    EXPECT_DOUBLE_EQ(readNumber("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(readNumber("1,5"), 1.0);
    EXPECT_EQ(formatNumber(1.5), "1.5");
    EXPECT_EQ(formatNumber(1234.25), "1234.25");
    std::setlocale(LC_NUMERIC, oldC.c_str());
    std::locale::global(old);
    if (!cLocaleSet) std::printf("note: no comma C locale installed; only the C++ locale was changed\n");
}

TEST(Text, PadTrimUpper) {
    // padText sets an exact width: it fills with blanks on the right and also cuts what is too
    // long.
    EXPECT_EQ(padText("AB", 4), "AB  ");
    EXPECT_EQ(padText("ABCDEFG", 4), "ABCD");
    EXPECT_EQ(padText("", 0), "");
    EXPECT_EQ(trim("  A B  "), "A B");
    EXPECT_EQ(trimRight("  A B  "), "  A B");
    EXPECT_EQ(trim("   "), "");
    // ASCII and the Windows-1252 letters: à é ù š œ ž ÿ; ß, ÷ and digits stay.
    EXPECT_EQ(upperText("ita 12 \xE0\xE9\xF9\x9A\x9C\x9E\xFF\xDF\xF7"), "ITA 12 \xC0\xC9\xD9\x8A\x8C\x8E\x9F\xDF\xF7");
}
