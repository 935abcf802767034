#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "experiment/motion_model.h"
#include "workbench/records/mms.h"
#include "works/fluid/fluid_model.h"

namespace {

// Eight noisy depths of one run, as the experiment measures them.
struct run_points {
    std::array<float, 8> t{}, x{};
};

run_points measure(const lab::fluid_motion& m, std::mt19937& random) {
    std::uniform_int_distribution<int> r(0, 32767);
    run_points p;
    for (int i = 0; i < 8; ++i) {
        p.t[i] = static_cast<float>(lab::fluid_point_time(m, i));
        p.x[i] = lab::measured_coordinate(static_cast<float>(lab::depth_at(m, p.t[i])), r(random));
    }
    return p;
}

// What the student finds: v_t from the linear law of the displacement and from the constant law
// of the velocities over the intervals between neighbouring points, and the drag force from the
// linear law of the drag's work against the depth over the same intervals.
struct found {
    double by_displacement = 0, by_velocity = 0, drag = 0;
    std::vector<float> velocities;
};

found process(const lab::fluid_motion& m, const run_points& p) {
    found f;
    f.by_displacement = processing::mms(p.x, p.t, 1).c[1];
    std::vector<float> mid_t, v, mid_x, work;
    for (int i = 0; i + 1 < 8; ++i) {
        const float speed = (p.x[i + 1] - p.x[i]) / (p.t[i + 1] - p.t[i]);
        mid_t.push_back((p.t[i] + p.t[i + 1]) / 2);
        v.push_back(speed);
        mid_x.push_back((p.x[i] + p.x[i + 1]) / 2);
        work.push_back(static_cast<float>(lab::drag_work(m, mid_x.back(), speed)));
    }
    // The first interval is still speeding up where the ball is fast; the student rejects it.
    f.by_velocity = processing::mms(std::span(v).subspan(1), std::span(mid_t).subspan(1), 0).c[0];
    f.drag = processing::mms(std::span(work).subspan(1), std::span(mid_x).subspan(1), 1).c[1];
    f.velocities = v;
    return f;
}

// The most that a relative noise of 2 % on every depth can move the two results: the slope of the
// line is a sum of the depths with the weights (t_i - mean t) / sum (t - mean t)^2; the mean of the
// velocities of intervals 1..6 is (x_7 - x_1) / (t_7 - t_1), give or take the constant law's grid
// of a hundredth of their spread.
double slope_noise(const lab::fluid_motion& m) {
    double mean = 0, spread = 0, worst = 0;
    for (int i = 0; i < 8; ++i)
        mean += lab::fluid_point_time(m, i) / 8;
    for (int i = 0; i < 8; ++i)
        spread += std::pow(lab::fluid_point_time(m, i) - mean, 2);
    for (int i = 0; i < 8; ++i) {
        const double t = lab::fluid_point_time(m, i);
        worst += std::fabs(t - mean) / spread * 0.02 * lab::depth_at(m, t);
    }
    return worst / m.terminal_velocity;
}

double mean_velocity_noise(const lab::fluid_motion& m, const std::vector<float>& v) {
    const double x1 = lab::depth_at(m, lab::fluid_point_time(m, 1));
    const double x7 = lab::depth_at(m, lab::fluid_point_time(m, 7));
    const auto [low, high] = std::minmax_element(v.begin() + 1, v.end());
    return 0.02 * (x7 + x1) / (x7 - x1) + (*high - *low) / 100 / m.terminal_velocity;
}

TEST(FluidProcessing, BelowReynoldsOneStokesGivesTheViscosityBackWithinTheNoise) {
    std::mt19937 random(4711);
    for (int l = 0; l < 3; ++l) {
        for (int b = 0; b < 3; ++b) {
            for (double r_mm = 0.5; r_mm <= 3.0; r_mm += 0.5) {
                const auto& liquid = lab::FLUID_LIQUIDS[l];
                const auto& ball = lab::FLUID_BALLS[b];
                const double r = r_mm * 1e-3;
                const lab::fluid_motion m = lab::make_fluid_motion(liquid, ball, r);
                if (m.reynolds > 1) continue;
                SCOPED_TRACE("liquid " + std::to_string(l) + ", ball " + std::to_string(b) +
                             ", r = " + std::to_string(r_mm) + " mm");
                for (int run = 0; run < 5; ++run) {
                    const found f = process(m, measure(m, random));
                    // v_t and eta are inversely proportional: the same relative bound, to first
                    // order, and the start's lag of v_t tau adds at most tau / T to it.
                    const double lag = m.time_constant / m.run_time;
                    const double eta = lab::stokes_viscosity(liquid, ball, r, f.by_displacement);
                    EXPECT_NEAR(eta / liquid.viscosity, 1, 1.05 * slope_noise(m) + lag);
                    const double by_v = lab::stokes_viscosity(liquid, ball, r, f.by_velocity);
                    EXPECT_NEAR(by_v / liquid.viscosity, 1,
                                1.05 * mean_velocity_noise(m, f.velocities) + lag);
                    EXPECT_NEAR(f.drag / m.net_weight, 1, 0.01);
                }
            }
        }
    }
}

TEST(FluidProcessing, AboveReynoldsOneTheViscosityOfStokesLawComesOutTooLarge) {
    std::mt19937 random(4711);
    const struct {
        int liquid, ball;
        double r_mm;
    } cases[] = {{2, 0, 3.0}, {2, 1, 3.0}, {2, 1, 2.0}, {2, 2, 3.0}, {1, 1, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.liquid) + ", " + std::to_string(c.ball) + ", " +
                     std::to_string(c.r_mm));
        const auto& liquid = lab::FLUID_LIQUIDS[c.liquid];
        const auto& ball = lab::FLUID_BALLS[c.ball];
        const lab::fluid_motion m = lab::make_fluid_motion(liquid, ball, c.r_mm * 1e-3);
        ASSERT_GT(m.reynolds, 1);
        const found f = process(m, measure(m, random));
        const double eta = lab::stokes_viscosity(liquid, ball, c.r_mm * 1e-3, f.by_velocity);
        EXPECT_NEAR(eta / liquid.viscosity, lab::drag_factor(m.reynolds),
                    0.03 * lab::drag_factor(m.reynolds));
    }
}

} // namespace
