/*
 * Checks the pendulum's numerics against one another: the closed-form period against step-by-step
 * integration, simulated measurements against the exact motion, and the harmonic fit against laws
 * whose amplitude and period are known beforehand. In the tests that integrate, the exact period
 * also sets the step or the duration, so an error in it would show up as a mismatch with the
 * integrated motion. The points made by measure then go into the fit, the animation and the energy
 * tests, with the noise passed in as fixed numbers so that each run repeats exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "experiment/motion_model.h"
#include "works/swing/swing_model.h"

namespace {

// Radians in one degree. exact_period, integrate and angle_at take the amplitude in radians, while
// measure, g_from_period and period_ratio take degrees, so many tests carry both deg and
// amplitude; mixing them up still compiles.
constexpr double DEGREE = swing::PI / 180.0;
constexpr std::array<double, 7> amplitudes_deg = {5, 10, 20, 30, 40, 50, 60};
constexpr std::array<double, 3> lengths = {0.1, 0.5, 2.0};

// The period of the integrated motion: four times its first zero of the angle, found by steps of
// the integrator and refined by bisection of the last step.
double integrated_period(double length, double amplitude) {
    // The exact period sets only the step size here. The zero itself is found from the integrated
    // motion, so comparing the result with exact_period is a real check.
    const double h = swing::exact_period(length, amplitude) / swing::STEPS_PER_PERIOD;
    swing::pendulum_state s{amplitude, 0.0};
    double t = 0;
    while (true) {
        const swing::pendulum_state next = swing::rk4_step(s, length, h);
        // Stops before s is overwritten: s and t stay at the last state with a positive angle, and
        // the crossing lies within one step of h after it, which is the bracket the bisection
        // needs.
        if (next.angle <= 0) break;
        s = next;
        t += h;
    }
    double lo = 0;
    double hi = h;
    // Each trial is a single shorter step from the same s, so errors do not build up. Sixty
    // halvings narrow the bracket to h / 2^60, finer than a double resolves at this scale.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (swing::rk4_step(s, length, mid).angle > 0 ? lo : hi) = mid;
    }
    // Released at rest from an extreme, the pendulum first hangs straight down after a quarter of
    // its period.
    return 4 * (t + (lo + hi) / 2);
}

// The argument is the modulus k, not its square: 1.8541 belongs to k² = 0.5, hence the square
// root. The ratios follow from k = sin(amplitude / 2): at 60 degrees k = 0.5 and 1.68575 / (π/2) =
// 1.073182.
TEST(SwingModel, EllipticIntegralKnownValues) {
    EXPECT_NEAR(swing::elliptic_k(0.0), swing::PI / 2, 1e-15);
    EXPECT_NEAR(swing::elliptic_k(0.5), 1.685750354812596, 1e-14);
    EXPECT_NEAR(swing::elliptic_k(std::sqrt(0.5)), 1.854074677301372, 1e-14);
    EXPECT_NEAR(swing::period_ratio(5), 1.000476, 1e-6);
    EXPECT_NEAR(swing::period_ratio(60), 1.073182, 1e-6);
}

// From the exact period the corrected g is 9.8 within 0.1 % up to 60 degrees; the small-angle
// formula alone gives 8.51 at 60 degrees.
TEST(SwingModel, GFromThePeriodWithTheAmplitudesCorrection) {
    // The correction multiplies 4π²L/T² by the square of the period ratio. At 60 degrees the
    // uncorrected value is 9.8 / 1.073182² = 8.509, as checked below.
    for (double deg : amplitudes_deg) {
        const double period = swing::exact_period(1.3, deg * DEGREE);
        EXPECT_NEAR(swing::g_from_period(1.3, period, deg), 9.8, 9.8e-3) << deg << " degrees";
    }
    const double period = swing::exact_period(1.0, 60 * DEGREE);
    EXPECT_NEAR(4 * swing::PI * swing::PI / (period * period), 8.509, 1e-3);
    // At zero amplitude the ratio is 1, so L = 1 and T = 2 leave 4π²/4 = π².
    EXPECT_DOUBLE_EQ(swing::g_from_period(1.0, 2.0, 0), swing::PI * swing::PI);
}

TEST(SwingModel, IntegrationKeepsTheExactPeriod) {
    for (double length : lengths)
        for (double deg : amplitudes_deg) {
            const double amplitude = deg * DEGREE;
            const double exact = swing::exact_period(length, amplitude);
            // This is the sharper test of the period. Near an extreme the angle hardly changes
            // with time, so the full-period check below would barely notice a small timing error,
            // whereas the zero crossing moves with it directly.
            EXPECT_NEAR(integrated_period(length, amplitude) / exact, 1.0, 1e-5)
                << "L = " << length << " m, amplitude " << deg << " degrees";
            const double h = exact / swing::STEPS_PER_PERIOD;
            const swing::pendulum_state end =
                swing::integrate(length, amplitude, h, swing::STEPS_PER_PERIOD);
            EXPECT_NEAR(end.angle / amplitude, 1.0, 1e-5) << "one period back at the amplitude";
        }
}

TEST(SwingModel, IntegrationConservesEnergyOverAPeriod) {
    for (double length : lengths)
        for (double deg : amplitudes_deg) {
            const double amplitude = deg * DEGREE;
            const double h = swing::exact_period(length, amplitude) / swing::STEPS_PER_PERIOD;
            swing::pendulum_state s{amplitude, 0.0};
            const double e0 = swing::energy_per_mass(s, length);
            double worst = 0;
            // The worst step counts, not the last one, because errors within the swing could
            // cancel by the time the pendulum is back at its extreme.
            for (int i = 0; i < swing::STEPS_PER_PERIOD; ++i) {
                s = swing::rk4_step(s, length, h);
                worst = std::max(worst, std::abs(swing::energy_per_mass(s, length) / e0 - 1));
            }
            EXPECT_LT(worst, 1e-6) << "L = " << length << " m, amplitude " << deg << " degrees";
        }
}

// Points from one extreme to the other: the times exact, the arcs L·angle within the 2 % noise.
TEST(SwingModel, MeasuredPointsSpanHalfAPeriod) {
    // Each number stands for the noise of one point: 100 leaves the arc alone, 0 scales it by 0.98
    // and 200 by 1.02. The noise is a factor, so it shrinks with the arc near the lowest point.
    const std::array<int, 8> noise_free = {100, 100, 100, 100, 100, 100, 100, 100};
    const std::array<int, 8> extreme = {0, 200, 0, 200, 0, 200, 0, 200};
    for (double deg : {5.0, 60.0}) {
        const double length = 1.2;
        const double amplitude = deg * DEGREE;
        const swing::measured_points exact = swing::measure(length, deg, noise_free);
        const swing::measured_points noisy = swing::measure(length, deg, extreme);
        EXPECT_FLOAT_EQ(exact.period, float(swing::exact_period(length, amplitude)));
        for (int i = 0; i < swing::POINT_COUNT; ++i) {
            const auto n = std::size_t(i);
            // Eight points make seven intervals of T/14, so point 7 falls at T/2, the opposite
            // extreme.
            EXPECT_FLOAT_EQ(exact.time[n], float(exact.period * i / 14.0));
            const double arc = length * swing::angle_at(length, amplitude, exact.time[n]);
            // The tolerance is a fraction of the full arc rather than of this point's own, because
            // the arc passes through zero between points 3 and 4.
            EXPECT_NEAR(exact.arc[n], arc, 1e-5 * length * amplitude) << "point " << i;
            EXPECT_NEAR(noisy.arc[n], arc * (i % 2 ? 1.02 : 0.98), 1e-5) << "point " << i;
        }
        EXPECT_NEAR(exact.arc[0], length * amplitude, 1e-6);
        EXPECT_NEAR(exact.arc[7], -length * amplitude, 1e-5);
    }
}

// The instants at which measure places its points, in double precision, so that the fit can be
// held to 1e-9 without float rounding.
std::vector<double> times_of(double period) {
    std::vector<double> t;
    for (int i = 0; i < 8; ++i)
        t.push_back(period * i / 14.0);
    return t;
}

TEST(SwingModel, HarmonicFitRecoversNoiseFreeLaw) {
    struct law_case {
        double amplitude;
        double period;
    };
    // One amplitude is negative: dividing by it makes the check cover the sign as well as the
    // size.
    for (const law_case c : {law_case{0.1, 0.7}, law_case{-0.35, 2.2}, law_case{2.1, 3.05}}) {
        const std::vector<double> t = times_of(c.period);
        std::vector<double> s;
        for (double ti : t)
            s.push_back(c.amplitude * std::cos(2 * swing::PI * ti / c.period));
        const auto law = swing::fit_harmonic(t, s);
        ASSERT_TRUE(law);
        EXPECT_NEAR(law->amplitude / c.amplitude, 1.0, 1e-9);
        EXPECT_NEAR(law->period / c.period, 1.0, 1e-9);
        EXPECT_NEAR(swing::harmonic_value(*law, 0.3),
                    c.amplitude * std::cos(2 * swing::PI * 0.3 / c.period), 1e-8);
    }
}

// With the noise at its 2 % bound, alternating in sign, the law stays within the noise; the
// fit of the 60-degree pendulum's points finds its exact period, not the small-angle one.
TEST(SwingModel, HarmonicFitOfMeasuredPoints) {
    // The signs of the noise run - + + - - + + -, so both extremes come out 2 % short.
    const std::array<int, 8> extreme = {0, 200, 200, 0, 0, 200, 200, 0};
    const std::array<int, 8> noise_free = {100, 100, 100, 100, 100, 100, 100, 100};
    for (double deg : {5.0, 20.0, 60.0}) {
        const double length = 0.8;
        const double amplitude = deg * DEGREE;
        for (const auto& random : {noise_free, extreme}) {
            const swing::measured_points p = swing::measure(length, deg, random);
            std::vector<double> t(p.time.begin(), p.time.end());
            std::vector<double> s(p.arc.begin(), p.arc.end());
            const auto law = swing::fit_harmonic(t, s);
            ASSERT_TRUE(law);
            const double exact = swing::exact_period(length, amplitude);
            // Even without noise the period is not matched exactly, since at large amplitudes the
            // motion is not a pure cosine and the points are floats.
            const double tolerance = random == noise_free ? 3e-3 : 2e-2;
            EXPECT_NEAR(law->period / exact, 1.0, tolerance) << deg << " degrees";
            EXPECT_NEAR(law->amplitude / (length * amplitude), 1.0, 2e-2) << deg << " degrees";
            if (deg == 60.0 && random == noise_free) {
                // The exact ratio at 60 degrees is 1.073, so 1.06 leaves room for the fit's error
                // and still rules out the small-angle period, whose ratio is 1.
                EXPECT_GT(law->period / swing::small_angle_period(length), 1.06);
            }
        }
    }
}

// The points a rejection leaves: any three or more of the eight still give the law.
TEST(SwingModel, HarmonicFitOfThePointsLeft) {
    const double period = 1.7;
    const std::vector<double> all = times_of(period);
    // The sets cover the start, the end, wide gaps, and a middle without either extreme. Kept
    // points retain their original times: the law has no phase term, so its cosine must peak at t
    // = 0.
    for (const std::vector<int>& kept : std::vector<std::vector<int>>{
             {0, 1, 2}, {5, 6, 7}, {0, 3, 7}, {1, 2, 3, 4, 5}, {2, 4, 6}}) {
        std::vector<double> t;
        std::vector<double> s;
        for (int i : kept) {
            t.push_back(all[std::size_t(i)]);
            s.push_back(0.2 * std::cos(2 * swing::PI * t.back() / period));
        }
        const auto law = swing::fit_harmonic(t, s);
        ASSERT_TRUE(law);
        EXPECT_NEAR(law->period / period, 1.0, 1e-9) << "from point " << kept.front();
        EXPECT_NEAR(law->amplitude / 0.2, 1.0, 1e-9) << "from point " << kept.front();
    }
}

// The law has only two unknowns, yet two points are refused, as are none at all; the caller gets
// an empty result and must test it before use.
TEST(SwingModel, HarmonicFitNeedsThreePoints) {
    const std::vector<double> t = {0.0, 0.1};
    const std::vector<double> s = {0.1, 0.05};
    EXPECT_FALSE(swing::fit_harmonic(t, s));
    EXPECT_FALSE(swing::fit_harmonic(std::span(t).first(0), std::span(s).first(0)));
}

// Every fifth frame is a measured instant; paced as the ramp works' runs, the longest swing (2 m,
// 60 degrees) plays at the natural pace, well within the 15 s an experiment may take.
TEST(SwingModel, AnimationPlaysTheHalfPeriod) {
    for (double deg : amplitudes_deg)
        for (double length : lengths) {
            // All zeros means every arc is 2 % short, which does not matter here: only the times
            // and the period are read, and the noise leaves those alone.
            const std::array<int, 8> random{};
            const swing::measured_points p = swing::measure(length, deg, random);
            for (int i = 0; i < swing::POINT_COUNT; ++i)
                EXPECT_FLOAT_EQ(float(swing::frame_time(i * swing::FRAMES_PER_POINT, p.period)),
                                p.time[std::size_t(i)]);
            // The longest half period is about 1.52 s: 2.84 s for 2 m at small angles, times
            // 1.073, halved.
            const lab::animation_pace pace = lab::pace_of(p.period / 2, swing::FRAMES);
            EXPECT_EQ(pace.speedup, 1) << deg << " degrees, " << length << " m";
            EXPECT_LE(swing::FRAMES * pace.frame_pause_ms + lab::FINAL_PAUSE_MS,
                      lab::LONGEST_ANIMATION_MS);
        }
    // Seven intervals of five frames plus the starting frame: 7 · 5 + 1 = 36, so the last frame
    // falls on the last point.
    EXPECT_EQ(swing::FRAMES, 36);
}

// Over an interval of a fourteenth of the period the mean velocity stays within 1 % of the speed
// at the interval's middle, and the energy over each interval within 5 % of m g L (1 - cos θ0)
// (the mean velocity and the mean arc both fall short near the extremes).
TEST(SwingModel, IntervalsOfNoiseFreePoints) {
    const std::array<int, 8> noise_free = {100, 100, 100, 100, 100, 100, 100, 100};
    for (double deg : amplitudes_deg) {
        const double length = 1.0;
        const double amplitude = deg * DEGREE;
        const swing::measured_points p = swing::measure(length, deg, noise_free);
        const double energy = 0.05 * 9.8 * length * (1 - std::cos(amplitude));
        for (std::size_t i = 0; i + 1 < p.time.size(); ++i) {
            const swing::interval_energy e =
                swing::energy_over(0.05, length, p.time[i], p.arc[i], p.time[i + 1], p.arc[i + 1]);
            const double middle = (p.time[i] + p.time[i + 1]) / 2.0;
            // The step is the middle time divided by the number of steps, so the integration ends
            // exactly at the middle. That instant never falls on an extreme, so the rate divided
            // by below is not zero. Both velocities are negative on this half swing, and the ratio
            // would expose a wrong sign.
            const swing::pendulum_state s =
                swing::integrate(length, amplitude, middle / 2000, 2000);
            EXPECT_NEAR(e.velocity / (length * s.rate), 1.0, 0.01) << deg << " degrees, " << i;
            EXPECT_NEAR(e.total / energy, 1.0, 0.05) << deg << " degrees, " << i;
            EXPECT_DOUBLE_EQ(e.total, e.kinetic + e.potential);
        }
    }
}

// The potential energy is measured from the lowest point: at 60 degrees the ball has risen by L(1
// - 0.5), which gives 0.05 · 9.8 · 0.5 = 0.245 J.
TEST(SwingModel, Energies) {
    EXPECT_DOUBLE_EQ(swing::kinetic_energy(0.05, 2.0), 0.1);
    EXPECT_NEAR(swing::potential_energy(0.05, 1.0, swing::PI / 3), 0.05 * 9.8 * 0.5, 1e-15);
    EXPECT_DOUBLE_EQ(swing::potential_energy(0.05, 1.0, 0.0), 0.0);
}

} // namespace
