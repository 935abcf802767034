/*
 * Compares the theoretical acceleration of bodies on an incline and the friction force on a block
 * with values worked out in tables, on both sides of the slope where rolling or rest gives way to
 * sliding. The edge of the rolling theory's domain and the bound used past it are pinned too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "series_fixture.h"
#include "works/dependency_theory.h"

namespace {

using works_test::DEG;

TEST(DependencyTheory, RollingAndSlidingBodies) {
    struct row {
        std::int16_t body_kind;
        // The sine of the slope: 0.6 goes with the cosine 0.8 in the sliding row, hence tan =
        // 0.75.
        float x;
        float expected;
        const char* why;
    };
    const row rows[] = {
        {1, 0.5f, 9.8f * 0.7143f * 0.5f, "the ball rolls below tan = 0.7"},
        {1, 0.6f, 9.8f * (0.6f - 0.2f * 0.8f), "and slides above it (tan = 0.75)"},
        {2, 0.5f, 9.8f * 0.66f * 0.5f, "the solid cylinder rolls below tan = 0.6"},
        {3, 0.3f, 9.8f * 0.5f * 0.3f, "the hollow cylinder rolls below tan = 0.4"},
        {3, 0.4f, 9.8f * (0.4f - 0.2f * std::sqrt(0.84f)), "and slides above it"},
        {1, 0.0f, 0.0f, "a level plane"},
    };
    for (const row& r : rows)
        EXPECT_NEAR(lab::rolling_acceleration(r.x, static_cast<lab::body>(r.body_kind)), r.expected,
                    1e-5)
            << r.why;
    for (float x : {0.0f, 0.5f, 0.999f})
        EXPECT_TRUE(lab::rolling_theory_defined(x)) << x;
    // The sine 1, a vertical plane, is already outside the domain.
    for (float x : {1.0f, 1.05f, 1.11f})
        EXPECT_FALSE(lab::rolling_theory_defined(x)) << x;
    // Beyond its domain the curve is bounded by g, the limit it tends to at sin = 1.
    EXPECT_FLOAT_EQ(lab::rolling_acceleration_bound(1.11f, lab::body::ball), 9.8f);
    // Inside the domain the bound is the curve itself.
    EXPECT_NEAR(lab::rolling_acceleration_bound(0.6f, lab::body::ball), 9.8f * (0.6f - 0.2f * 0.8f),
                1e-5);

    struct force_row {
        float angle;
        double expected;
        const char* why;
    };
    const double weight = 9.8 * 0.013;
    // Angles in degrees: tan 10 = 0.176 stays under 0.2, so friction just balances the pull along
    // the slope; tan 20 = 0.364 exceeds it.
    const force_row forces[] = {
        {0, 0, "no slope, no friction"},
        {10, weight * std::sin(10 * DEG), "the block rests below tan = 0.2"},
        {20, weight * 0.2 * std::cos(20 * DEG), "and slides above it"},
        {45, weight * 0.2 * std::cos(45 * DEG), "sliding friction falls with the angle"},
    };
    for (const force_row& f : forces)
        EXPECT_NEAR(lab::friction_force(f.angle, 0.013f), f.expected, 1e-7) << f.why;
}

} // namespace
