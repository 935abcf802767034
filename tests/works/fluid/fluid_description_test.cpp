#include <gtest/gtest.h>

#include "platform/raster/cp866.h"
#include "workbench/records/interval_values.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/steps/law_texts.h"
#include "works/fluid/fluid_description.h"
#include "works/fluid/fluid_model.h"

namespace {

using processing::graph_kind;

// An interval of the energy graph over the depth: the kinetic energy m v^2 / 2, the work of the
// net weight to the mean depth in the place of the potential energy, and the work of the drag,
// their difference, as what is plotted, at the mean depth; the graph's range is sized by the
// weight's work over the deepest interval. For each liquid and ball at both ends of the radius
// range.
TEST(FluidDescription, TheEnergyGraphPlotsTheWorkOfTheDragOverTheDepth) {
    lab::experiment e;
    e.point_count = 4;
    e.path_length = 0.5f;
    e.measured_time = {0.0f, 2.0f, 4.0f, 6.0f};
    e.measured_position = {0.0f, 0.1f, 0.3f, 0.5f};
    for (std::int16_t liquid = 0; liquid < 3; ++liquid)
        for (std::int16_t ball = 0; ball < 3; ++ball)
            for (double radius_mm : {lab::FLUID_RADIUS_MIN_MM, lab::FLUID_RADIUS_MAX_MM}) {
                SCOPED_TRACE(std::to_string(liquid) + " " + std::to_string(ball) + " " +
                             std::to_string(radius_mm));
                lab::lab_setup setup;
                setup.liquid_index = liquid;
                setup.ball_index = ball;
                setup.ball_radius = static_cast<float>(radius_mm / 1000);
                const lab::fluid_motion m =
                    lab::make_fluid_motion(lab::FLUID_LIQUIDS[std::size_t(liquid)],
                                           lab::FLUID_BALLS[std::size_t(ball)], setup.ball_radius);
                const auto v = processing::compute_interval(lab::fluid_description(), setup, e, 1,
                                                            2, graph_kind::energy);
                const double speed = 0.1;
                EXPECT_NEAR(v.velocity, speed, 1e-6);
                EXPECT_FLOAT_EQ(v.abscissa, 0.2f);
                EXPECT_FLOAT_EQ(v.kinetic, float(m.mass * speed * speed / 2));
                EXPECT_FLOAT_EQ(v.potential, float(m.net_weight * 0.2));
                EXPECT_FLOAT_EQ(v.total, v.potential - v.kinetic);
                EXPECT_FLOAT_EQ(v.total, float(lab::drag_work(m, 0.2, speed)));

                processing::derived_ranges r;
                processing::compute_processing_ranges(r, lab::fluid_description(), setup, e);
                EXPECT_FLOAT_EQ(r.energy_max, float(m.net_weight * 0.4) * 1.2f);
            }
}

// The constant law of the velocities is the terminal velocity and the linear law of the drag's
// work a constant drag force; every other law says what it says in every work.
TEST(FluidDescription, TheLawsSayWhatTheyMeanOfTheSinkingBall) {
    const auto& laws = lab::fluid_description().laws;
    using processing::fit_kind;
    EXPECT_TRUE(laws[std::size_t(fit_kind::displacement)].empty()) << "the workbench's laws";
    for (fit_kind kind : {fit_kind::velocity, fit_kind::energy}) {
        const auto table = laws[std::size_t(kind)];
        ASSERT_EQ(int(table.size()), processing::law_count(kind));
        for (int degree = 0; degree < int(table.size()); ++degree) {
            SCOPED_TRACE(degree);
            const processing::law_record poly =
                processing::polynomial_law(kind, processing::family_of(kind, true), degree);
            const processing::law_record& law = table[std::size_t(degree)];
            EXPECT_EQ(law.formula.text_view(), poly.formula.text_view());
            EXPECT_EQ(law.fit, poly.fit);
            const bool own = (kind == fit_kind::velocity && degree == 0) ||
                             (kind == fit_kind::energy && degree == 1);
            if (!own) {
                EXPECT_EQ(law.sentence.text_view(), poly.sentence.text_view());
            }
        }
    }
    EXPECT_EQ(laws[std::size_t(fit_kind::velocity)][0].sentence.text_view(),
              "соответствует постоянной скорости"_cp);
    EXPECT_EQ(laws[std::size_t(fit_kind::energy)][1].sentence.text_view(),
              "соответствует постоянной силе сопротивления"_cp);
}

} // namespace
