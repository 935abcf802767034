/*
 * Tests that the longest decimal number at the front of a text is read and the rest ignored, with
 * 0 when there is none.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "kit/leading_number.h"

namespace {

TEST(LeadingNumber, ReadsTheLongestDecimalPrefix) {
    struct {
        const char* text;
        float value;
    } const cases[] = {
        {"2.7", 2.7f},    {"1e+", 1.0f},   {"+-", 0.0f},    {"-3.5e2x", -350.0f},
        {".5", 0.5f},     {".", 0.0f},     {"e5", 0.0f},    {"12.2e-1", 1.22f},
        {"1.e2", 100.0f}, {"1e5e3", 1e5f}, {"1e5.3", 1e5f}, {"", 0.0f},
        {"+7", 7.0f},     {"0x10", 0.0f},  {"inf", 0.0f},   {"0.001", 0.001f},
        {"1E3", 1000.0f}, {"5-2", 5.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::leading_number(c.text), c.value) << c.text;
}

TEST(LeadingNumber, BeyondTheSingleRangeIsInfinite) {
    EXPECT_EQ(kit::leading_number("1e99"), INFINITY);
    EXPECT_EQ(kit::leading_number("-1e99999"), -INFINITY);
    EXPECT_EQ(kit::leading_number("1e-99999"), 0.0f);
}

} // namespace
