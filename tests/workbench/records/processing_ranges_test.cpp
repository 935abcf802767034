/*
 * Checks the choice of point pairs and the graph ranges computed from them. The first test counts
 * the pairs visited for eight points, the second computes velocity and energy ranges for whole
 * runs and then restores the velocity range, and the third tries the widening of an empty range
 * alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "workbench/described_works.h"
#include "workbench/records/processing_ranges.h"

namespace {

TEST(ProcessingRanges, EightPointsGiveTwentyFivePairsOfGapsOneToFive) {
    std::array<int, 8> per_gap{};
    std::set<std::pair<int, int>> pairs;
    // A failed ASSERT leaves only this call of the lambda, before the pair is counted.
    processing::for_each_range_pair(8, [&](int i, int j) {
        ASSERT_LT(i, j);
        ASSERT_LE(j, 7);
        ++per_gap[j - i];
        pairs.insert({i, j});
    });
    EXPECT_EQ(pairs.size(), 25u);
    // The index is the gap j - i: 7 + 6 + 5 + 4 + 3 = 25, and gaps 6 and 7 stay at 0.
    EXPECT_EQ(per_gap, (std::array<int, 8>{0, 7, 6, 5, 4, 3, 0, 0}));
}

struct range_case {
    const char* name;
    int motion_kind;
    float angle;
    float path_length;
    std::array<float, 8> positions;
    float velocity_min, velocity_max, saved_velocity_min, saved_velocity_max;
    float energy_min, energy_max, saved_energy_max;
};

TEST(ProcessingRanges, WidenedSavedAndNeverEmpty) {
    const float slope = 0.7f / std::cos(10 * 0.017453292f);
    // g h of the resting block, m = 1.
    const float resting = slope * static_cast<float>(std::sin(10 * 0.017453292519943295)) * 9.8f;
    // Each widening adds a fifth of the width: 5 + 0.2 * 10 = 7, then -5 - 0.2 * 12 = -7.4. The
    // energy 86 of pair 0..1 is 9.8 * 7.5 for the mean height plus 25 / 2 for the speed.
    const range_case cases[] = {
        // Velocities -5 .. 5 widen to 7, then -7.4 from the widened maximum. The pair 0..7 would
        // have the largest energy, 98, but gaps 6 and 7 are not used: the largest is 86 (pair
        // 0..1), the smallest (49) gives way to 0.
        {"gaps 6 and 7 unused",
         0,
         0,
         0.8f,
         {10, 5, 5, 5, 5, 5, 5, 10},
         -7.4f,
         7,
         -7.4f,
         7,
         0,
         86 * 1.2f,
         86 * 1.2f},
        // Nothing moves: the working velocity range opens to -0.1 .. 0.1, the saved one stays.
        {"motionless block",
         2,
         10,
         slope,
         {},
         -0.1f,
         0.1f,
         0,
         0,
         0,
         1.2f * resting,
         1.2f * resting},
        // Heights all 0: the energy range is empty as well.
        {"all energies zero", 0, 0, 0.8f, {}, -0.1f, 0.1f, 0, 0, -0.1f, 0.1f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::lab_setup setup;
        setup.motion_kind = motion_of(c.motion_kind);
        setup.plane_angle_deg = c.angle;
        setup.body_mass = 1;
        lab::experiment e;
        e.path_length = c.path_length;
        e.point_count = 8;
        e.measured_position = c.positions;
        // Points one second apart make the velocity of neighbours simply the difference of their
        // positions.
        for (int i = 0; i < 8; ++i)
            e.measured_time[i] = static_cast<float>(i);
        processing::derived_ranges r;
        processing::compute_processing_ranges(r, described_work(c.motion_kind), setup, e);
        EXPECT_FLOAT_EQ(r.velocity_min, c.velocity_min);
        EXPECT_FLOAT_EQ(r.velocity_max, c.velocity_max);
        EXPECT_FLOAT_EQ(r.saved_velocity_min, c.saved_velocity_min);
        EXPECT_FLOAT_EQ(r.saved_velocity_max, c.saved_velocity_max);
        EXPECT_FLOAT_EQ(r.energy_min, c.energy_min);
        EXPECT_FLOAT_EQ(r.energy_max, c.energy_max);
        EXPECT_FLOAT_EQ(r.saved_energy_max, c.saved_energy_max);

        // Overwriting the working range first proves that the restore sets it again. For the
        // motionless block the result must be -0.1 .. 0.1 although the saved range is 0 .. 0.
        r.velocity_min = r.velocity_max = 3;
        processing::restore_velocity_range(r);
        EXPECT_FLOAT_EQ(r.velocity_min, c.velocity_min);
        EXPECT_FLOAT_EQ(r.velocity_max, c.velocity_max);
    }
}

TEST(ProcessingRanges, ZeroWidthCorrection) {
    struct widen {
        float max, min, wide_max, wide_min;
    };
    // An empty range at 2 opens by 0.2 each way, at 0 and -2 by 0.1. A width of 1e-16 counts as
    // empty, while -1 .. 1 stays as it is.
    const widen cases[] = {
        {0, 0, 0.1f, -0.1f}, {2, 2, 2.2f, 1.8f},       {-2, -2, -1.9f, -2.1f},
        {1, -1, 1, -1},      {1e-16f, 0, 0.1f, -0.1f},
    };
    for (const auto& c : cases) {
        // The function changes its arguments in place, maximum first, so it gets copies.
        float max = c.max, min = c.min;
        processing::widen_empty_range(max, min);
        EXPECT_FLOAT_EQ(max, c.wide_max) << c.max << ".." << c.min;
        EXPECT_FLOAT_EQ(min, c.wide_min) << c.max << ".." << c.min;
    }
}

} // namespace
