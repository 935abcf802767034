#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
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
#include "workbench/workbench.h"

namespace {

using processing::graph_kind;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

// Every pixel of x1..x2 x y1..y2 alike in both pictures; the first one that differs is named.
::testing::AssertionResult same_area(const picture& found, const picture& expected, int x1, int y1,
                                     int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (found.at(x, y) != expected.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << screen_check::pixel_name(x, y) << " is colour "
                       << found.at(x, y) << ", expected " << expected.at(x, y) << " in "
                       << screen_check::pixel_name(x1, y1) << ".."
                       << screen_check::pixel_name(x2, y2);
    return ::testing::AssertionSuccess();
}

constexpr kit::box_colours READOUT_COLOURS{
    .fill = 15, .text = 9, .mark = 12, .border = 15, .restore = 7};

// The free-fall workbench under a header box that ends on row 20, after one experiment: the
// measured graph in the experiment panel (its right edge at 280), the lower graph drawn in the
// second panel as the processing bar draws it. Right of the panels the readout boxes stand in two
// columns, 280..459 and 459..639.
class IntervalSelection : public lab_test::lab_screen {
  protected:
    static constexpr int EDGE = 280;
    static constexpr int MIDDLE = 459;

    void SetUp() override {
        lab_screen::SetUp();
        settings = plat::current_settings();
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
        script("pause 0 Enter Enter Esc"); // an experiment, its start prompt, leaving
        bench.run_workbench();
        ASSERT_EQ(inside.experiment.point_count, 8);
        ASSERT_EQ(inside.graph.experiment_panel.true_right(), EDGE);
    }

    void TearDown() override {
        plat::detail::fresh_machine(settings);
        if (!shots.empty()) std::filesystem::remove_all(shots);
    }

    // The velocity graph as "Построение скорости" draws it, the readouts under the average-velocity
    // window.
    void draw_velocity_graph() {
        processing::restore_velocity_range(inside.ranges);
        plotter::draw_graph_panel(inside.graph, false, 1, inside.ranges.measured_plot_x0,
                                  plotter::velocity_caption(), inside.ranges.velocity_max,
                                  inside.ranges.velocity_min);
        inside.processing.readout_top = 120;
    }

    // The energy graph as "Закон сохранения" draws it, the readouts 5 below the panel's top.
    void draw_energy_graph() {
        plotter::draw_graph_panel(inside.graph, bench.description().energy_over_path, 1,
                                  inside.ranges.measured_plot_x0, plotter::energy_captions()[0],
                                  inside.ranges.energy_max, inside.ranges.energy_min);
        inside.processing.readout_top =
            static_cast<std::int16_t>(inside.graph.experiment_panel.top + 5);
        inside.columns.energy_legend_drawn = 0;
    }

    // Runs the dialogue on the keys, with a screenshot before each key; the screen before it
    // and after it are kept.
    void select(std::string_view keys, graph_kind kind) {
        shots = std::filesystem::path(::testing::TempDir()) /
                ("intervals_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        plat::settings s = settings;
        s.screenshots_dir = shots.string();
        plat::detail::fresh_machine(s);
        script(std::string("pause 0 ") + std::string(keys));
        before = live_page(0);
        processing::select_intervals(inside.interval_selection_step(), cursor, kind);
        after = live_page(0);
    }

    // The screen as the user saw it before key n (1 is the first key of the dialogue).
    picture before_key(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "%05d-lab_tests.png", n);
        return screen_check::screenshot((shots / name).string());
    }

    // The pixel of the interval from point f to point s on the lower graph, by the mapping of the
    // lower plot area.
    void interval_pixel(int f, int s, float value, graph_kind kind, std::int16_t& px,
                        std::int16_t& py) const {
        const auto& e = inside.experiment;
        const auto& g = inside.graph;
        const float mid = e.measured_time[f] + 0.5f * (e.measured_time[s] - e.measured_time[f]);
        const bool velocity = kind == graph_kind::velocity;
        kit::world_to_screen(mid, value, g.plot.world_x_max, g.plot.world_x_min,
                             velocity ? inside.ranges.velocity_max : inside.ranges.energy_max,
                             velocity ? inside.ranges.velocity_min : inside.ranges.energy_min,
                             g.lower_plot_x0, g.lower_plot_x1, g.lower_plot_y0, g.lower_plot_y1, px,
                             py);
    }

    float velocity(int f, int s) const {
        const auto& e = inside.experiment;
        return (e.measured_position[s] - e.measured_position[f]) /
               (e.measured_time[s] - e.measured_time[f]);
    }

    // What a readout box of the left (time) or right (coordinate) column shows for a value, drawn
    // on the hidden page, and its box.
    picture readout(int point, bool time_column, int top, float value,
                    kit::window_record& box) const {
        const std::string index = std::to_string(point);
        const kit::marked_text label =
            time_column ? kit::make_row("t$=", index) : kit::make_row("H$=", index);
        const kit::marked_text unit = time_column ? kit::make_row("c") : kit::make_row("м"_cp);
        box = time_column ? kit::window_record::centred_across(EDGE, MIDDLE, top, 6, 4)
                          : kit::window_record::centred_across(MIDDLE, 639, top, 6, 4);
        std::int16_t number_x = 0;
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(EDGE, 0, 639, 349);
        kit::value_readout(label, unit, box, "%9.2e", value, READOUT_COLOURS,
                           kit::readout_mode::create, number_x);
        plat::set_drawing_page(0);
        return live_page(1);
    }

    // The readouts of point 1 (top 120) or point 2 (10 below them) in `shown` are those of
    // measured point i.
    ::testing::AssertionResult readouts_show(const picture& shown, int point, int i, int top1 = 120,
                                             int below = 10) const {
        const int top = point == 1 ? top1 : top1 + 29 + below;
        for (bool time_column : {true, false}) {
            kit::window_record box;
            const auto& e = inside.experiment;
            const picture expected =
                readout(point, time_column, top,
                        time_column ? e.measured_time[i] : e.measured_position[i], box);
            if (box.y2 - box.y1 != 29)
                return ::testing::AssertionFailure() << "a readout box is 29 pixels high";
            auto same = same_area(shown, expected, box.x1, box.y1, box.x2, box.y2);
            if (!same)
                return same << " (point " << point << ", " << (time_column ? "time" : "height")
                            << " of measured point " << i << ")";
        }
        return ::testing::AssertionSuccess();
    }

    // The prompt asking for the first or the second point, as the user sees it, and its box:
    // centred right of the panel, its bottom 10 above the hint line at the bottom of the screen.
    picture prompt(bool second, kit::window_record& box) const {
        const std::array<kit::marked_text, 4> rows = {
            kit::make_row(second ? "Выберите вторую точку интервала"_cp
                                 : "Выберите первую точку интервала"_cp),
            kit::make_row("для определения  скорости"_cp),
            kit::make_row("# - перемещение курсора"_cp, "<", "#"),
            kit::make_row("Enter - выбор точки, Esc - выход"_cp, {},
                          "Enter                Esc        ")};
        box = {.x1 = 0,
               .y1 = -1,
               .y2 = 326,
               .centre_x = 1,
               .area_left = EDGE,
               .area_right = 640,
               .margin = 6,
               .gap = 4};
        plat::set_drawing_page(1);
        plat::set_colour(7);
        plat::bar(EDGE, 0, 639, 349);
        kit::message_box(rows, 4, kit::box_mode::draw, READOUT_COLOURS, box);
        plat::set_drawing_page(0);
        return live_page(1);
    }

    ::testing::AssertionResult prompt_shows(const picture& shown, bool second) const {
        kit::window_record box;
        const picture expected = prompt(second, box);
        return same_area(shown, expected, box.x1, box.y1, box.x2, box.y2)
               << " (the prompt asking for the " << (second ? "second" : "first") << " point)";
    }

    // The point cursor on measured point i: its marker in 10 over the point, its line in 9
    // below it down to the bottom of the measured graph's data area.
    ::testing::AssertionResult cursor_on(const picture& shown, int i) const {
        const auto& e = inside.experiment;
        const int x = e.point_screen_x[i], y = e.point_screen_y[i];
        if (auto r = area_is(shown, x, y - 1, x, y + 1, 10); !r) return r << " (cursor marker)";
        if (auto r = area_is(shown, x - 1, y + 3, x + 1, inside.ranges.measured_plot_y1, 9); !r)
            return r << " (cursor line)";
        return ::testing::AssertionSuccess();
    }

    // The mark of a measured point in `colour`, and the measured points' brown.
    ::testing::AssertionResult point_marked(const picture& shown, int i, int colour) const {
        const auto& e = inside.experiment;
        return area_is(shown, e.point_screen_x[i] - 1, e.point_screen_y[i] - 1,
                       e.point_screen_x[i] + 1, e.point_screen_y[i] + 1, colour);
    }

    plat::settings settings;
    lab::lab_setup setup; // the free fall
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
    std::int16_t cursor = 0;
    std::filesystem::path shots;
    picture before;
    picture after;
};

// The cursor walks over the 8 points and wraps at both ends; the readouts of point 1 follow it, and
// Esc leaves it where the caller finds it next time.
TEST_F(IntervalSelection, CursorWalksAndWraps) {
    struct walk {
        int start;
        std::string_view keys;
        int key_count;
        int end;
    };
    const walk walks[] = {
        {0, "Right Right Right Right Right Right Right Right", 8, 0},
        {0, "Left", 1, 7},
        {5, "Right Right Right", 3, 0},
        {2, "Left Left Left Right", 4, 0},
    };
    draw_velocity_graph();
    for (const walk& w : walks) {
        SCOPED_TRACE(std::string("from ") + std::to_string(w.start) + ": " + std::string(w.keys));
        cursor = static_cast<std::int16_t>(w.start);
        select(std::string(w.keys) + " Esc", graph_kind::velocity);
        EXPECT_EQ(cursor, w.end);
        const picture start = before_key(1);
        EXPECT_TRUE(cursor_on(start, w.start));
        EXPECT_TRUE(readouts_show(start, 1, w.start));
        EXPECT_TRUE(prompt_shows(start, false));
        const picture last = before_key(w.key_count + 1);
        EXPECT_TRUE(cursor_on(last, w.end));
        EXPECT_TRUE(readouts_show(last, 1, w.end));
        // Esc takes the cursor, the prompt and the readouts away.
        EXPECT_TRUE(screen_check::same_picture(after, before));
    }
}

// Point 7 chosen first: the cursor goes on to point 0, whose values the point-2 readouts show,
// point 7 is marked in light cyan and the prompt asks for the second point; Esc gives point 7 its
// brown back.
TEST_F(IntervalSelection, ChoosingTheLastPointMovesTheCursorToTheFirst) {
    draw_velocity_graph();
    select("Left Enter Esc", graph_kind::velocity);
    const picture chosen = before_key(3);
    EXPECT_TRUE(cursor_on(chosen, 0));
    EXPECT_TRUE(point_marked(chosen, 7, 11));
    EXPECT_TRUE(readouts_show(chosen, 1, 7));
    EXPECT_TRUE(readouts_show(chosen, 2, 0));
    EXPECT_TRUE(prompt_shows(chosen, true));
    EXPECT_EQ(cursor, 0);
    EXPECT_TRUE(point_marked(after, 7, 6));
    EXPECT_TRUE(screen_check::same_picture(after, before));
    EXPECT_EQ(inside.columns.interval_column_count, 0);
}

// The interval from point 0 to point 3 goes into a column at the pixel of its mid-time, with the
// (negative, the height falls) velocity at the pixel row of its value, marked in light red; the
// prompt asks for a first point again, the point-2 readouts are gone, point 1's show the cursor.
TEST_F(IntervalSelection, RecordsAnIntervalAtItsPixel) {
    draw_velocity_graph();
    select("Enter Right Right Enter Esc", graph_kind::velocity);
    const float v = velocity(0, 3);
    ASSERT_LT(v, 0.0f);
    std::int16_t px = 0, py = 0;
    interval_pixel(0, 3, v, graph_kind::velocity, px, py);
    const processing::interval_column_table& c = inside.columns;
    ASSERT_EQ(c.interval_column_count, 1);
    EXPECT_EQ(c.interval_column_px[0], px);
    EXPECT_FLOAT_EQ(c.interval_column_x[0], 1.5f * inside.experiment.measured_time[1]);
    ASSERT_EQ(c.interval_columns[0].count, 1);
    EXPECT_EQ(c.interval_columns[0].value[0], v);
    EXPECT_EQ(c.interval_columns[0].point_py[0], py);
    EXPECT_EQ(c.interval_columns[0].point_py_active[0], py);

    const picture recorded = before_key(5);
    EXPECT_TRUE(screen_check::pattern_is(recorded, px - 1, py - 1, {".#.", "###", ".#."}, 12, 15))
        << "the interval's mark at (" << px << ", " << py << ")";
    EXPECT_TRUE(point_marked(recorded, 0, 6));
    EXPECT_TRUE(cursor_on(recorded, 3));
    EXPECT_TRUE(readouts_show(recorded, 1, 3));
    EXPECT_TRUE(area_is(recorded, EDGE, 159, 639, 188, 7)) << "the point-2 readouts are cleared";
    EXPECT_TRUE(prompt_shows(recorded, false));
    EXPECT_TRUE(screen_check::pattern_is(after, px - 1, py - 1, {".#.", "###", ".#."}, 12, 15));
}

// (0, 1) and then (1, 0): the same mid-time and velocity, the same pixel, so the second is not
// recorded. Enter on the first point itself does nothing at all.
TEST_F(IntervalSelection, TheReversedIntervalIsADuplicate) {
    draw_velocity_graph();
    // Keys: 1 Enter (0), 2 Enter (1: recorded), 3 Enter (1 first), 4 Left (on 1), 5 Enter (1
    // again), 6 Left, 7 Enter (0: refused), 8 Esc.
    select("Enter Enter Enter Left Enter Left Enter Esc", graph_kind::velocity);
    EXPECT_TRUE(screen_check::same_picture(before_key(6), before_key(5)))
        << "Enter on the first point changed the screen";
    const processing::interval_column_table& c = inside.columns;
    ASSERT_EQ(c.interval_column_count, 1);
    EXPECT_EQ(c.interval_columns[0].count, 1);
    EXPECT_EQ(c.interval_columns[0].value[0], velocity(1, 0));
    EXPECT_EQ(velocity(1, 0), velocity(0, 1));
    EXPECT_TRUE(readouts_show(before_key(8), 1, 0));
}

// A 21st pixel column and a 7th point in a column are not recorded, and not marked.
TEST_F(IntervalSelection, FullTablesRecordNothing) {
    draw_velocity_graph();
    std::int16_t px = 0, py = 0;
    interval_pixel(0, 3, velocity(0, 3), graph_kind::velocity, px, py);
    struct full {
        const char* what;
        int columns;      // in use before, the last one at the interval's pixel column unless 20
        int target_count; // points already in the interval's column
    };
    const full cases[] = {{"20 other columns", 20, 0}, {"6 points in its column", 3, 6}};
    for (const full& f : cases) {
        SCOPED_TRACE(f.what);
        processing::interval_column_table& c = inside.columns;
        c = {};
        c.interval_column_count = static_cast<std::int16_t>(f.columns);
        for (int i = 0; i < f.columns; ++i)
            c.interval_column_px[i] = static_cast<std::int16_t>(f.columns == 20 ? i : px - 2 + i);
        if (f.target_count > 0) {
            processing::interval_column& target = c.interval_columns[2];
            target.count = static_cast<std::int16_t>(f.target_count);
            for (int j = 0; j < f.target_count; ++j)
                target.point_py[j] = target.point_py_active[j] = static_cast<std::int16_t>(
                    inside.graph.lower_plot_y0 + 2 * j + (j >= 3 ? 60 : 0));
            ASSERT_EQ(c.interval_column_px[2], px);
            for (int j = 0; j < f.target_count; ++j)
                ASSERT_NE(target.point_py[j], py);
        }
        const processing::interval_column_table kept = c;
        cursor = 0;
        select("Enter Right Right Enter Esc", graph_kind::velocity);
        EXPECT_EQ(c.interval_column_count, kept.interval_column_count);
        EXPECT_EQ(c.interval_columns[2].count, kept.interval_columns[2].count);
        EXPECT_TRUE(same_area(after, before, px - 2, py - 2, px + 2, py + 2));
    }
}

// A velocity outside the graph's range brings the message until a key, records nothing and the
// dialogue goes on; the key that closes the message does not ring the bell.
TEST_F(IntervalSelection, AVelocityOutOfRangeIsRefusedWithAMessage) {
    inside.ranges.velocity_min = 5;
    inside.ranges.velocity_max = 10;
    inside.ranges.saved_velocity_min = 5;
    inside.ranges.saved_velocity_max = 10;
    draw_velocity_graph();
    select(R"(Enter Enter "x" Esc)", graph_kind::velocity);
    EXPECT_EQ(inside.columns.interval_column_count, 0);
    EXPECT_EQ(plat::bells_rung(), 0);
    const picture message = before_key(3);
    // Centred on the screen in light red with a white border.
    EXPECT_TRUE(area_is(message, 170, 137, 470, 140, 12));
    EXPECT_TRUE(screen_check::area_has_other_than(message, 150, 160, 490, 190, 12))
        << "the message's text";
    const picture closed = before_key(4);
    EXPECT_TRUE(same_area(closed, before_key(1), 166, 136, 474, 213)) << "the message is gone";
    EXPECT_TRUE(prompt_shows(closed, false));
}

// The energy graph: the total energy of the interval in light red, its kinetic energy in light
// green and its potential energy (from the heights' sum) in light blue at the same pixel column,
// and the legend of the three marks under the readouts.
TEST_F(IntervalSelection, EnergyGraphMarksTheThreeEnergiesAndItsLegend) {
    draw_energy_graph();
    select("Enter Right Right Enter Esc", graph_kind::energy);
    const auto& e = inside.experiment;
    const float v = velocity(0, 3);
    const float kinetic = 0.5f * 1.0f * setup.body_mass * v * v;
    const float potential =
        std::fabs(e.measured_position[3] + e.measured_position[0]) * setup.body_mass * 4.9f;
    std::int16_t px = 0, py = 0;
    interval_pixel(0, 3, potential + kinetic, graph_kind::energy, px, py);
    const processing::interval_column_table& c = inside.columns;
    ASSERT_EQ(c.interval_column_count, 1);
    EXPECT_EQ(c.interval_column_px[0], px);
    EXPECT_FLOAT_EQ(c.interval_columns[0].value[0], potential + kinetic);
    EXPECT_EQ(c.interval_columns[0].point_py[0], py);
    EXPECT_FLOAT_EQ(c.column_kinetic[0], kinetic);
    EXPECT_FLOAT_EQ(c.column_potential[0], potential);
    const auto& g = inside.graph;
    std::int16_t kinetic_py = 0, potential_py = 0;
    kit::world_to_screen_y(kinetic, inside.ranges.energy_max, inside.ranges.energy_min,
                           g.lower_plot_y0, g.lower_plot_y1, kinetic_py);
    kit::world_to_screen_y(potential, inside.ranges.energy_max, inside.ranges.energy_min,
                           g.lower_plot_y0, g.lower_plot_y1, potential_py);
    EXPECT_EQ(c.column_kinetic_py[0], kinetic_py);
    EXPECT_EQ(c.column_potential_py[0], potential_py);
    for (auto [row, colour] : {std::pair{py, 12}, {kinetic_py, 10}, {potential_py, 9}})
        EXPECT_TRUE(area_is(after, px - 1, row, px + 1, row, colour)) << "row " << row;

    // The readouts stand 5 below the panel's top, point 2's 5 below point 1's.
    const int top = g.experiment_panel.top + 5;
    EXPECT_TRUE(readouts_show(before_key(2), 1, 0, top, 5));
    EXPECT_TRUE(readouts_show(before_key(2), 2, 1, top, 5));
    // The legend: top 2 * 99 - 70 + 11 under readouts at 70..99, centred over 280..640 by its
    // widest row; a mark 10 inside it on the middle of each row's line (the first row is raised
    // half a line by its superscript, the first two lowered by their subscripts).
    ASSERT_EQ(top, 70);
    EXPECT_EQ(inside.columns.energy_legend_drawn, 1);
    const int width = kit::text_width("    потенциальная энергия P=mg(H$+H$)/2"_cp);
    ASSERT_GE(width, kit::text_width("    кинетическая энергия K=mV$$%/2"_cp));
    const int x1 = (640 - 12 - EDGE - width) / 2 + EDGE;
    const int legend_top = 139;
    EXPECT_TRUE(area_is(after, x1, legend_top, x1 + width + 12, legend_top, 15));
    EXPECT_TRUE(area_is(after, x1 - 1, legend_top, x1 - 1, legend_top + 20, 7));
    const int rows[] = {legend_top + 4 + 7 + 7, legend_top + 4 + 7 + 23 + 7,
                        legend_top + 4 + 7 + 46 + 7};
    const int colours[] = {10, 9, 12};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(screen_check::pattern_is(after, x1 + 9, rows[i] - 1, {".#.", "###", ".#."},
                                             colours[i], 15))
            << "legend row " << i;
}

// A rolling body that slips at its angle: the legend's first row counts its rotation apart,
// K = mV²/2 + Iω²/2, the widest row, by which the box is centred.
TEST_F(IntervalSelection, TheLegendOfASlippingBodyCountsItsRotationApart) {
    setup.motion_kind = lab::motion::rolling;
    bench.describe(described_work(1));
    setup.body_kind = lab::body::hollow_cylinder;
    setup.body_slips = true;
    draw_energy_graph();
    select("Esc", graph_kind::energy);
    const int width = kit::text_width("    кинетическая энергия K=mV$$%/2+I#%/2"_cp);
    ASSERT_GT(width, kit::text_width("    потенциальная энергия P=mg(H$+H$)/2"_cp));
    const int x1 = (640 - 12 - EDGE - width) / 2 + EDGE;
    const int legend_top = 139;
    EXPECT_TRUE(area_is(after, x1, legend_top, x1 + width + 12, legend_top, 15));
    EXPECT_TRUE(area_is(after, x1 - 1, legend_top, x1 - 1, legend_top + 20, 7));
    // The small omega in black on the white of the kinetic row: its rows A5 24 24 24 24 (ink
    // where a bit is 0).
    bool omega = false;
    for (int y = legend_top; y < legend_top + 4 + 14 + 7 && !omega; ++y)
        for (int x = x1; x + 8 <= x1 + width + 12 && !omega; ++x)
            omega = screen_check::pattern_is(
                after, x, y, {".#.##.#.", "##.##.##", "##.##.##", "##.##.##", "##.##.##"}, 0, 15);
    EXPECT_TRUE(omega) << "no omega in the kinetic row";
}

// A second selection on the same energy graph leaves the legend alone once it is drawn.
TEST_F(IntervalSelection, TheEnergyLegendIsDrawnOnce) {
    draw_energy_graph();
    inside.columns.energy_legend_drawn = 1;
    select("Esc", graph_kind::energy);
    EXPECT_TRUE(area_is(before_key(1), EDGE + 3, 135, 639, 250, 7)) << "no legend drawn";
}

// Keys the dialogue does not know ring the bell and change nothing.
TEST_F(IntervalSelection, OtherKeysRingTheBell) {
    draw_velocity_graph();
    select(R"(Up "a" F2 Esc)", graph_kind::velocity);
    EXPECT_EQ(plat::bells_rung(), 3);
    EXPECT_TRUE(screen_check::same_picture(before_key(4), before_key(1)));
    EXPECT_EQ(cursor, 0);
}

// Esc right away changes no column but sorts them, and leaves the screen as it found it.
TEST_F(IntervalSelection, EscAtOnceStillSorts) {
    draw_velocity_graph();
    processing::interval_column_table& c = inside.columns;
    c.interval_column_count = 3;
    c.interval_column_px = {120, 90, 120};
    c.interval_column_x = {0.2f, 0.1f, 0.3f};
    select("Esc", graph_kind::velocity);
    EXPECT_EQ(c.interval_column_count, 3);
    EXPECT_EQ(c.interval_column_px[0], 90);
    EXPECT_EQ(c.interval_column_px[1], 120);
    EXPECT_EQ(c.interval_column_px[2], 120);
    EXPECT_EQ(c.interval_column_x[1], 0.2f) << "ties keep their order";
    EXPECT_EQ(c.interval_column_x[2], 0.3f);
    EXPECT_TRUE(screen_check::same_picture(after, before));
}

} // namespace
