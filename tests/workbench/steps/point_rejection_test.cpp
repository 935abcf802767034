#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "platform/session/detail/fresh_machine.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_panel.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/workbench_peer.h"
#include "workbench/described_works.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/interval_selection.h"
#include "workbench/steps/point_rejection.h"
#include "workbench/workbench.h"

namespace {

using processing::graph_kind;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::pattern_is;
using screen_check::picture;

// The cross over a rejected point, centred on it: two 2-pixel-wide diagonals in white, put in
// exclusive-or, so on the white paper it is black ('#') and over the point's light red mark 3.
// '-' pixels are not looked at.
const std::vector<std::string_view> cross_on_paper = {"##------##", "-##----##-", "--##--##--",
                                                      "---#3##---", "----33----", "---#3##---",
                                                      "--##--##--", "-##----##-", "##------##"};

::testing::AssertionResult same_area(const picture& found, const picture& expected, int x1, int y1,
                                     int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (found.at(x, y) != expected.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << screen_check::pixel_name(x, y) << " is colour "
                       << found.at(x, y) << ", expected " << expected.at(x, y);
    return ::testing::AssertionSuccess();
}

// The free-fall workbench after one experiment (its experiment panel's right edge at 280), a
// lower graph drawn as the processing bar draws it and intervals chosen on it; the readouts at 120
// as under the average-velocity window.
class PointRejection : public lab_test::lab_screen {
  protected:
    static constexpr int EDGE = 280;
    static constexpr int MIDDLE = 459;
    static constexpr int READOUT_TOP = 120;

    void SetUp() override {
        lab_screen::SetUp();
        settings = plat::current_settings();
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
        script("pause 0 Enter Enter Esc");
        bench.run_workbench();
        ASSERT_EQ(inside.experiment.point_count, 8);
        ASSERT_EQ(inside.graph.experiment_panel.true_right(), EDGE);
    }

    void TearDown() override {
        plat::detail::fresh_machine(settings);
        if (!shots.empty()) std::filesystem::remove_all(shots);
    }

    // The velocity graph with the intervals (0, 1), (3, 4) and (6, 7): three columns of one point,
    // slow, middling and fast.
    void velocity_graph() {
        processing::restore_velocity_range(inside.ranges);
        plotter::draw_graph_panel(inside.graph, false, 1, inside.ranges.measured_plot_x0,
                                  plotter::velocity_caption(), inside.ranges.velocity_max,
                                  inside.ranges.velocity_min);
        inside.processing.readout_top = READOUT_TOP;
        choose("Enter Enter Right Right Enter Enter Right Right Enter Enter Esc",
               graph_kind::velocity);
        ASSERT_EQ(inside.columns.interval_column_count, 3);
    }

    // The energy graph with the intervals (2, 4) and (5, 7).
    void energy_graph() {
        plotter::draw_graph_panel(inside.graph, bench.description().energy_over_path, 1,
                                  inside.ranges.measured_plot_x0, plotter::energy_captions()[0],
                                  inside.ranges.energy_max, inside.ranges.energy_min);
        inside.processing.readout_top =
            static_cast<std::int16_t>(inside.graph.experiment_panel.top + 5);
        inside.columns.energy_legend_drawn = 0;
        choose("Right Right Enter Right Enter Right Enter Right Enter Esc", graph_kind::energy);
        ASSERT_EQ(inside.columns.interval_column_count, 2);
    }

    void choose(std::string_view keys, graph_kind kind) {
        script(std::string("pause 0 ") + std::string(keys));
        std::int16_t cursor = 0;
        processing::select_intervals(inside.interval_selection_step(), cursor, kind);
    }

    // Runs the rejection on the keys with a screenshot before each key.
    void reject(std::string_view keys, graph_kind kind) {
        shots = std::filesystem::path(::testing::TempDir()) /
                ("rejection_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        plat::settings s = settings;
        s.screenshots_dir = shots.string();
        plat::detail::fresh_machine(s);
        script(std::string("pause 0 ") + std::string(keys));
        before = live_page(0);
        processing::reject_points(inside.rejection_step(), kind);
        after = live_page(0);
    }

    picture before_key(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "%05d-lab_tests.png", n);
        return screen_check::screenshot((shots / name).string());
    }

    const processing::interval_column& column(int c) const {
        return inside.columns.interval_columns[c];
    }
    int px(int c) const { return inside.columns.interval_column_px[c]; }
    int py(int c, int j = 0) const { return column(c).point_py[j]; }

    // The cursor on point j of column c: its marker in 13 over the point, its line in 9 from
    // the marker to the lower graph's axis (above the points when the range straddles zero).
    ::testing::AssertionResult cursor_on(const picture& shown, int c, int j = 0) const {
        const int x = px(c), y = py(c, j), axis = inside.graph.lower_axis_y;
        if (auto r = area_is(shown, x, y - 1, x, y + 1, 13); !r) return r << " (cursor marker)";
        if (axis > y + 3 || axis < y - 3)
            if (auto r =
                    area_is(shown, x - 1, std::min(y + 3, axis), x + 1, std::max(y - 3, axis), 9);
                !r)
                return r << " (cursor line)";
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult crossed(const picture& shown, int c, int j = 0) const {
        return pattern_is(shown, px(c) - 4, py(c, j) - 4, cross_on_paper, 0, 15)
               << " (the cross of column " << c << " at (" << px(c) << ", " << py(c, j) << "))";
    }

    // A mark of the lower graph in `colour` at (x, y), on white paper.
    static ::testing::AssertionResult marked(const picture& shown, int x, int y, int colour) {
        return pattern_is(shown, x - 1, y - 1, {".#.", "###", ".#."}, colour, 15)
               << " (mark at (" << x << ", " << y << "))";
    }

    // The readouts of column c's point j as the user sees them: "t=" and "V=" boxes at the
    // readout top, left and right of x 459.
    ::testing::AssertionResult readouts_show(const picture& shown, int c, int j = 0) const {
        const kit::box_colours colours{
            .fill = 15, .text = 9, .mark = 12, .border = 15, .restore = 7};
        kit::window_record left =
            kit::window_record::centred_across(EDGE, MIDDLE, READOUT_TOP, 6, 4);
        kit::window_record right =
            kit::window_record::centred_across(MIDDLE, 639, READOUT_TOP, 6, 4);
        std::int16_t number_x = 0;
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(EDGE, 0, 639, 349);
        kit::value_readout(kit::make_row("t="), kit::make_row("c"), left, "%10.2e",
                           inside.columns.interval_column_x[c], colours, kit::readout_mode::create,
                           number_x);
        kit::value_readout(kit::make_row("V="), kit::make_row("м/c"_cp), right, "%10.2e",
                           column(c).value[j], colours, kit::readout_mode::create, number_x);
        plat::set_drawing_page(0);
        const picture expected = live_page(1);
        if (left.x2 > right.x1) return ::testing::AssertionFailure() << "the boxes overlap";
        return same_area(shown, expected, left.x1, left.y1, right.x2, right.y2)
               << " (readouts of column " << c << ")";
    }

    plat::settings settings;
    lab::lab_setup setup;
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
    std::filesystem::path shots;
    picture before;
    picture after;
};

// The start: the readouts of the first point, the hint right of the panels, 10 px above the last
// row, and the cursor on the first column. Enter crosses that point out and marks it -1, the cursor
// going on; Left comes back to it and Enter takes the rejection back. Esc leaves the screen as it
// was found.
TEST_F(PointRejection, EnterRejectsAPointAndTakesItBack) {
    velocity_graph();
    reject("Enter Left Enter Esc", graph_kind::velocity);
    const picture start = before_key(1);
    EXPECT_TRUE(cursor_on(start, 0));
    EXPECT_TRUE(readouts_show(start, 0));
    {
        const std::array<kit::marked_text, 5> rows = {
            kit::make_row("Выберите точку для отбрасывания"_cp),
            kit::make_row("# ##- перемещение курсора"_cp, "<^|", "# ##"),
            kit::make_row("Enter - выбор точки, Esc - выход"_cp, {},
                          "Enter                Esc        "),
            kit::make_row("F2 - изменить масштаб"_cp, {}, "F1"),
            kit::make_row("F3 - вернуть прежний масшаб"_cp, {}, "F2")};
        kit::window_record hint{.x1 = 0,
                                .y1 = -1,
                                .y2 = 339,
                                .centre_x = 1,
                                .area_left = EDGE,
                                .area_right = 640,
                                .margin = 6,
                                .gap = 4};
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(0, 0, 639, 349);
        kit::message_box(rows, 5, kit::box_mode::draw,
                         {.fill = 15, .text = 9, .mark = 12, .border = 15, .restore = 7}, hint);
        plat::set_drawing_page(0);
        EXPECT_GT(hint.x1, EDGE + 2) << "the hint stands clear of the panels' borders";
        EXPECT_TRUE(same_area(start, live_page(1), hint.x1, hint.y1, hint.x2, hint.y2))
            << " (the hint window)";
    }

    const picture rejected = before_key(2);
    EXPECT_TRUE(crossed(rejected, 0));
    EXPECT_TRUE(cursor_on(rejected, 1));
    EXPECT_TRUE(readouts_show(rejected, 1));
    EXPECT_TRUE(cursor_on(before_key(3), 0)) << "Left came back to the rejected point";

    const picture taken_back = before_key(4);
    EXPECT_TRUE(same_area(taken_back, before, px(0) - 5, py(0) - 5, px(0) + 6, py(0) + 6))
        << "the cross is gone";
    EXPECT_TRUE(marked(taken_back, px(0), py(0), 12));
    EXPECT_TRUE(cursor_on(taken_back, 1));
    EXPECT_EQ(column(0).point_py_active[0], py(0));
    EXPECT_TRUE(screen_check::same_picture(after, before));
}

// Rejection stays after Esc: the point marked -1 and crossed out.
TEST_F(PointRejection, ARejectionStaysAfterEsc) {
    velocity_graph();
    reject("Right Enter Esc", graph_kind::velocity);
    EXPECT_EQ(column(1).point_py_active[0], -1);
    EXPECT_EQ(column(0).point_py_active[0], py(0));
    EXPECT_TRUE(crossed(after, 1));
    EXPECT_TRUE(area_is(after, EDGE + 3, READOUT_TOP, 639, READOUT_TOP + 29, 7))
        << "the readouts are filled with grey";
}

// With every point rejected F2 changes nothing; F3 without a zoom only draws the cursor anew.
TEST_F(PointRejection, F2WithNothingActiveAndF3WithoutZoomChangeNothing) {
    velocity_graph();
    const float max = inside.ranges.velocity_max, min = inside.ranges.velocity_min;
    reject("F3 Enter Enter Enter F2 F3 Esc", graph_kind::velocity);
    EXPECT_TRUE(screen_check::same_picture(before_key(2), before_key(1))) << "F3 without a zoom";
    EXPECT_TRUE(screen_check::same_picture(before_key(6), before_key(5))) << "F2, none active";
    EXPECT_TRUE(screen_check::same_picture(before_key(7), before_key(5))) << "F3 after that F2";
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(crossed(after, c));
    EXPECT_EQ(inside.processing.lower_graph_zoomed, 0);
    EXPECT_EQ(inside.ranges.velocity_max, max);
    EXPECT_EQ(inside.ranges.velocity_min, min);
}

// The slow interval rejected, F2 zooms to the other two: the velocity range is theirs with room
// above and below, the slow point lies above the area, is not drawn and the cursor passes it by;
// F3 gives the full range back, with the point and its cross where they were.
TEST_F(PointRejection, ZoomLeavesOutPointsOutOfRangeUntilF3) {
    velocity_graph();
    const int full_row = py(0);
    const float slow = column(0).value[0], middle = column(1).value[0], fast = column(2).value[0];
    ASSERT_LT(fast, middle);
    ASSERT_LT(middle, slow);
    // Keys: 1 Enter (rejects column 0), 2 F2, 3 Right (to 2), 4 Right (past 0 to 1), 5 Esc.
    reject("Enter F2 Right Right Esc", graph_kind::velocity);
    const auto& g = inside.graph;
    const float span = middle - fast;
    EXPECT_EQ(inside.processing.lower_graph_zoomed, 1);
    EXPECT_NEAR(inside.ranges.velocity_max, middle + 0.2f * span, 1e-5f);
    EXPECT_NEAR(inside.ranges.velocity_min, fast - 0.24f * span, 1e-5f);
    EXPECT_LT(py(0), g.lower_plot_y0) << "the slow point lies above the zoomed area";
    const picture zoomed = before_key(3);
    for (int c : {1, 2})
        EXPECT_EQ(column(c).point_py_active[0], py(c)) << "an active point's row follows";
    EXPECT_TRUE(marked(zoomed, px(2), py(2), 12));
    EXPECT_TRUE(cursor_on(zoomed, 1)) << "the cursor kept on column 1";
    // Neither its mark nor its cross (3 where the cross lies over a light red mark).
    for (int y = g.lower_plot_y0; y <= g.lower_plot_y1; ++y)
        for (int x = px(0) - 5; x <= px(0) + 6; ++x)
            ASSERT_TRUE(zoomed.at(x, y) != 12 && zoomed.at(x, y) != 3)
                << "colour " << zoomed.at(x, y) << " at " << screen_check::pixel_name(x, y);
    EXPECT_TRUE(cursor_on(before_key(5), 1)) << "the cursor skipped column 0";

    // F3, in a later call that starts on the first point in view: the full range, the point
    // and its cross where they were.
    const int zoomed_row = py(1);
    reject("F3 Esc", graph_kind::velocity);
    EXPECT_TRUE(area_is(before_key(1), px(1), zoomed_row - 1, px(1), zoomed_row + 1, 13))
        << "the cursor starts on column 1";
    const picture restored = before_key(2);
    EXPECT_EQ(inside.processing.lower_graph_zoomed, 0);
    EXPECT_EQ(inside.ranges.velocity_max, inside.ranges.saved_velocity_max);
    EXPECT_EQ(inside.ranges.velocity_min, inside.ranges.saved_velocity_min);
    EXPECT_EQ(py(0), full_row);
    EXPECT_TRUE(crossed(restored, 0));
    EXPECT_TRUE(cursor_on(restored, 1));
    EXPECT_TRUE(readouts_show(restored, 1));
}

// Left from the first column goes to the last one, Right from the last to the first; Up and Down
// go on across the columns of one point each.
TEST_F(PointRejection, TheCursorWrapsAcrossColumns) {
    struct walk {
        std::string_view keys;
        int column;
    };
    const walk walks[] = {
        {"Left", 2}, {"Left Right", 0}, {"Up", 2}, {"Down Down", 2}, {"Down Down Down", 0}};
    velocity_graph();
    for (const walk& w : walks) {
        SCOPED_TRACE(std::string(w.keys));
        reject(std::string(w.keys) + " Esc", graph_kind::velocity);
        const int keys = static_cast<int>(std::count(w.keys.begin(), w.keys.end(), ' ')) + 1;
        const picture last = before_key(keys + 1);
        EXPECT_TRUE(cursor_on(last, w.column));
        EXPECT_TRUE(readouts_show(last, w.column));
        EXPECT_TRUE(screen_check::same_picture(after, before));
    }
}

// Keys the dialogue does not know ring the bell once each and change nothing.
TEST_F(PointRejection, OtherKeysRingTheBell) {
    velocity_graph();
    reject(R"("a" F4 PgUp Esc)", graph_kind::velocity);
    EXPECT_EQ(plat::bells_rung(), 3);
    EXPECT_TRUE(screen_check::same_picture(before_key(4), before_key(1)));
    EXPECT_EQ(inside.processing.lower_graph_zoomed, 0);
}

// The energy graph zoomed from 0 to 1.2 times its largest total: each column shows its total in
// 12, its kinetic energy in 10 and its potential energy in 9 at the rows of the new range.
TEST_F(PointRejection, TheEnergyGraphZoomsWithItsThreeMarks) {
    energy_graph();
    reject("F2 Esc", graph_kind::energy);
    const auto& t = inside.columns;
    const float largest = std::max(column(0).value[0], column(1).value[0]);
    EXPECT_EQ(inside.ranges.energy_min, 0);
    EXPECT_FLOAT_EQ(inside.ranges.energy_max, 1.2f * largest);
    EXPECT_EQ(inside.processing.lower_graph_zoomed, 1);
    const auto& g = inside.graph;
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        std::int16_t total = 0, kinetic = 0, potential = 0;
        const float max = inside.ranges.energy_max;
        kit::world_to_screen_y(column(c).value[0], max, 0, g.lower_plot_y0, g.lower_plot_y1, total);
        kit::world_to_screen_y(t.column_kinetic[c], max, 0, g.lower_plot_y0, g.lower_plot_y1,
                               kinetic);
        kit::world_to_screen_y(t.column_potential[c], max, 0, g.lower_plot_y0, g.lower_plot_y1,
                               potential);
        EXPECT_EQ(py(c), total);
        EXPECT_EQ(t.column_kinetic_py[c], kinetic);
        EXPECT_EQ(t.column_potential_py[c], potential);
        ASSERT_GT(std::min(std::abs(total - kinetic), std::abs(total - potential)), 2);
        for (auto [r, colour] : {std::pair{total, 12}, {kinetic, 10}, {potential, 9}})
            EXPECT_TRUE(area_is(after, px(c) - 1, r, px(c) + 1, r, colour)) << "row " << r;
    }
}

} // namespace
