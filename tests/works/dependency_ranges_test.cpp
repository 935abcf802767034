#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "series_fixture.h"
#include "works/dependency_ranges.h"

namespace {

using works_test::ball_series;
using works_test::DEG;
using works_test::rolling;
using works_test::series_of;
using works_test::sliding;

TEST(DependencyRanges, MeasuredGraph) {
    struct row {
        const char* name;
        lab::experiment_series series;
        lab::lab_setup setup;
        std::array<float, 4> expected; // x_min, x_max, y_min, y_max
    };
    const row rows[] = {
        // sin 30 = 0.5 and a tenth of the widened span: 0 .. 0.555; the points span 0.9 .. 4.0,
        // which holds the theory at 0.555 (3.885), widened from 0 down.
        {"ball at 10, 20, 30", ball_series(), rolling(1), {0, 0.555f, -0.4f, 4.44f}},
        // Every angle 0: the span of 1 widened, 0 .. 1.11; the theory's bound g sets the top.
        {"ball at 0 only",
         series_of({{0, std::array{0.0f, 0.0f}, {}, {}}}),
         rolling(1),
         {0, 1.11f, -0.98f, 10.878f}},
        // Velocity results alone give the points' range, 2 .. 3; the hollow cylinder slides at
        // sin = 0.555, where the theory (3.8086) sets the top.
        {"hollow cylinder, velocity only",
         series_of({{30, {}, std::array{2.5f, 0.5f}, {}}}),
         rolling(3),
         {0, 0.555f, -0.380857f, 3.808573f + 0.1f * 4.189430f}},
        // The coefficient's graph always shows 0 .. 0.4, whatever the points.
        {"block at 20, 30",
         series_of(
             {{20, std::array{0.19f, 0.01f}, {}, {}}, {30, {}, std::array{0.21f, 0.02f}, {}}}),
         sliding(),
         {0, 33.3f, 0, 0.4f}},
        {"block, a coefficient above 0.4",
         series_of({{25, std::array{0.5f, 0.1f}, {}, {}}}),
         sliding(),
         {0, 27.75f, 0, 0.622f}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto range = lab::measured_dependency_range(
            r.series, r.setup.body_kind, r.setup.motion_kind == lab::motion::sliding ? 1 : 0);
        ASSERT_TRUE(range);
        EXPECT_NEAR(range->world_x_min, r.expected[0], 1e-5);
        EXPECT_NEAR(range->world_x_max, r.expected[1], 1e-5);
        EXPECT_NEAR(range->world_y_min, r.expected[2], 1e-5);
        EXPECT_NEAR(range->world_y_max, r.expected[3], 1e-5);
    }
    const auto forces_only = series_of({{20, {}, {}, std::array{0.02f, 0.001f}}});
    EXPECT_FALSE(lab::measured_dependency_range(forces_only, lab::body::plain, 1))
        << "no graph without points";
}

TEST(DependencyRanges, FrictionForceGraph) {
    // Measured at 20 and 30 degrees, 0.021 .. 0.023 N; the theory at 20 degrees (0.02394) raises
    // the top, and the theory's peak where the block starts to slide (11.31 degrees) raises it
    // further: the steps of 0.666 degrees come closest at 17 steps, 11.322 degrees, just past the
    // peak; then a tenth is added.
    const auto s = series_of(
        {{20, {}, {}, std::array{0.022f, 0.001f}}, {30, {}, {}, std::array{0.022f, 0.001f}}});
    const auto range = lab::friction_force_range(s, 0.013f);
    ASSERT_TRUE(range);
    EXPECT_FLOAT_EQ(range->world_x_min, 0);
    EXPECT_NEAR(range->world_x_max, 33.3, 1e-5);
    EXPECT_FLOAT_EQ(range->world_y_min, 0);
    EXPECT_NEAR(range->world_y_max, 1.1 * 9.8 * 0.013 * 0.2 * std::cos(17 * 0.666 * DEG), 1e-6);
    // A force whose error reaches below 0 takes the range down with it.
    const auto low =
        lab::friction_force_range(series_of({{20, {}, {}, std::array{0.01f, 0.02f}}}), 0.013f);
    ASSERT_TRUE(low);
    EXPECT_NEAR(low->world_y_min, -0.01 - 0.1 * (0.03 + 0.01), 1e-6);
    EXPECT_FALSE(lab::friction_force_range(ball_series(), 0.013f)) << "no friction force stored";
}

} // namespace
