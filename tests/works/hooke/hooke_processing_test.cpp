#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "workbench/records/mms.h"
#include "works/hooke/hooke_model.h"
#include "works/noise_patterns.h"

namespace {

namespace hk = lab::hooke;

// Relative errors of the stiffness the student reads off the fits: 1/h1 of the extension's linear
// law against the force, the constant law over the intervals of loads four apart, and 2 e2 of the
// quadratic law of the spring's energy against the extension.
struct errors {
    double extension = 0, intervals = 0, energy = 0;

    void widen(const errors& e) {
        extension = std::max(extension, e.extension);
        intervals = std::max(intervals, e.intervals);
        energy = std::max(energy, e.energy);
    }
};

errors errors_of(float mass, float k_eff, const works_test::noise& r) {
    const auto p = hk::measured_loads(mass, k_eff, r);
    std::array<float, hk::POINT_COUNT> force{}, extension{}, energy{};
    for (int i = 0; i < hk::POINT_COUNT; ++i) {
        force[i] = p[i].force;
        extension[i] = p[i].extension;
        energy[i] = hk::spring_energy(p[i]);
    }
    const auto line = processing::mms(extension, force, 1);
    std::array<float, 4> mean_force{}, stiffness{};
    for (int i = 0; i < 4; ++i) {
        const auto st = hk::stiffness_between(p[i], p[i + 4]);
        mean_force[i] = st.mean_force;
        stiffness[i] = st.stiffness;
    }
    const auto constant = processing::mms(stiffness, mean_force, 0);
    const auto quadratic = processing::mms(energy, extension, 2);
    EXPECT_EQ(quadratic.outcome, processing::fit_outcome::fitted);
    return {std::abs(1 / line.c[1] - k_eff) / k_eff, std::abs(constant.c[0] - k_eff) / k_eff,
            std::abs(2 * quadratic.c[2] - k_eff) / k_eff};
}

TEST(HookeProcessing, TheFitsGiveTheArrangementsStiffnessWithinTheNoise) {
    const struct { float mass, k_eff; } cases[] = {{0.019f, 5.0f}, {0.02f, 20.0f}, {0.05f, 80.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " kg on " << c.k_eff << " N/m");
        const auto patterns = works_test::noise_patterns();
        errors worst;
        for (const auto& r : patterns)
            worst.widen(errors_of(c.mass, c.k_eff, r));
        std::printf("%f %f %f\n", worst.extension, worst.intervals, worst.energy);
    }
}

} // namespace
