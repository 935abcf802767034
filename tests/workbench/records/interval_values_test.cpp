#include <gtest/gtest.h>

#include <cmath>

#include "experiment/motion_model.h"
#include "experiment/physical_constants.h"
#include "workbench/described_works.h"
#include "workbench/records/interval_values.h"
#include "workbench/records/mms.h"
#include "workbench/records/processing_ranges.h"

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
    s.motion_kind = motion_of(motion);
    s.body_kind = static_cast<lab::body>(body);
    // The friction work is the sliding block's: its energy graph is over the path.
    EXPECT_EQ(variant == 1, motion == 2);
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
        const auto v = processing::compute_interval(described_work(c.setup.motion_kind), c.setup,
                                                    c.e, c.first, c.second, graph_kind::energy);
        EXPECT_NEAR(v.abscissa, c.abscissa, 1e-6f);
        EXPECT_NEAR(v.velocity, c.velocity, 1e-5f);
        EXPECT_NEAR(v.kinetic, c.kinetic, 1e-5f);
        EXPECT_NEAR(v.potential, c.potential, 1e-5f);
        EXPECT_EQ(v.total, v.kinetic + v.potential);
        EXPECT_EQ(v.plotted(graph_kind::energy), v.total);
        // The velocity graph is always over the mid-time, whatever the work.
        const auto velocity =
            processing::compute_interval(described_work(c.setup.motion_kind), c.setup, c.e, c.first,
                                         c.second, graph_kind::velocity);
        EXPECT_EQ(velocity.plotted(graph_kind::velocity), v.velocity);
        EXPECT_NEAR(velocity.abscissa,
                    0.5f * (c.e.measured_time[c.first] + c.e.measured_time[c.second]), 1e-6f);
        // The interval taken the other way round gives the same point.
        const auto reversed =
            processing::compute_interval(described_work(c.setup.motion_kind), c.setup, c.e,
                                         c.second, c.first, graph_kind::energy);
        EXPECT_EQ(reversed.velocity, v.velocity);
        EXPECT_NEAR(reversed.abscissa, v.abscissa, 1e-7f);
        EXPECT_EQ(reversed.total, v.total);
    }
}

// A run without noise: the eight points the motion model gives at 0, T/7, ..., T.
lab::experiment noise_free_run(const lab::lab_setup& setup) {
    const lab::motion_model m = lab::make_motion_model(setup);
    lab::experiment e;
    e.point_count = 8;
    e.path_length = m.path_length;
    for (int i = 0; i < 8; ++i) {
        e.measured_time[std::size_t(i)] = m.total_time * float(i) / 7;
        e.measured_position[std::size_t(i)] =
            lab::coordinate_at(m, setup.motion_kind, e.measured_time[std::size_t(i)]);
    }
    return e;
}

// The rolling bodies on the plane, without noise: the total energy of the intervals of
// neighbouring points, fitted by a straight line against the time. Rolling keeps it; a body that
// slips loses what the friction works off along the slip, and its kinetic energy holds the
// rotation the friction torque gave it, never the rotation of rolling.
TEST(IntervalValues, TheTotalEnergyOfASlippingBodyFallsAndOfARollingOneStays) {
    struct slope_case {
        const char* what;
        int body;
        float angle;
        bool slips;
    };
    const slope_case cases[] = {
        {"ball rolling at 30", 1, 30, false},
        {"ball slipping at 40", 1, 40, true},
        {"solid cylinder slipping at 35", 2, 35, true},
        {"hollow cylinder rolling at 20", 3, 20, false},
        {"hollow cylinder slipping at 45", 3, 45, true},
    };
    for (const slope_case& c : cases) {
        SCOPED_TRACE(c.what);
        lab::lab_setup setup = set_up(1, c.body, 0, c.angle);
        setup.body_slips = c.slips ? 1 : 0;
        setup.body_mass = 0.012f;
        const lab::experiment e = noise_free_run(setup);
        std::array<float, 7> times{}, totals{};
        for (int i = 0; i < 7; ++i) {
            const auto v = processing::compute_interval(described_work(setup.motion_kind), setup, e,
                                                        i, i + 1, graph_kind::energy);
            times[std::size_t(i)] = v.abscissa;
            totals[std::size_t(i)] = v.total;
        }
        const processing::law_fit line = processing::mms(totals, times, 1);
        const float start = totals[0];
        if (!c.slips) {
            EXPECT_NEAR(line.c[1] * e.measured_time[7], 0, 1e-4f * start);
            continue;
        }
        EXPECT_LT(line.c[1], 0) << "friction takes energy away";
        // From the first interval to the last the friction works off mu m g cos(alpha) times the
        // slip, the distance travelled less the arc turned: (a - r eps) (t7^2 - t0^2) / 2.
        const lab::motion_model m = lab::make_motion_model(setup);
        const float k = lab::inertia_factor[std::size_t(c.body)] - 1;
        const float friction = lab::friction_coefficient * setup.body_mass * lab::g *
                               static_cast<float>(std::cos(c.angle * lab::DEGREE));
        const float arc_acceleration = friction / (k * setup.body_mass);
        const float slip =
            (m.acceleration - arc_acceleration) * (times[6] * times[6] - times[0] * times[0]) / 2;
        EXPECT_GT(slip, 0);
        EXPECT_NEAR(start - totals[6], friction * slip, 2e-3f * start);
    }
}

} // namespace
