#include <gtest/gtest.h>

#include <cmath>

#include "experiment/physical_constants.h"
#include "workbench/interval_values.h"

namespace {

using processing::graph_kind;

// Four points 0.1 s apart; the coordinate a falling height or a distance down the slope.
lab::experiment points(float x0, float x1, float x2, float x3) {
    lab::experiment e;
    e.point_count = 4;
    e.path_length = 1.0f;
    e.measured_time = {0.0f, 0.1f, 0.2f, 0.3f};
    e.measured_position = {x0, x1, x2, x3};
    return e;
}

lab::lab_setup set_up(int motion, int body, int variant, float angle) {
    lab::lab_setup s;
    s.motion_kind = static_cast<std::int16_t>(motion);
    s.body_kind = static_cast<std::int16_t>(body);
    s.processing_variant = static_cast<std::int16_t>(variant);
    s.plane_angle_deg = angle;
    s.body_mass = 2.0f;
    return s;
}

TEST(IntervalValues, VelocityAndEnergiesOfAnInterval) {
    const float sin30 = float(std::sin(30 * lab::DEGREE));
    struct values_case {
        const char* what;
        lab::lab_setup setup;
        lab::experiment e;
        int first, second;
        float abscissa, velocity, kinetic, potential;
    };
    const values_case cases[] = {
        // The height falls: a negative velocity; P = m g (H1 + H2) / 2.
        {"free fall", set_up(0, 0, 0, 0), points(0.8f, 0.75f, 0.6f, 0.35f), 0, 2, 0.1f, -1.0f,
         0.5f * 2 * 1.0f, 1.4f * 2 * 4.9f},
        // Heights below the floor still give a positive potential energy.
        {"free fall below the floor", set_up(0, 0, 0, 0), points(-0.1f, -0.2f, -0.3f, -0.4f), 1, 3,
         0.2f, -1.0f, 0.5f * 2 * 1.0f, 0.6f * 2 * 4.9f},
        // A rolling ball: K = 7/5 m v^2 / 2; P from the height left above the bottom of the plane.
        {"ball on the plane", set_up(1, 1, 0, 30), points(0, 0.05f, 0.2f, 0.45f), 1, 3, 0.2f, 2.0f,
         0.5f * 1.4f * 2 * 4.0f, (1.0f - 0.25f) * sin30 * 2 * 9.8f},
        // The friction work plots the energy over the mean distance.
        {"block, friction work", set_up(2, 0, 1, 30), points(0, 0.05f, 0.2f, 0.45f), 0, 2, 0.1f,
         1.0f, 0.5f * 2 * 1.0f, (1.0f - 0.1f) * sin30 * 2 * 9.8f},
    };
    for (const values_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v =
            processing::compute_interval(c.setup, c.e, c.first, c.second, graph_kind::energy);
        EXPECT_NEAR(v.abscissa, c.abscissa, 1e-6f);
        EXPECT_NEAR(v.velocity, c.velocity, 1e-5f);
        EXPECT_NEAR(v.kinetic, c.kinetic, 1e-5f);
        EXPECT_NEAR(v.potential, c.potential, 1e-5f);
        EXPECT_EQ(v.total, v.kinetic + v.potential);
        EXPECT_EQ(v.plotted(graph_kind::energy), v.total);
        // The velocity graph is always over the mid-time, whatever the work.
        const auto velocity =
            processing::compute_interval(c.setup, c.e, c.first, c.second, graph_kind::velocity);
        EXPECT_EQ(velocity.plotted(graph_kind::velocity), v.velocity);
        EXPECT_NEAR(velocity.abscissa,
                    0.5f * (c.e.measured_time[c.first] + c.e.measured_time[c.second]), 1e-6f);
        // The interval taken the other way round gives the same point.
        const auto reversed =
            processing::compute_interval(c.setup, c.e, c.second, c.first, graph_kind::energy);
        EXPECT_EQ(reversed.velocity, v.velocity);
        EXPECT_NEAR(reversed.abscissa, v.abscissa, 1e-7f);
        EXPECT_EQ(reversed.total, v.total);
    }
}

} // namespace
