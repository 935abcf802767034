#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/lab_palette.h"
#include "support/csv_reader.h"
#include "support/file_text.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "support/workbench_peer.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/data_export.h"
#include "workbench/workbench.h"
#include "works/impact/impact_description.h"
#include "works/impact/impact_phases.h"

namespace {

namespace fs = std::filesystem;
using screen_check::pattern_is;
using test_support::read_csv;

constexpr int PLOT_PAPER = 15;

class ImpactWorkbench : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        dir = fs::absolute("impact_workbench_export").string();
        fs::remove_all(dir);
        report = fs::absolute("impact_workbench_report.dat").string();
        fs::remove(report);
        setup.body_mass = lab::IMPACT_M1;
        setup.second_mass = 0.1f;
        setup.restitution = 0.95f;
        work.handoff_path = report;
        work.workbench_top = 21;
        work.object_header = kit::make_row(" Шары - стальные"_cp);
        work.exporter = &exporter;
    }
    void TearDown() override {
        fs::remove_all(dir);
        fs::remove(report);
    }

    // The measured points as the collision's own functions take them.
    lab::impact_points points() {
        lab::impact_points p{};
        const lab::experiment& e = processing::workbench_peer(bench).experiment;
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = {e.measured_time[i], {e.measured_position[i], e.second_position[i]}};
        return p;
    }

    std::string dir, report;
    processing::data_export exporter{fs::absolute("impact_workbench_export").string(), "s"};
    lab::lab_setup setup;
    processing::work_records work;
    processing::workbench bench{lab::impact_description(), setup, work};
};

// Each ball and phase of the choice fits the linear law to that ball's four points of the phase
// alone, shows the ball's other four points rejected and the other ball's untouched, and its
// velocity goes into its own table; ball 2 before the impact has nothing to enter.
TEST_F(ImpactWorkbench, EachPhaseFitsItsBallsPointsIntoItsTable) {
    test_support::screenshot_dir shots;
    script(R"(pause 0
        Enter Enter                # the experiment and its start prompt
        Right Enter Enter          # key 5: "Аппроксимация перемещения"
        Enter Down Enter           # key 8: "шар 1 после удара"
        Down Enter                 # key 9 sees its points crossed; the linear law
        Right Enter "0.01" Enter Enter
        Left Enter Enter Down Enter Right Enter "0.5" Enter Enter
        Left Enter Down Down Down Enter Down Enter Right Enter "0.49" Enter Enter
        Left Enter Down Down Enter Down Enter Right Enter   # ball 2 before: the last key sees
        Enter                                               # the box that enters nothing
        Esc Esc Right Right Enter Left Enter
    )");
    bench.run_workbench();

    const lab::experiment& e = processing::workbench_peer(bench).experiment;
    ASSERT_EQ(e.body_count, 2);
    ASSERT_EQ(e.point_count, lab::IMPACT_POINTS);

    // Ball 1's points of the phase before the impact carry the rejected points' cross (its arm
    // reaches 4 pixels up and right of the point, black on the white plot); those after it do
    // not, and every point of ball 2 keeps its blue triangle.
    const auto crossed = shots.before_key(9);
    for (int i = 0; i < lab::IMPACT_POINTS; ++i) {
        SCOPED_TRACE(i);
        const int x = e.point_screen_x[std::size_t(i)];
        const int y1 = e.point_screen_y[std::size_t(i)];
        const int y2 = e.second_screen_y[std::size_t(i)];
        EXPECT_TRUE(pattern_is(crossed, x + 4, y1 - 4, {"#"}, i < 4 ? 0 : PLOT_PAPER, 0));
        EXPECT_TRUE(pattern_is(crossed, x - 2, y2 - 2, {"#####", " # # "}, lab::BALL2_MARKER_COLOUR,
                               PLOT_PAPER));
    }
    // The legend in the graph's upper left corner: ball 1's red dot, ball 2's blue triangle.
    const plotter::plot_variables& g = processing::workbench_peer(bench).graph.measured_plot;
    EXPECT_TRUE(pattern_is(crossed, g.plot_x0 + 4, g.plot_y0 + 4 + kit::line_height / 2 - 2,
                           {".###."}, lab::BALL1_MARKER_COLOUR, PLOT_PAPER));
    EXPECT_TRUE(pattern_is(crossed, g.plot_x0 + 4,
                           g.plot_y0 + 4 + kit::line_height + kit::line_height / 2 - 2, {"#####"},
                           lab::BALL2_MARKER_COLOUR, PLOT_PAPER));

    // The box that enters nothing stands in the middle of the screen.
    EXPECT_TRUE(screen_check::area_is(shots.before_key(shots.keys_read() - 7), 318, 173, 322, 177,
                                      kit::palette::message.fill));

    // The fits in the order made, each of degree 1 over four points, slope as the phase's.
    const auto fits = read_csv(test_support::read_text(dir + "/fits.csv"));
    ASSERT_EQ(fits.size(), 5u);
    struct fitted {
        lab::impact_ball ball;
        lab::impact_phase phase;
    };
    constexpr std::array<fitted, 4> order = {{{lab::impact_ball::one, lab::impact_phase::after},
                                              {lab::impact_ball::one, lab::impact_phase::before},
                                              {lab::impact_ball::two, lab::impact_phase::after},
                                              {lab::impact_ball::two, lab::impact_phase::before}}};
    for (std::size_t f = 0; f < order.size(); ++f) {
        SCOPED_TRACE(f);
        const auto& row = fits[f + 1];
        EXPECT_EQ(row[4], "1");
        EXPECT_EQ(row[9], "4");
        const auto v = lab::phase_velocity(points(), order[f].ball, order[f].phase);
        ASSERT_TRUE(v);
        EXPECT_NEAR(std::strtod(row[6].c_str(), nullptr), *v, 1e-6);
    }

    // v1, u1 and u2 in their own tables of the one row.
    ASSERT_EQ(processing::workbench_peer(bench).results.result_rows, 1);
    EXPECT_FLOAT_EQ(processing::workbench_peer(bench).results.displacement_results[0].first, 0.5f);
    EXPECT_FLOAT_EQ(processing::workbench_peer(bench).results.velocity_results[0].first, 0.01f);
    EXPECT_FLOAT_EQ(processing::workbench_peer(bench).results.friction_results[0].first, 0.49f);

    // Both balls' points, each with its name and mass; the results under the collision's names.
    const auto measured = read_csv(test_support::read_text(dir + "/points.csv"));
    ASSERT_EQ(measured.size(), 17u);
    for (std::size_t r = 1; r < measured.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(measured[r][2], "impact");
        EXPECT_EQ(measured[r][3], r <= 8 ? "ball1" : "ball2");
        EXPECT_EQ(measured[r][4], "0.1");
        EXPECT_EQ(measured[r][5], "");
        const int i = int((r - 1) % 8);
        EXPECT_EQ(std::strtof(measured[r][8].c_str(), nullptr), e.position(r <= 8 ? 0 : 1, i));
    }
    const auto results = read_csv(test_support::read_text(dir + "/results.csv"));
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[1][3], "v1");
    EXPECT_EQ(results[2][3], "u1");
    EXPECT_EQ(results[3][3], "u2");
}

} // namespace
