/*
 * Checks the model of a ball sinking in a liquid against formulas written out in the tests, for
 * each liquid and ball at both ends of the radius range. The set-ups split by Reynolds number: up
 * to 1 Stokes' law holds as it is, above 1 a drag factor slows the ball. Further tests check what
 * both regimes share: the run's end, depth as the integral of velocity, a smooth join at Re = 1,
 * and the viscosity and drag work computed back from the motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "works/fluid/fluid_model.h"

namespace {

// Used only in failure traces; the order has to follow FLUID_LIQUIDS, as FLUID_BALLS sets that of
// the ball names, or a failure is reported under the wrong name.
constexpr const char* LIQUID_NAMES[] = {"glycerine", "castor oil", "motor oil"};
constexpr const char* BALL_NAMES[] = {"steel", "lead", "glass"};
constexpr double RADII_MM[] = {lab::FLUID_RADIUS_MIN_MM, lab::FLUID_RADIUS_MAX_MM};

// Runs the check on 3 liquids x 3 balls x 2 radii = 18 set-ups, handing over the radius in metres.
// The trace names the set-up in the message of a check that fails inside the callback.
template <typename Check> void for_every_set_up(Check check) {
    for (int l = 0; l < 3; ++l) {
        for (int b = 0; b < 3; ++b) {
            for (double r_mm : RADII_MM) {
                SCOPED_TRACE(std::string(LIQUID_NAMES[l]) + ", " + BALL_NAMES[b] +
                             ", r = " + std::to_string(r_mm) + " mm");
                check(lab::FLUID_LIQUIDS[l], lab::FLUID_BALLS[b], r_mm * 1e-3);
            }
        }
    }
}

// The closed forms the motion must follow, written out here independently of the model.
TEST(FluidModel, StokesClosedFormsWhereReynoldsIsAtMostOne) {
    int stokes_cases = 0;
    for_every_set_up([&](const lab::fluid_liquid& liq, const lab::fluid_ball& ball, double r) {
        const double eta = liq.viscosity, rf = liq.density, rb = ball.density;
        const double vt = 2 * r * r * (rb - rf) * 9.8 / (9 * eta);
        const double tau = 2 * rb * r * r / (9 * eta);
        const double re = 2 * r * rf * vt / eta;
        const lab::fluid_motion m = lab::make_fluid_motion(liq, ball, r);
        // The Stokes values are kept in both regimes, so they are checked before the fast set-ups
        // drop out.
        EXPECT_NEAR(m.stokes_velocity, vt, 1e-12 * vt);
        EXPECT_NEAR(m.stokes_time, tau, 1e-12 * tau);
        // Leaves the callback for this set-up only; the loop goes on with the next.
        if (re > 1) return;
        ++stokes_cases;
        EXPECT_NEAR(m.terminal_velocity, vt, 1e-12 * vt);
        EXPECT_NEAR(m.time_constant, tau, 1e-12 * tau);
        EXPECT_NEAR(m.reynolds, re, 1e-12 * re);
        for (double t : {0.0, tau / 3, tau, 5 * tau, m.run_time / 2, m.run_time}) {
            // The tolerance is scaled by the terminal velocity, not the expected value, which is 0
            // at t = 0.
            EXPECT_NEAR(lab::velocity_at(m, t), vt * (1 - std::exp(-t / tau)), 1e-9 * vt);
            EXPECT_NEAR(lab::depth_at(m, t), vt * (t - tau * (1 - std::exp(-t / tau))),
                        1e-9 * vt * (t + tau));
        }
    });
    // With the 4 fast cases of the next test this makes up all 18, so neither branch can quietly
    // run empty.
    EXPECT_EQ(stokes_cases, 14);
}

TEST(FluidModel, AboveReynoldsOneTheDragBalancesTheNetWeight) {
    int fast_cases = 0;
    for_every_set_up([&](const lab::fluid_liquid& liq, const lab::fluid_ball& ball, double r) {
        const lab::fluid_motion m = lab::make_fluid_motion(liq, ball, r);
        // The regime is chosen by the Reynolds number at the Stokes velocity; the one at the real,
        // lower velocity must still exceed 1, as checked below.
        if (m.stokes_velocity * 2 * r * liq.density / liq.viscosity <= 1) return;
        ++fast_cases;
        const double volume = 4.0 / 3.0 * std::numbers::pi * r * r * r;
        const double weight = (ball.density - liq.density) * volume * 9.8;
        const double vt = m.terminal_velocity;
        const double re = 2 * r * liq.density * vt / liq.viscosity;
        // Dividing by 1.15 brings the factor to 1 at Re = 1, where 1 + 0.15 * 1 = 1.15, so the
        // drag has no jump there.
        const double drag =
            6 * std::numbers::pi * liq.viscosity * r * vt * (1 + 0.15 * std::pow(re, 0.687)) / 1.15;
        EXPECT_NEAR(drag, weight, 1e-12 * weight);
        EXPECT_GT(re, 1);
        EXPECT_LT(vt, m.stokes_velocity);
        EXPECT_NEAR(m.reynolds, re, 1e-12 * re);
        // With tau = mass * vt / weight the exponential starts with the acceleration vt / tau =
        // weight / mass.
        const double tau = ball.density * volume * vt / weight;
        EXPECT_NEAR(m.time_constant, tau, 1e-12 * tau);
        for (double t : {tau / 2, 2 * tau, m.run_time}) {
            EXPECT_NEAR(lab::velocity_at(m, t), vt * (1 - std::exp(-t / tau)), 1e-9 * vt);
            EXPECT_NEAR(lab::depth_at(m, t), vt * (t - tau * (1 - std::exp(-t / tau))),
                        1e-9 * vt * (t + tau));
        }
    });
    // Lead in castor oil, and all three balls in motor oil, at 3 mm.
    EXPECT_EQ(fast_cases, 4);
}

TEST(FluidModel, TheRunEndsAtTheMeasuredDepthAndThePointsSpanIt) {
    for_every_set_up([](const lab::fluid_liquid& liq, const lab::fluid_ball& ball, double r) {
        const lab::fluid_motion m = lab::make_fluid_motion(liq, ball, r);
        EXPECT_NEAR(lab::depth_at(m, m.run_time), 0.5, 1e-12);
        EXPECT_EQ(lab::fluid_point_time(m, 0), 0.0);
        EXPECT_DOUBLE_EQ(lab::fluid_point_time(m, 7), m.run_time);
        EXPECT_EQ(lab::depth_at(m, 0), 0.0);
        // The depth is the integral of the velocity, and the ball starts with the net weight's
        // acceleration.
        const double h = m.time_constant * 1e-4;
        // A central difference stands in for the derivative; h is a ten-thousandth of the time
        // constant, so its own error is far below the tolerance.
        for (double t : {m.time_constant, m.run_time / 3}) {
            const double slope = (lab::depth_at(m, t + h) - lab::depth_at(m, t - h)) / (2 * h);
            EXPECT_NEAR(slope, lab::velocity_at(m, t), 1e-6 * m.terminal_velocity);
        }
        // The mean acceleration over h falls short of the initial one by about h / (2 tau) = 5e-5
        // of it, well within 1e-3.
        EXPECT_NEAR(lab::velocity_at(m, h) / h, m.net_weight / m.mass,
                    1e-3 * m.net_weight / m.mass);
    });
}

TEST(FluidModel, TheDragFactorMeetsStokesAtReynoldsOne) {
    // The factor stays at 1 up to Re = 1; at Re = 10 it is (1 + 0.15 * 4.864) / 1.15, about 1.504.
    const struct {
        double re, factor;
    } cases[] = {{0, 1}, {0.5, 1}, {1, 1}, {10, (1 + 0.15 * std::pow(10.0, 0.687)) / 1.15}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lab::drag_factor(c.re), c.factor) << c.re;
    EXPECT_NEAR(lab::drag_factor(1 + 1e-9), 1, 1e-9);
    // So the terminal velocity goes on smoothly through the radius where Re reaches 1.
    const lab::fluid_liquid& oil = lab::FLUID_LIQUIDS[2];
    const lab::fluid_ball& steel = lab::FLUID_BALLS[0];
    // Bisection for the critical radius: low keeps Re below 1 and high keeps it at 1 or more, and
    // 100 halvings narrow the gap to the precision of a double.
    double low = 0.5e-3, high = 3e-3;
    for (int k = 0; k < 100; ++k) {
        const double mid = (low + high) / 2;
        (lab::make_fluid_motion(oil, steel, mid).reynolds < 1 ? low : high) = mid;
    }
    const double below = lab::make_fluid_motion(oil, steel, low * (1 - 1e-7)).terminal_velocity;
    const double above = lab::make_fluid_motion(oil, steel, low * (1 + 1e-7)).terminal_velocity;
    // Stokes velocity grows with the radius squared, so the step of 2e-7 in radius alone accounts
    // for about 4e-7; a jump between the regimes would show above 1e-6.
    EXPECT_NEAR(above / below, 1, 1e-6);
}

TEST(FluidModel, StokesViscosityAndDragWorkGiveBackTheLiquid) {
    for_every_set_up([](const lab::fluid_liquid& liq, const lab::fluid_ball& ball, double r) {
        const lab::fluid_motion m = lab::make_fluid_motion(liq, ball, r);
        const double eta = lab::stokes_viscosity(liq, ball, r, m.terminal_velocity);
        if (m.reynolds <= 1) {
            EXPECT_NEAR(eta, liq.viscosity, 1e-12 * liq.viscosity);
        } else {
            // The ball is slower than Stokes' law says by the drag factor, so that law read
            // backwards gives a viscosity too large by the same factor.
            EXPECT_NEAR(eta, liq.viscosity * lab::drag_factor(m.reynolds), 1e-9 * eta);
        }
        // At the terminal speed the drag's work grows by the net weight per metre.
        const double v = m.terminal_velocity;
        // Equal speeds cancel the kinetic energy, leaving the net weight times 0.3 - 0.1 = 0.2 m.
        EXPECT_NEAR(lab::drag_work(m, 0.3, v) - lab::drag_work(m, 0.1, v), 0.2 * m.net_weight,
                    1e-12 * m.net_weight);
        // At depth 0 the weight has done no work, so only the kinetic energy remains, with a minus
        // sign.
        EXPECT_NEAR(lab::drag_work(m, 0, v), -m.mass * v * v / 2, 1e-15);
    });
}

} // namespace
