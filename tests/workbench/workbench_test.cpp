#include <gtest/gtest.h>

#include "described_works.h"
#include "experiment/lab_setup.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "support/workbench_peer.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"

namespace {

using screen_check::area_is;
using screen_check::live_page;

// The free-fall workbench under a header box that ends on row 20: menu bar 21..37, results title
// box 5..273 x 39..61, measured graph 5..273 x 65..185, second panel 5..273 x 191..311.
class Workbench : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
    }

    lab::lab_setup setup; // the free fall
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
};

// The records the workbench keeps of its run are those its screen shows: the points marked in the
// measured graph, the layout it keeps for the processing graphs, the animation area it clears.
TEST_F(Workbench, KeepsTheRunItShows) {
    script(R"(pause 0
        Enter   # an experiment
        Enter   # its start prompt
        Esc     # leaving without results asks nothing
    )");
    bench.run_workbench();
    const lab::experiment& e = inside.experiment;
    EXPECT_EQ(e.point_count, 8);
    EXPECT_FLOAT_EQ(e.path_length, 0.8f);
    EXPECT_EQ(e.measured_time[0], 0.0f);
    const auto screen = live_page(0);
    for (int i = 0; i < e.point_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(area_is(screen, e.point_screen_x[i] - 1, e.point_screen_y[i] - 1,
                            e.point_screen_x[i] + 1, e.point_screen_y[i] + 1, 6));
    }
    const plotter::graph_state& g = inside.graph;
    EXPECT_EQ(g.measured_plot.plot_x0, 70);
    EXPECT_EQ(g.measured_plot.plot_y1, 169);
    EXPECT_EQ(inside.ranges.measured_plot_x0, 70);
    EXPECT_EQ(inside.ranges.measured_plot_y1, 169);
    EXPECT_EQ(inside.ranges.velocity_graph_ready, 1);
    EXPECT_EQ(inside.ranges.energy_graph_ready, 1);
    EXPECT_EQ(g.experiment_panel.top, 65);
    EXPECT_EQ(g.second_panel.top, 191);
    // The panels' true right edge, from which the windows right of them are placed.
    EXPECT_EQ(g.experiment_panel.true_right(), 280);
    const lab::animation_area& a = inside.screen.animation;
    EXPECT_EQ(a.anim_top, 67);
    EXPECT_EQ(a.anim_bottom, 262);
    EXPECT_TRUE(area_is(screen, a.anim_left, a.anim_top, a.anim_right, a.anim_bottom, 7));
    EXPECT_EQ(inside.results.result_rows, 0);
}

// Every entry starts with empty results tables, so the tables belong to one value of the lab
// parameter: with rows left from an earlier entry, leaving would ask first.
TEST_F(Workbench, EveryEntryEmptiesTheResultsTables) {
    inside.results.result_rows = 3;
    for (auto* table : {&inside.results.displacement_results, &inside.results.velocity_results,
                        &inside.results.friction_results})
        for (int i = 0; i < 3; ++i)
            (*table)[i] = {1, 1.5f, 9.7f};
    script("pause 0 Esc");
    bench.run_workbench();
    EXPECT_EQ(inside.results.result_rows, 0);
    for (const auto* table : {&inside.results.displacement_results,
                              &inside.results.velocity_results, &inside.results.friction_results})
        for (const processing::result_row& row : *table)
            EXPECT_EQ(row.used, 0);
}

// The velocity graph of a free fall: the heights fall, so the velocities are negative and the
// widened range straddles zero near its top.
TEST_F(Workbench, VelocityPanelUnderTheMeasuredGraph) {
    script(R"(pause 0
        Enter         # an experiment
        Enter         # its start prompt
        Right Enter   # the processing bar
        Right Enter   # the velocity graph and its menu
        Esc Esc Esc   # out of the menu, back to the main bar, and leaving
    )");
    const test_support::screenshot_dir shots;
    bench.run_workbench();
    const processing::derived_ranges& r = inside.ranges;
    ASSERT_LT(r.velocity_min, 0);
    ASSERT_GT(r.velocity_max, 0);
    const plotter::graph_state& g = inside.graph;
    const plotter::plot_variables& p = g.plot;
    // As the velocity menu opens over it.
    const auto screen = shots.before_key(7);
    // White over 5..280 x 191..311 (to the panel's true right edge), framed in blue 1 and 2 px
    // outside.
    EXPECT_TRUE(area_is(screen, 3, 189, 282, 189, 1));
    EXPECT_TRUE(area_is(screen, 4, 190, 281, 190, 1));
    EXPECT_TRUE(area_is(screen, 281, 190, 281, 312, 1));
    EXPECT_TRUE(area_is(screen, 274, 191, 280, 200, 15));
    // Lined up with the measured graph; the horizontal axis at the row of value 0.
    EXPECT_EQ(g.lower_plot_x0, 70);
    EXPECT_EQ(p.axis_x, 70);
    EXPECT_EQ(g.lower_plot_x1, 273);
    EXPECT_EQ(g.lower_axis_y, p.axis_y);
    // Over the measured graph's time range, the minimum as the plotter rounded it.
    EXPECT_EQ(p.world_x_min, g.measured_plot.world_x_min);
    EXPECT_EQ(p.world_x_max, g.measured_plot.world_x_max);
    EXPECT_LE(p.world_y_min, r.velocity_min);
    EXPECT_EQ(p.world_y_max, r.velocity_max);
    const int zero_row = g.lower_plot_y1 - static_cast<int>((g.lower_plot_y1 - g.lower_plot_y0) /
                                                                (p.world_y_max - p.world_y_min) *
                                                                (0 - p.world_y_min) +
                                                            0.5f);
    EXPECT_NEAR(g.lower_axis_y, zero_row, 1);
    EXPECT_GE(311 - g.lower_axis_y, 0);
    EXPECT_TRUE(area_is(screen, 71, g.lower_axis_y, 273, g.lower_axis_y, 0));
    // The vertical axis, but under the horizontal axis where the white field of the label "0.0"
    // has covered it.
    EXPECT_TRUE(area_is(screen, 70, g.lower_plot_y0, 70, g.lower_axis_y, 0));
    EXPECT_TRUE(area_is(screen, 70, g.lower_axis_y + 9, 70, g.lower_plot_y1, 0));
}

} // namespace
