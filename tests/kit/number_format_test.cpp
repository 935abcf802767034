/*
 * Feeds kit::format_number a double and formats with other text around the number: the first
 * numeric conversion takes the value, and later conversions or a lone percent sign stay as
 * written.
 */
#include <gtest/gtest.h>

#include "kit/number_format.h"

namespace {

TEST(NumberFormat, OneNumberWhateverSurroundsIt) {
    struct row {
        const char* format;
        double value;
        const char* text;
    };
    // 12.25 is exact in binary, so one decimal rounds to the even digit, 12.2; %d cuts 3.7 to 3.
    const row rows[] = {
        {"V = %9.2e м", 0.0, "V =  0.00e+00 м"}, {"%5.1f%%", 12.25, " 12.2%"},
        {"a%%b %5d", 3.7, "a%b     3"},          {"%s %9.2e", 1.0, "%s  1.00e+00"},
        {"%f %f", 1.0, "1.000000 %f"},           {"100%", 1.0, "100%"},
    };
    for (const row& r : rows)
        EXPECT_EQ(kit::format_number(r.format, r.value), r.text) << r.format;
}

} // namespace
