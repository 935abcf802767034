/*
 * Checks how the value range of the lower graph's points is found and then widened for a zoom, on
 * plain tables and numbers with no screen involved. One test rejects points by writing -1 into
 * their active row and asks for the range of those left; the other runs lists of ranges through
 * the velocity and energy zooms.
 */
#include <gtest/gtest.h>

#include <string>

#include "workbench/steps/lower_graph_zoom.h"

namespace {

using processing::interval_column_table;

// Columns of 2, 1 and 3 points whose rows are 100 + 10 * column + point.
interval_column_table three_columns() {
    interval_column_table t;
    t.interval_column_count = 3;
    const int counts[] = {2, 1, 3};
    for (int c = 0; c < 3; ++c) {
        t.interval_columns[c].count = static_cast<std::int16_t>(counts[c]);
        // Both rows start equal, so no point counts as rejected yet; the values are left for the
        // test to fill.
        for (int j = 0; j < counts[c]; ++j)
            t.interval_columns[c].point_py[j] = t.interval_columns[c].point_py_active[j] =
                static_cast<std::int16_t>(100 + 10 * c + j);
    }
    return t;
}

TEST(LowerGraphZoom, ActiveRangeLeavesRejectedPointsOut) {
    interval_column_table t = three_columns();
    const float values[3][3] = {{-1.5f, -3}, {-9}, {-2, -0.5f, -4}};
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < t.interval_columns[c].count; ++j)
            t.interval_columns[c].value[j] = values[c][j];
    auto r = processing::active_value_range(t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->min, -9);
    EXPECT_EQ(r->max, -0.5f);
    // This rejects -9 and -0.5, the two extremes; -1.5, -3, -2 and -4 remain, hence -4 to -1.5.
    t.interval_columns[1].point_py_active[0] = -1;
    t.interval_columns[2].point_py_active[1] = -1;
    r = processing::active_value_range(t);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->min, -4);
    EXPECT_EQ(r->max, -1.5f);
    for (int c = 0; c < 3; ++c)
        t.interval_columns[c].point_py_active.fill(-1);
    EXPECT_FALSE(processing::active_value_range(t)) << "every point rejected";
}

// 20 % of the span above, then 20 % of the widened span below; equal values a tenth either way,
// or 0.1 when they are not above 1e-15 (negative velocities of the free fall among them).
TEST(LowerGraphZoom, VelocityAndEnergyRanges) {
    struct zoom_case {
        float min, max;
        float zoomed_min, zoomed_max;
    };
    // For {1, 2} the maximum becomes 2 + 0.2 = 2.2; the span is then 1.2, so the minimum is 1 -
    // 0.24 = 0.76.
    const zoom_case velocity[] = {
        {1, 2, 0.76f, 2.2f},    {-4, -1, -4.72f, -0.4f}, {5, 5, 4.5f, 5.5f},
        {-3, -3, -3.1f, -2.9f}, {0, 0, -0.1f, 0.1f},     {1e-16f, 1e-16f, 1e-16f - 0.1f, 0.1f},
    };
    for (const zoom_case& z : velocity) {
        SCOPED_TRACE("velocities " + std::to_string(z.min) + ".." + std::to_string(z.max));
        const processing::value_range r = processing::zoomed_velocity_range({z.min, z.max});
        EXPECT_NEAR(r.min, z.zoomed_min, 1e-6f);
        EXPECT_NEAR(r.max, z.zoomed_max, 1e-6f);
    }
    // Only the maximum is passed in: the range runs from 0 to 1.2 times it, except for a zero
    // maximum.
    const zoom_case energy[] = {{0, 2, 0, 2.4f}, {0, 0.05f, 0, 0.06f}, {0, 0, -0.1f, 0.1f}};
    for (const zoom_case& z : energy) {
        SCOPED_TRACE("largest energy " + std::to_string(z.max));
        const processing::value_range r = processing::zoomed_energy_range(z.max);
        EXPECT_NEAR(r.min, z.zoomed_min, 1e-7f);
        EXPECT_NEAR(r.max, z.zoomed_max, 1e-7f);
    }
}

} // namespace
