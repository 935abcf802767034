/*
 * Checks the numbers of the loaded-spring experiment against Hooke's law with g = 9.8: stiffness
 * of an arrangement, extension under n weights, noise, allowed weights, damped settling and the
 * frames of a run. Where a value comes from a formula, a tolerance absorbs the model's float
 * rounding; exact equality is kept for values that one model call has to hand on unchanged from
 * another. The first test ties hk::extension to the formula, and later tests use it as their
 * reference, so a failure there should be looked at first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "works/hooke/hooke_model.h"

namespace {

namespace hk = lab::hooke;
using hk::arrangement;

TEST(HookeModel, ExtensionIsTheLoadOverTheArrangementsStiffness) {
    struct arrangement_case {
        arrangement a;
        double factor;
    };
    // Two equal springs in series share the load's stretch and halve the stiffness; side by side
    // they double it.
    const arrangement_case cases[] = {
        {arrangement::single, 1.0}, {arrangement::series, 0.5}, {arrangement::parallel, 2.0}};
    for (float k : hk::SPRING_K) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "k " << k << ", arrangement " << int(c.a));
            const float k_eff = hk::effective_k(k, c.a);
            EXPECT_FLOAT_EQ(k_eff, k * c.factor);
            const float m = 0.01f;
            for (int n = 0; n <= hk::POINT_COUNT; ++n)
                EXPECT_NEAR(hk::extension(n, m, k_eff), n * m * 9.8 / (k * c.factor), 1e-7);
            std::array<int, hk::POINT_COUNT> r;
            // 100 is the middle of the noise range and stands for a factor of exactly 1, which is
            // why the measured extension may be compared with EXPECT_EQ below.
            r.fill(100);
            const auto p = hk::measured_loads(m, k_eff, r);
            for (int i = 0; i < hk::POINT_COUNT; ++i) {
                EXPECT_NEAR(p[i].force, (i + 1) * m * 9.8, 1e-7);
                EXPECT_EQ(p[i].extension, hk::extension(i + 1, m, k_eff));
            }
        }
    }
}

// The factor is 1 + (r - 100) * 0.0002, so r = 0 gives 0.98, 50 gives 0.99 and 200 gives 1.02. The
// force must stay at its exact value whatever r is.
TEST(HookeModel, NoiseOnTheExtensionOnlyByTheLabsRule) {
    for (const auto& [r, factor] : {std::pair{0, 0.98}, {200, 1.02}, {50, 0.99}}) {
        SCOPED_TRACE(r);
        std::array<int, hk::POINT_COUNT> rs;
        rs.fill(r);
        const auto p = hk::measured_loads(0.02f, 20.0f, rs);
        for (int i = 0; i < hk::POINT_COUNT; ++i) {
            EXPECT_NEAR(p[i].force, (i + 1) * 0.02 * 9.8, 1e-7);
            EXPECT_NEAR(p[i].extension, (i + 1) * 0.02 * 9.8 / 20 * factor, 1e-7);
        }
    }
}

TEST(HookeModel, WeightsRefusedOutsideTheRangeOrWhenEightStretchTooFar) {
    // The limit is the mass whose eight weights stretch the spring by 0.3 m, capped at 0.05 kg.
    // For 5 N/m it is 1.5 / 78.4 = 0.0191 kg; for 20 N/m the formula gives 0.0765, so the cap
    // applies.
    EXPECT_NEAR(hk::weight_limit(5.0f), 0.3 * 5 / (8 * 9.8), 1e-7);
    EXPECT_NEAR(hk::weight_limit(10.0f), 0.0382653, 1e-7);
    EXPECT_EQ(hk::weight_limit(20.0f), 0.05f);
    EXPECT_EQ(hk::weight_limit(80.0f), 0.05f);
    struct weight_case {
        float mass, k_eff;
        hk::weight_check check;
    };
    // Both limits are inclusive, and the range is tested before the stretch: 0.051 kg on 5 N/m
    // breaks both rules and reports out_of_range. On 5 N/m, 0.020 kg gives 8 * 0.020 * 9.8 / 5 =
    // 0.3136 m, hence overstretch. NaN must be refused too, although it compares false with every
    // bound.
    const weight_case cases[] = {
        {0.005f, 5.0f, hk::weight_check::accepted},
        {0.019f, 5.0f, hk::weight_check::accepted},
        {hk::weight_limit(5.0f), 5.0f, hk::weight_check::accepted},
        {0.020f, 5.0f, hk::weight_check::overstretch},
        {0.05f, 5.0f, hk::weight_check::overstretch},
        {0.038f, 10.0f, hk::weight_check::accepted},
        {0.039f, 10.0f, hk::weight_check::overstretch},
        {0.05f, 20.0f, hk::weight_check::accepted},
        {0.05f, 80.0f, hk::weight_check::accepted},
        {0.0049f, 80.0f, hk::weight_check::out_of_range},
        {0.051f, 80.0f, hk::weight_check::out_of_range},
        {0.051f, 5.0f, hk::weight_check::out_of_range},
        {std::numeric_limits<float>::quiet_NaN(), 20.0f, hk::weight_check::out_of_range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " kg on " << c.k_eff << " N/m");
        EXPECT_EQ(hk::check_weight(c.mass, c.k_eff), c.check);
        if (c.check == hk::weight_check::accepted) {
            EXPECT_LE(hk::extension(8, c.mass, c.k_eff), 0.3f + 1e-7f);
        }
    }
}

// Adding weight n starts a damped cosine from the rest position under n - 1 weights towards the
// one under n.
TEST(HookeModel, SettlingSwingsFromTheLastExtensionToTheNewOne) {
    const float m = 0.01f, k_eff = 40.0f;
    for (int n : {1, 4, 8}) {
        SCOPED_TRACE(n);
        const hk::settling s = hk::settling_after(n, m, k_eff);
        EXPECT_EQ(s.from, hk::extension(n - 1, m, k_eff));
        EXPECT_EQ(s.to, hk::extension(n, m, k_eff));
        // The swinging mass is all n weights, not just the one added: four of 0.01 kg on 40 N/m
        // give sqrt(40 / 0.04) = 31.6 rad/s.
        EXPECT_NEAR(s.omega, std::sqrt(k_eff / (n * m)), 1e-4);
        EXPECT_NEAR(hk::settling_at(s, 0), s.from, 1e-7);
        const float period = static_cast<float>(2 * std::numbers::pi / s.omega);
        // A half period swings past the new rest by as much as it started above it, less the
        // damping; after all the frames 2 % of the swing is left.
        const double swing = s.from - s.to;
        // After half a period the cosine is -1, so only the sign and the damping factor separate
        // this offset from the starting one.
        EXPECT_NEAR(hk::settling_at(s, period / 2) - s.to, -swing * std::exp(-s.gamma * period / 2),
                    1e-7);
        EXPECT_NEAR(hk::settling_frame_time(s, hk::SETTLE_FRAMES), hk::SETTLE_PERIODS * period,
                    1e-5 * period);
        EXPECT_NEAR(hk::settling_frame_time(s, hk::SETTLE_FRAMES / hk::SETTLE_PERIODS), period,
                    1e-5 * period);
        // The last frame falls on a whole number of periods, where the cosine is 1 and the damping
        // alone is left. The swing is negative because the extension grows, hence the abs in the
        // tolerance.
        EXPECT_NEAR(hk::settling_at(s, hk::settling_frame_time(s, hk::SETTLE_FRAMES)) - s.to,
                    0.02 * swing, 1e-6 * std::abs(swing));
    }
    EXPECT_LE(hk::RUN_MS, 15000);
}

TEST(HookeModel, ARunPutsEightWeightsOnAndTakesAPointAfterEachSettling) {
    const float m = 0.01f, k_eff = 10.0f;
    const auto frames = hk::run_frames(m, k_eff);
    int pauses = 0, points = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const hk::run_frame& f = frames[k];
        SCOPED_TRACE(k);
        pauses += f.pause_ms;
        // Each weight owns a block of 1 + SETTLE_FRAMES frames: one for putting it on, the rest
        // for its swing. The integer division therefore gives the number of the block, counted
        // from 1.
        const int n = static_cast<int>(k) / (1 + hk::SETTLE_FRAMES) + 1;
        EXPECT_EQ(f.weights, n);
        const double from = hk::extension(n - 1, m, k_eff), to = hk::extension(n, m, k_eff);
        if (k % (1 + hk::SETTLE_FRAMES) == 0) {
            EXPECT_EQ(f.extension, static_cast<float>(from)) << "the weight put on";
            EXPECT_EQ(f.pause_ms, hk::PLACE_MS);
        }
        // The pan never swings above where it started nor below its new rest by more.
        EXPECT_LE(f.extension, 2 * to - from + 1e-6);
        EXPECT_GE(f.extension, from - 1e-6);
        if (f.point_taken) {
            ++points;
            EXPECT_EQ(k % (1 + hk::SETTLE_FRAMES), std::size_t(hk::SETTLE_FRAMES));
            // The point is read on the last frame of the block, with 2 % of the swing still left:
            // for the first weight 0.0098 - 0.000196 = 0.009604 m instead of 0.0098.
            EXPECT_NEAR(f.extension, to + 0.02 * (from - to), 1e-6);
        }
    }
    EXPECT_EQ(points, hk::POINT_COUNT);
    EXPECT_EQ(pauses, hk::RUN_MS);
    EXPECT_EQ(hk::RUN_MS, 9280);
}

TEST(HookeModel, IntervalsAndEnergyGiveTheStiffness) {
    const float m = 0.02f;
    for (float k_eff : {5.0f, 20.0f, 80.0f}) {
        SCOPED_TRACE(k_eff);
        std::array<int, hk::POINT_COUNT> r;
        r.fill(100);
        const auto p = hk::measured_loads(m, k_eff, r);
        for (int i = 0; i + 1 < hk::POINT_COUNT; ++i) {
            // The stiffness of an interval is the force difference over the extension difference,
            // so without noise every pair of neighbours must give k_eff back.
            const auto st = hk::stiffness_between(p[i], p[i + 1]);
            EXPECT_NEAR(st.stiffness, k_eff, 1e-3 * k_eff);
            // Points i and i + 1 carry i + 1 and i + 2 weights, whose mean is i + 1.5.
            EXPECT_NEAR(st.mean_force, (i + 1.5) * m * 9.8, 1e-6);
        }
        for (const auto& q : p)
            EXPECT_NEAR(hk::spring_energy(q), k_eff * q.extension * q.extension / 2, 1e-6);
    }
}

} // namespace
