#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "workbench/records/mms.h"
#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/noise_patterns.h"

namespace {

namespace hp = lab::horizontal_plane;

// Relative errors of what the student reads off the fits: mu = -2 h2 / g and V0 = h1 of the
// quadratic law; over the five intervals of two steps of the first seven points, mu = -v1 / g of
// the velocities' linear law and F = |e1| of the kinetic energy's against the mean distance.
struct errors {
    double mu_displacement = 0, v0_displacement = 0, mu_velocity = 0, force = 0;

    void widen(const errors& e) {
        mu_displacement = std::max(mu_displacement, e.mu_displacement);
        v0_displacement = std::max(v0_displacement, e.v0_displacement);
        mu_velocity = std::max(mu_velocity, e.mu_velocity);
        force = std::max(force, e.force);
    }
};

errors errors_of(const hp::slide& s, float mass, const works_test::noise& r) {
    const auto t = hp::point_times(s);
    const auto x = hp::measured_distances(s, r);
    const auto quadratic = processing::mms(x, t, 2);
    EXPECT_EQ(quadratic.outcome, processing::fit_outcome::fitted);
    std::array<float, 5> mid{}, velocity{}, distance{}, kinetic{};
    for (int i = 0; i < 5; ++i) {
        const auto v = hp::interval_between(t[i], x[i], t[i + 2], x[i + 2], mass);
        mid[i] = v.mid_time;
        velocity[i] = v.velocity;
        distance[i] = v.mean_distance;
        kinetic[i] = v.kinetic;
    }
    const auto line = processing::mms(velocity, mid, 1);
    const auto energy = processing::mms(kinetic, distance, 1);
    const double mu = s.mu, force = hp::friction_force(s.mu, mass);
    return {std::abs(-2 * quadratic.c[2] / 9.8 - mu) / mu,
            std::abs(double(quadratic.c[1]) - s.v0) / s.v0, std::abs(-line.c[1] / 9.8 - mu) / mu,
            std::abs(std::abs(energy.c[1]) - force) / force};
}

TEST(HorizontalPlaneProcessing, TheFitsGiveMuV0AndTheForceWithinTheNoise) {
    for (float mu : {0.30f, 0.15f}) {
        for (float v0 : {0.5f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "mu " << mu << ", V0 " << v0);
            const hp::slide s = hp::make_slide(v0, mu);
            const auto patterns = works_test::noise_patterns();
            const errors exact = errors_of(s, 0.2f, patterns[0]);
            EXPECT_LT(exact.mu_displacement, 1e-4);
            EXPECT_LT(exact.v0_displacement, 1e-4);
            EXPECT_LT(exact.mu_velocity, 1e-4);
            EXPECT_LT(exact.force, 1e-4);
            errors worst;
            for (const auto& r : patterns)
                worst.widen(errors_of(s, 0.2f, r));
            // The worst of the noise's extremes and alternations; ordinary noise gives about a
            // quarter of it.
            EXPECT_LT(worst.mu_displacement, 0.09);
            EXPECT_LT(worst.v0_displacement, 0.04);
            EXPECT_LT(worst.mu_velocity, 0.15);
            EXPECT_LT(worst.force, 0.14);
        }
    }
}

} // namespace
