/*
 * Checks the mechanics of the two-ball impact. A helper builds a model for each material and mass,
 * and the tests compare its velocities with the quantities derived from them and with closed
 * formulas, then follow the balls along the groove. Separate tests with fixed numbers pin the
 * velocities, the radii, the mass limits and the noise on measured points, so an error shared by
 * the model and the formulas would still show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "works/impact/impact_model.h"

namespace {

// Every mass of the series' range, a gram apart, for every material.
template <typename F> void for_every_experiment(F check) {
    for (const lab::impact_material& material : lab::impact_materials)
        for (int grams = 20; grams <= 500; ++grams) {
            const float m2 = float(grams) / 1000.0f;
            SCOPED_TRACE(testing::Message() << "e " << material.restitution << ", m2 " << m2);
            check(lab::make_impact_model(m2, material.restitution));
        }
}

TEST(ImpactModel, MomentumIsKeptAndEnergyFollowsItsClosedForm) {
    for_every_experiment([](const lab::impact_model& m) {
        const auto d = lab::derive_impact(m.m1, m.m2, m.v1, m.u1, m.u2);
        // A failed ASSERT returns from the lambda alone: this experiment stops before the empty
        // result is dereferenced, and the sweep goes on.
        ASSERT_TRUE(d.has_value());
        EXPECT_FLOAT_EQ(d->momentum_before, 0.05f);
        EXPECT_NEAR(d->momentum_after, d->momentum_before, 1e-6f * d->momentum_before);
        const float k = m.m2 / m.m1;
        // The lost share of the energy is (1 - e^2) * m2 / (m1 + m2). With e = 0.95 and m2 = 0.5
        // that is 0.0975 * 0.5 / 0.6 = 0.08125, leaving 0.91875.
        EXPECT_NEAR(d->energy_ratio, 1 - (1 - m.e * m.e) * m.m2 / (m.m1 + m.m2), 2e-6f);
        EXPECT_NEAR(lab::theory_energy_ratio(k, m.e), d->energy_ratio, 2e-6f);
        EXPECT_NEAR(d->restitution, m.e, 2e-6f);
        EXPECT_NEAR(lab::theory_u1_ratio(k, m.e), m.u1 / m.v1, 2e-6f);
        EXPECT_NEAR(lab::theory_u2_ratio(k, m.e), m.u2 / m.v1, 2e-6f);
    });
}

TEST(ImpactModel, VelocitiesAfterTheImpact) {
    struct velocity_case {
        float m2, e, u1, u2, energy_ratio;
    };
    // With m1 = 0.1 and v1 = 0.5, u1 = v1 * (m1 - e * m2) / (m1 + m2). For m2 = 0.5 and e = 0.95
    // this is 0.5 * (0.1 - 0.475) / 0.6 = -0.3125: ball 1 bounces back from the heavier ball.
    const velocity_case cases[] = {
        {0.1f, 0.95f, 0.0125f, 0.4875f, 0.95125f},
        {0.1f, 0.0f, 0.25f, 0.25f, 0.5f},
        {0.5f, 0.95f, -0.3125f, 0.1625f, 0.91875f},
        {0.2f, 0.6f, -0.1f / 3, 0.08f / 0.3f, 1 - 0.64f * 2 / 3},
        {0.02f, 0.95f, 0.3375f, 0.8125f, 1 - 0.0975f / 6},
    };
    for (const velocity_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "m2 " << c.m2 << ", e " << c.e);
        const lab::impact_model m = lab::make_impact_model(c.m2, c.e);
        EXPECT_NEAR(m.u1, c.u1, 1e-6f);
        EXPECT_NEAR(m.u2, c.u2, 1e-6f);
        EXPECT_NEAR(lab::derive_impact(m.m1, m.m2, m.v1, m.u1, m.u2)->energy_ratio, c.energy_ratio,
                    1e-5f);
    }
}

// Ball 1 touches ball 2 at the impact; four instants lie before it and four after it; both balls
// stay on the groove to the end; plasticine balls move on touching.
TEST(ImpactModel, TheRunOnTheGroove) {
    for_every_experiment([](const lab::impact_model& m) {
        EXPECT_FLOAT_EQ(m.impact_time, 0.6f);
        EXPECT_FLOAT_EQ(m.total_time, 1.2f);
        const lab::ball_positions at_impact = lab::positions_at(m, m.impact_time);
        EXPECT_NEAR(at_impact.x2 - at_impact.x1, m.r1 + m.r2, 1e-6f);
        EXPECT_FLOAT_EQ(lab::positions_at(m, 0).x1, 0.0f);
        // The instants are i * 1.2 / 7, so the impact at 0.6 falls between 0.514 (i = 3) and 0.686
        // (i = 4) and no point coincides with it.
        for (int i = 0; i < lab::IMPACT_POINTS; ++i)
            EXPECT_EQ(lab::measured_time(m, i) < m.impact_time, i < lab::IMPACT_POINTS / 2) << i;
        const lab::ball_positions end = lab::positions_at(m, m.total_time);
        EXPECT_GE(end.x1 - m.r1, lab::GROOVE_START);
        EXPECT_LE(end.x2 + m.r2, lab::GROOVE_END);
        EXPECT_GE(end.x2 - end.x1, m.r1 + m.r2 - 1e-6f);
        if (m.e == 0) {
            EXPECT_NEAR(end.x2 - end.x1, m.r1 + m.r2, 1e-6f);
        }
    });
}

TEST(ImpactModel, RadiiFollowTheMassesOfOneDensity) {
    // The radius grows as the cube root of the mass: eight times 0.1 kg doubles 0.05 m, an eighth
    // of it halves it.
    EXPECT_FLOAT_EQ(lab::ball_radius(0.1f), 0.05f);
    EXPECT_NEAR(lab::ball_radius(0.8f), 0.1f, 1e-7f);
    EXPECT_NEAR(lab::ball_radius(0.0125f), 0.025f, 1e-7f);
}

TEST(ImpactModel, BallTwoMassRange) {
    // Both limits belong to the range; a tenth of a gram beyond either is refused.
    for (float m2 : {0.02f, 0.1f, 0.5f})
        EXPECT_TRUE(lab::ball2_mass_in_range(m2)) << m2;
    for (float m2 : {0.0199f, 0.5001f, 0.0f, -0.1f})
        EXPECT_FALSE(lab::ball2_mass_in_range(m2)) << m2;
}

// Each coordinate takes its own noise value; the time is exact, and ball 1's start, 0, stays 0.
TEST(ImpactModel, MeasuredPointsCarryTheNoiseOfEachBall) {
    const lab::impact_model m = lab::make_impact_model(0.2f, 0.6f);
    for (int i = 0; i < lab::IMPACT_POINTS; ++i) {
        const float t = float(i) * 1.2f / 7;
        const lab::ball_positions exact = lab::positions_at(m, t);
        // A random value of 100 means no noise, and 301 acts the same, as it would if values were
        // reduced modulo 201. The extremes 0 and 200 scale a coordinate by 0.98 and 1.02.
        const lab::impact_point quiet = lab::measured_point(m, i, 100, 301);
        EXPECT_FLOAT_EQ(quiet.t, t);
        EXPECT_FLOAT_EQ(quiet.x.x1, exact.x1);
        EXPECT_FLOAT_EQ(quiet.x.x2, exact.x2);
        const lab::impact_point noisy = lab::measured_point(m, i, 0, 200);
        EXPECT_FLOAT_EQ(noisy.x.x1, exact.x1 * 0.98f);
        EXPECT_FLOAT_EQ(noisy.x.x2, exact.x2 * 1.02f);
    }
    EXPECT_EQ(lab::measured_point(m, 0, 0, 0).x.x1, 0.0f);
}

TEST(ImpactModel, NothingDerivedWithoutTheSpeedBefore) {
    // The energy ratio and the restitution both divide by quantities that vanish with the speed
    // before, so the result is empty instead.
    EXPECT_FALSE(lab::derive_impact(0.1f, 0.2f, 0.0f, 0.1f, 0.2f).has_value());
}

} // namespace
