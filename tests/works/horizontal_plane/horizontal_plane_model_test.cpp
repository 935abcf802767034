/*
 * Checks the model of a block sliding to rest under friction against the closed formulas of
 * uniformly decelerated motion with a = mu * 9.8. A slide made from speed and mu gives the
 * stopping time and distance; the eight measuring times, the noisy distances and the interval
 * values are then derived from it in that order. The accepted range of speeds and the pace of the
 * animation are checked separately.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "experiment/motion_model.h"
#include "works/horizontal_plane/horizontal_plane_model.h"

namespace {

namespace hp = lab::horizontal_plane;

TEST(HorizontalPlaneModel, StopsAtTheClosedFormTimeAndDistance) {
    for (float mu : hp::SURFACE_MU) {
        for (float v0 : {0.5f, 1.2f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "mu " << mu << ", V0 " << v0);
            const hp::slide s = hp::make_slide(v0, mu);
            const double ts = v0 / (mu * 9.8);
            const double d = v0 * v0 / (2 * mu * 9.8);
            EXPECT_NEAR(s.stop_time, ts, 1e-6 * ts);
            EXPECT_NEAR(s.stop_distance, d, 1e-6 * d);
            EXPECT_EQ(hp::distance_at(s, s.stop_time), s.stop_distance);
            // Half the time covers three quarters of the way: the part still to go shrinks with
            // the square of the time left, 1 - (1/2)^2 = 0.75.
            EXPECT_NEAR(hp::distance_at(s, s.stop_time / 2), 0.75 * d, 1e-6 * d);
            EXPECT_NEAR(hp::speed_at(s, s.stop_time / 2), v0 / 2, 1e-6);
            EXPECT_EQ(hp::speed_at(s, s.stop_time), 0.0f);
            // After the stop the block has to stay put; the bare formula would turn the speed
            // negative and bring it back.
            EXPECT_EQ(hp::distance_at(s, 2 * s.stop_time), hp::distance_at(s, s.stop_time));
            EXPECT_EQ(hp::speed_at(s, 2 * s.stop_time), 0.0f);
            EXPECT_EQ(hp::distance_at(s, 0), 0.0f);
        }
    }
    // The extremes the table is scaled to: the shortest and the longest slide.
    EXPECT_NEAR(hp::make_slide(0.5f, 0.30f).stop_distance, 0.0425170, 1e-6);
    // 3.0^2 / (2 * 0.15 * 9.8) = 9 / 2.94 = 3.0612 m.
    EXPECT_NEAR(hp::make_slide(3.0f, 0.15f).stop_distance, 3.0612245, 1e-6);
    EXPECT_NEAR(hp::make_slide(3.0f, 0.15f).stop_time, 2.0408163, 1e-6);
}

TEST(HorizontalPlaneModel, TheLongestSlidePlaysInItsOwnTimeWithinTheLongestAnimation) {
    const hp::slide longest = hp::make_slide(hp::MAX_SPEED, hp::SURFACE_MU[2]);
    // Eight points have seven gaps between them; the added 1 is the frame of the start itself.
    const int frames = (hp::POINT_COUNT - 1) * lab::FRAMES_PER_POINT + 1;
    const lab::animation_pace pace = lab::pace_of(longest.stop_time, frames);
    EXPECT_EQ(pace.speedup, 1);
    EXPECT_EQ(pace.frame_pause_ms, 408);
    EXPECT_LE(frames * pace.frame_pause_ms + lab::FINAL_PAUSE_MS, lab::LONGEST_ANIMATION_MS);
}

TEST(HorizontalPlaneModel, EightPointsFromLaunchToStopWithTheNoiseRule) {
    const hp::slide s = hp::make_slide(2.0f, 0.20f);
    const auto t = hp::point_times(s);
    for (int i = 0; i < hp::POINT_COUNT; ++i)
        EXPECT_FLOAT_EQ(t[i], s.stop_time * i / 7);
    // Exact, so that the last point is taken at the very stop and not a rounding step away from
    // it.
    EXPECT_EQ(t[7], s.stop_time);

    struct noise_case {
        int r;
        double factor;
    };
    // The factor is 1 + (r - 100) * 0.0002: 150 gives 1.01. It multiplies the distance, so the
    // point at the start stays at exactly 0 for any r.
    for (const noise_case c : {noise_case{100, 1.0}, {0, 0.98}, {200, 1.02}, {150, 1.01}}) {
        SCOPED_TRACE(c.r);
        std::array<int, hp::POINT_COUNT> r;
        r.fill(c.r);
        const auto x = hp::measured_distances(s, r);
        EXPECT_EQ(x[0], 0.0f);
        for (int i = 1; i < hp::POINT_COUNT; ++i)
            EXPECT_NEAR(x[i], hp::distance_at(s, t[i]) * c.factor, 1e-6);
    }
}

TEST(HorizontalPlaneModel, IntervalsGiveTheSpeedAtMidTimeAndTheFrictionForce) {
    const float mass = 0.2f;
    const hp::slide s = hp::make_slide(2.5f, 0.30f);
    const auto t = hp::point_times(s);
    std::array<int, hp::POINT_COUNT> r;
    r.fill(100);
    const auto x = hp::measured_distances(s, r);
    // Three intervals of two steps each.
    std::array<hp::interval_value, 3> v;
    // Uses points 0-2, 2-4 and 4-6; all three intervals last equally long, which the slope check
    // below relies on.
    for (int i = 0; i < 3; ++i)
        v[i] = hp::interval_between(t[2 * i], x[2 * i], t[2 * i + 2], x[2 * i + 2], mass);
    for (int i = 0; i < 3; ++i) {
        // Under constant deceleration the mean speed over an interval equals the speed at its
        // middle in time, so no further correction is needed.
        EXPECT_NEAR(v[i].velocity, hp::speed_at(s, v[i].mid_time), 1e-5);
        EXPECT_NEAR(v[i].kinetic, mass * v[i].velocity * v[i].velocity / 2, 1e-7);
    }
    // Intervals of equal duration lie on the line of slope -mu m g.
    const float force = hp::friction_force(0.30f, mass);
    // 0.30 * 0.2 * 9.8 = 0.588 N.
    EXPECT_NEAR(force, 0.588, 1e-6);
    for (int i = 0; i + 1 < 3; ++i) {
        const float slope =
            (v[i + 1].kinetic - v[i].kinetic) / (v[i + 1].mean_distance - v[i].mean_distance);
        // The mean distance of an interval lies short of the position at mid-time by an amount
        // that depends only on its duration. For equal durations that offset cancels in the
        // difference, and the slope is the friction force itself with a minus sign.
        EXPECT_NEAR(slope, -force, 1e-4);
    }
}

TEST(HorizontalPlaneModel, SpeedsAcceptedWithinTheRangeBothInclusive) {
    struct speed_case {
        float v0;
        bool accepted;
    };
    // NaN compares false with both ends of the range, so a test written as "below or above" would
    // let it through; it must be refused like infinity.
    const speed_case cases[] = {{0.5f, true},     {3.0f, true},
                                {1.7f, true},     {0.49f, false},
                                {3.01f, false},   {0.0f, false},
                                {-1.0f, false},   {std::numeric_limits<float>::quiet_NaN(), false},
                                {INFINITY, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v0);
        EXPECT_EQ(hp::speed_accepted(c.v0), c.accepted);
    }
}

} // namespace
