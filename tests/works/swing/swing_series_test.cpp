/*
 * Checks which pendulum lengths are accepted, how the series of experiments drops its oldest entry
 * when full, and how an entry's measured period is turned into table and plot values with their
 * errors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "works/swing/swing_series.h"

namespace {

TEST(SwingSeries, LengthsFromATenthToTwoMetres) {
    struct length_case {
        float length;
        bool accepted;
    };
    // Both bounds are inclusive. NaN must be refused too, although it compares false with
    // everything.
    const length_case cases[] = {{0.1f, true},    {2.0f, true},    {0.5f, true},
                                 {0.099f, false}, {2.001f, false}, {0.0f, false},
                                 {-1.0f, false},  {NAN, false},    {INFINITY, false}};
    for (const length_case& c : cases)
        EXPECT_EQ(swing::length_accepted(c.length), c.accepted) << c.length << " m";
    EXPECT_TRUE(swing::length_accepted(swing::FIRST_LENGTH));
}

TEST(SwingSeries, TwentyKeptTheOldestDropped) {
    swing::swing_series series;
    for (int i = 1; i <= 21; ++i)
        series.add({0.1f * i, 5.0f, {}, {}});
    // The 0.1 m entry is gone. The 2.1 m one stays: add does not apply the length limit, so
    // callers check it first.
    ASSERT_EQ(series.entries().size(), 20u);
    EXPECT_FLOAT_EQ(series.entries()[0].length, 0.2f);
    EXPECT_FLOAT_EQ(series.entries()[19].length, 2.1f);
}

// A length of 9.8 / (4 pi^2) m has the small-angle period 1 s.
TEST(SwingSeries, TheoryOfTheTableAndThePlots) {
    const float length = float(9.8 / (4 * M_PI * M_PI));
    struct theory_case {
        float amplitude_deg;
        float exact; // s: the elliptic period
    };
    for (const theory_case c : {theory_case{5, 1.000476f}, theory_case{60, 1.073182f}}) {
        const swing::series_entry e{
            length, c.amplitude_deg, {1.1f, 0.02f, true}, {9.7f, 0.1f, true}};
        const swing::table_values t = swing::theory_of(e);
        EXPECT_NEAR(t.period_small, 1.0f, 1e-6f);
        EXPECT_NEAR(t.period_exact, c.exact, 1e-6f);
        // With T = 1.1 ± 0.02 the square is 1.21 and its error 2 · 1.1 · 0.02 = 0.044.
        EXPECT_NEAR(swing::period_squared(e), 1.21f, 1e-6f);
        EXPECT_NEAR(swing::period_squared_error(e), 0.044f, 1e-6f);
        EXPECT_NEAR(swing::relative_period(e), 1.1f, 1e-6f);
        EXPECT_NEAR(swing::relative_period_error(e), 0.02f, 1e-6f);
        // The slopes are T²/L, so their ratio is the period ratio squared, about 1.152 at 60
        // degrees.
        EXPECT_NEAR(swing::exact_slope(c.amplitude_deg) / swing::small_angle_slope(),
                    double(c.exact) * c.exact, 1e-5);
    }
    EXPECT_NEAR(swing::small_angle_slope(), 4.0284, 1e-4);
}

} // namespace
