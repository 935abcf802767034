#include <gtest/gtest.h>

#include <cmath>

#include "works/impact/impact_phases.h"

namespace {

using lab::impact_ball;
using lab::impact_phase;

lab::impact_points exact_points(const lab::impact_model& m) {
    lab::impact_points p{};
    for (int i = 0; i < lab::IMPACT_POINTS; ++i)
        p[std::size_t(i)] = lab::measured_point(m, i, 100, 100);
    return p;
}

TEST(ImpactPhases, EachPhaseTakesItsFourPoints) {
    const auto before = lab::phase_points(impact_phase::before);
    const auto after = lab::phase_points(impact_phase::after);
    for (int i = 0; i < lab::IMPACT_POINTS; ++i) {
        EXPECT_EQ(before[std::size_t(i)], i < 4) << i;
        EXPECT_EQ(after[std::size_t(i)], i >= 4) << i;
    }
}

// On noiseless points the linear law of each ball and phase gives the model's velocity: the
// menu's rows give v1, u1, nothing (ball 2 at rest) and u2.
TEST(ImpactPhases, LinearFitsGiveTheVelocities) {
    for (const lab::impact_material& material : lab::impact_materials)
        for (float m2 : {0.02f, 0.1f, 0.37f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "e " << material.restitution << ", m2 " << m2);
            const lab::impact_model m = lab::make_impact_model(m2, material.restitution);
            const lab::impact_points p = exact_points(m);
            const float expected[] = {m.v1, m.u1, 0.0f, m.u2};
            for (std::size_t row = 0; row < lab::impact_fit_choices.size(); ++row) {
                const lab::impact_fit_choice& c = lab::impact_fit_choices[row];
                const auto v = lab::phase_velocity(p, c.ball, c.phase);
                ASSERT_TRUE(v.has_value()) << row;
                EXPECT_NEAR(*v, expected[row], 2e-5f) << row;
            }
        }
    EXPECT_EQ(lab::impact_fit_choices[2].velocity, lab::impact_velocity::none);
}

// Ball 2's coordinates at rest carry only their noise: its first four lie within 2 % of where it
// rests, whatever the random values.
TEST(ImpactPhases, TheOtherBallsCoordinates) {
    const lab::impact_model m = lab::make_impact_model(0.2f, 0.95f);
    lab::impact_points p{};
    for (int i = 0; i < lab::IMPACT_POINTS; ++i)
        p[std::size_t(i)] = lab::measured_point(m, i, 37 * i, 200 - 23 * i);
    const auto x2 = lab::ball_coordinates(p, impact_ball::two);
    const auto t = lab::point_times(p);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x2[std::size_t(i)], m.rest2, 0.02f * m.rest2 + 1e-6f) << i;
        EXPECT_FLOAT_EQ(t[std::size_t(i)], float(i) * 1.2f / 7) << i;
    }
    EXPECT_EQ(lab::ball_coordinates(p, impact_ball::one)[0], 0.0f);
}

} // namespace
