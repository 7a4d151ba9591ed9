#include <gtest/gtest.h>

#include "handicap/lists/bsf_equivalent.h"

using ondara::handicap::bsfEquivalent;

TEST(BsfEquivalent, TableOfRatings) {
    const struct {
        const char* rating;
        const char* shown;
    } cases[] = {
        {"1.000", "642.4"}, {"0.965", "670.9"}, {"1.9", "307.2"}, {"", "-3028.6"},
        {"0.175", ""},       // the divisor is zero: the field stays empty
        {"1E308", ".0"},     // a huge rating: a tiny figure, still finite
        {"1E-320x", "-3028.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(bsfEquivalent(c.rating), c.shown) << c.rating;
}
