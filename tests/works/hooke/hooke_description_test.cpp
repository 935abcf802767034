#include <gtest/gtest.h>

#include "experiment/experiment.h"
#include "workbench/records/interval_values.h"
#include "workbench/records/processing_ranges.h"
#include "works/hooke/hooke_description.h"
#include "works/hooke/hooke_model.h"

namespace {

namespace hk = lab::hooke;
using processing::graph_kind;

// Eight loads without noise, as the stepped run measures them: the force as the abscissa, the
// extension as the coordinate.
lab::experiment loads(float mass, float k_eff) {
    lab::experiment e;
    e.point_count = hk::POINT_COUNT;
    for (int n = 1; n <= hk::POINT_COUNT; ++n) {
        e.measured_time[std::size_t(n - 1)] = hk::load_force(n, mass);
        e.measured_position[std::size_t(n - 1)] = hk::extension(n, mass, k_eff);
    }
    return e;
}

// The workbench reads off the description that an interval's value is the change of the force
// over that of the extension, plotted at the mean force, and that its energy is the spring's,
// F x / 2 at the mean load and extension, over the mean extension; either way round.
TEST(HookeDescription, IntervalsGiveTheStiffnessAndTheSpringsEnergy) {
    const struct {
        float mass, k_eff;
        int first, second;
    } cases[] = {{0.02f, 20, 0, 4}, {0.019f, 5, 3, 7}, {0.05f, 80, 6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mass << " kg on " << c.k_eff << " N/m");
        lab::lab_setup setup;
        setup.body_mass = c.mass;
        setup.stiffness = c.k_eff;
        const lab::experiment e = loads(c.mass, c.k_eff);
        const auto& work = hk::hooke_description();
        const float f = (e.measured_time[c.first] + e.measured_time[c.second]) / 2;
        const float x = (e.measured_position[c.first] + e.measured_position[c.second]) / 2;

        const auto k =
            processing::compute_interval(work, setup, e, c.first, c.second, graph_kind::velocity);
        EXPECT_NEAR(k.velocity, c.k_eff, 1e-4f * c.k_eff);
        EXPECT_NEAR(k.abscissa, f, 1e-6f);
        const auto energy =
            processing::compute_interval(work, setup, e, c.second, c.first, graph_kind::energy);
        EXPECT_NEAR(energy.total, f * x / 2, 1e-6f);
        EXPECT_EQ(energy.kinetic, 0);
        EXPECT_NEAR(energy.abscissa, x, 1e-7f);

        // The ranges of the lower graphs hold every such value.
        processing::derived_ranges r;
        processing::compute_processing_ranges(r, work, setup, e);
        EXPECT_LT(r.velocity_min, c.k_eff);
        EXPECT_GT(r.velocity_max, c.k_eff);
        EXPECT_EQ(r.energy_min, 0);
        EXPECT_GT(r.energy_max, f * x / 2);
    }
}

} // namespace
