#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "platform/raster/capture.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "plotter/graph_frame.h"
#include "series_fixture.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/course/course_bar.h"
#include "works/course/course_colours.h"
#include "works/dependency_plots.h"
#include "works/dependency_ranges.h"
#include "works/experiment_series.h"

namespace {

using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;
using works_test::ball_series;
using works_test::DEG;
using works_test::rolling;
using works_test::series_of;
using works_test::sliding;

constexpr int GREY = 7, WHITE = 15, BLACK = 0, RED = 12, GREEN = 10, THEORY = 9;

// Width of text in the lab font: 8 pixels a character.
constexpr int chars(int n) {
    return 8 * n;
}

// The captions the graphs are framed with, to lay their frames out as the plots do.
const plotter::graph_caption_record ROLLING_CAPTIONS = {kit::make_row("sin(#)"_cp, "f"_cp),
                                                        kit::make_row(""), kit::make_row("a"_cp),
                                                        kit::make_row(",м/с%"_cp, "2"_cp)};
const plotter::graph_caption_record COEFFICIENT_CAPTIONS = {
    kit::make_row("#"_cp, "f"_cp), kit::make_row(",град"_cp), kit::make_row("##"_cp, "mu"_cp),
    kit::make_row("")};
const plotter::graph_caption_record FORCE_CAPTIONS = {
    kit::make_row("#"_cp, "f"_cp), kit::make_row(""), kit::make_row("F$$"_cp, "тр"_cp),
    kit::make_row(",Н"_cp)};

struct panel {
    int left;
    int right;
};
constexpr panel ROLLING_PANEL{100, 400}, COEFFICIENT_PANEL{40, 300}, FORCE_PANEL{340, 620};
constexpr int PANEL_TOP = 65, PANEL_BOTTOM = 250;

// A graph of the plots: its world range (x_min, x_max, y_min, y_max), its panel, its captions.
struct graph {
    std::array<float, 4> range;
    panel where;
    const plotter::graph_caption_record* captions;
};

std::array<float, 4> range_of(const plotter::plot_variables& p) {
    return {p.world_x_min, p.world_x_max, p.world_y_min, p.world_y_max};
}

constexpr std::array<std::string_view, 3> BAR_HINTS = {
    "Провести эксперимент с новым углом наклона"_cp,
    "Построить зависимость ускорения от угла наклона"_cp, "Переход в главное меню"_cp};
constexpr std::array<std::int16_t, 3> NO_KEY_LETTERS = {-1, -1, -1};
// The pixel of a theory point: the scaled offset plus 0.5, multiplied before it is divided.
std::array<int, 2> theory_pixel(const plotter::plot_variables& p, float x, float y) {
    return {p.plot_x0 + int(std::trunc((x - p.world_x_min) * float(p.plot_x1 - p.plot_x0) /
                                           (p.world_x_max - p.world_x_min) +
                                       0.5f)),
            p.plot_y1 - int(std::trunc((y - p.world_y_min) * float(p.plot_y1 - p.plot_y0) /
                                           (p.world_y_max - p.world_y_min) +
                                       0.5f))};
}

// The rolling ball's theory: it rolls up to tan = 0.7 and slides with friction beyond.
float ball_theory(float x) {
    const float c = std::sqrt(1 - x * x);
    return x / c <= 0.7f ? 9.8f * 0.7143f * x : 9.8f * (x - 0.2f * c);
}

float block_friction_theory(float angle) {
    const double a = angle * DEG;
    return float(std::tan(a) <= 0.2 ? 9.8 * 0.013 * std::sin(a) : 9.8 * 0.013 * 0.2 * std::cos(a));
}

// The ends of the theory's 50 segments over the graph's range (the first at the range's start),
// as far as x stays below limit.
std::vector<float> theory_steps(const plotter::plot_variables& p, float limit) {
    std::vector<float> xs = {p.world_x_min};
    const float dx = 0.02f * (p.world_x_max - p.world_x_min);
    for (float x = p.world_x_min + dx; x != p.world_x_max && x <= p.world_x_max && x < limit;
         x += dx)
        xs.push_back(x);
    return xs;
}

// Page 0 holds a stand-in for the table of experiments and the work's bottom menu bar standing
// on y = 349; the plots are played on inline key scripts with a screenshot before every key.
class DependencyPlots : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        plat::set_colour(1);
        plat::bar(5, 30, 400, 150);
        plat::set_colour(15);
        plat::rectangle(5, 30, 400, 150);
        std::int16_t selection = 1;
        ASSERT_EQ(kit::menu_bar(bar_state, 3, lab::SERIES_LABELS, BAR_HINTS, NO_KEY_LETTERS, 2,
                                selection, kit::bar_phase::draw, lab::course_colours::bottom_bar,
                                bar),
                  0);
        ASSERT_GT(bar.y1, 280);
        table_page = live_page(0);

        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        shots = std::string("shots.") + info->test_suite_name() + "." + info->name();
        for (char& c : shots)
            if (c == '/') c = '_';
        std::filesystem::remove_all(shots);
        std::filesystem::create_directories(shots);
        plat::settings with_shots;
        with_shots.screenshots_dir = shots;
        plat::detail::fresh_machine(with_shots);
    }
    void TearDown() override { plat::detail::fresh_machine(); }

    // Runs the plots on the keys; the layouts their frames get are those of the plotter's
    // state as it was given.
    void play(const lab::experiment_series& series, const lab::lab_setup& setup,
              std::string_view keys) {
        frame_given = frame;
        script(std::string("pause 0 ") + std::string(keys));
        lab::plot_dependencies(series, setup, bar, prompt, frame);
    }

    // The screen the student saw before scripted key k (1, 2, ...).
    picture before_key(int k) const {
        char name[32];
        std::snprintf(name, sizeof name, "/%05d-lab_tests.png", k);
        return screen_check::screenshot(shots + name);
    }

    // The layouts of the graphs' frames, laid out one after the other as the plots lay them out.
    std::vector<plotter::plot_variables> layouts(std::initializer_list<graph> graphs) const {
        plotter::graph_frame_state state = frame_given;
        std::vector<plotter::plot_variables> result;
        for (const graph& g : graphs) {
            const auto& r = g.range;
            result.push_back(plotter::draw_graph_frame(
                state, {r[0], r[1], r[2], r[3]}, std::int16_t(g.where.left), PANEL_TOP,
                std::int16_t(g.where.right), PANEL_BOTTOM, *g.captions, 1, 1, 0, 9, 15,
                plotter::FRAME_LAYOUT, 0));
        }
        return result;
    }
    plotter::plot_variables layout(const graph& g) const { return layouts({g})[0]; }

    kit::menu_bar_state bar_state{false};
    kit::window_record bar{
        .y1 = -1, .y2 = 349, .centre_x = 1, .area_right = 640, .margin = 10, .gap = 4};
    kit::window_record prompt = {0, 0, 0, 0, 1, 0, 640, 0, 0, 350, 6, 4};
    plotter::graph_frame_state frame;
    plotter::graph_frame_state frame_given;
    picture table_page;
    std::string shots;
};

// A measured point where the graph's layout maps it: a bar in black from mean - rms to mean + rms
// and a marker of half-size 2 over it, white around both.
::testing::AssertionResult point_is(const picture& screen, const plotter::plot_variables& p,
                                    float x, float mean, float rms, int colour) {
    std::int16_t px = 0, top = 0, py = 0, bottom = 0;
    kit::world_to_screen(x, mean + rms, p.world_x_max, p.world_x_min, p.world_y_max, p.world_y_min,
                         p.plot_x0, p.plot_x1, p.plot_y0, p.plot_y1, px, top);
    kit::world_to_screen(x, mean, p.world_x_max, p.world_x_min, p.world_y_max, p.world_y_min,
                         p.plot_x0, p.plot_x1, p.plot_y0, p.plot_y1, px, py);
    kit::world_to_screen_y(mean - rms, p.world_y_max, p.world_y_min, p.plot_y0, p.plot_y1, bottom);
    if (py - top < 3 || bottom - py < 3)
        return ::testing::AssertionFailure() << "the bar is shorter than the marker";
    const char c = "0123456789ABCDEF"[colour];
    std::vector<std::string> rows;
    for (int y = top - 1; y <= bottom + 1; ++y) {
        if (y == top - 1 || y == bottom + 1)
            rows.push_back(".......");
        else if (std::abs(y - py) <= 1)
            rows.push_back(std::string(". ") + c + c + c + " .");
        else if (std::abs(y - py) == 2)
            rows.push_back(".     .");
        else
            rows.push_back("...#...");
    }
    const std::vector<std::string_view> pattern(rows.begin(), rows.end());
    return screen_check::pattern_is(screen, px - 3, top - 1, pattern, BLACK, WHITE);
}

// A marker of half-size 2 at (x, y) on white, as in the legend's blanks.
::testing::AssertionResult marker_is(const picture& screen, int x, int y, int colour) {
    const char c = "0123456789ABCDEF"[colour];
    const std::string core = std::string(". ") + c + c + c + " .";
    return screen_check::pattern_is(screen, x - 3, y - 3,
                                    {".......", ".     .", core, core, core, ".     .", "......."},
                                    BLACK, WHITE);
}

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

// The first pass of the ball's plot at 10, 20 and 30 degrees on page 1, shown with the bottom
// strip of page 0 and the prompt; Esc brings the table and the bar back as they were.
TEST_F(DependencyPlots, RollingPointsLegendAndPrompt) {
    play(ball_series(), rolling(1), "Esc");
    const picture shown = before_key(1);
    ASSERT_EQ(shown.width, 640);
    const plotter::plot_variables p =
        layout({{0, 0.555f, -0.4f, 4.44f}, ROLLING_PANEL, &ROLLING_CAPTIONS});
    const auto& s = ball_series();
    for (int i = 0; i < s.series_count; ++i) {
        SCOPED_TRACE(s.entries[i].angle);
        const float x = float(std::sin(s.entries[i].angle * DEG));
        EXPECT_TRUE(point_is(shown, p, x, s.entries[i].disp_mean, s.entries[i].disp_rms, RED));
        if (s.entries[i].has_vel) {
            EXPECT_TRUE(point_is(shown, p, x, s.entries[i].vel_mean, s.entries[i].vel_rms, GREEN));
        }
    }
    // The title (44 characters, margin 6) stands on row 60, centred over 100..400.
    EXPECT_TRUE(area_is(shown, 68, 60, 432, 60, 9));
    EXPECT_TRUE(area_is(shown, 67, 40, 67, 60, GREY));
    // The legend (46 characters) from row 255, centred over the panel: 60..440; its markers in
    // the blanks before "обработка перемещения" and after it (24 characters measured).
    EXPECT_TRUE(area_is(shown, 60, 255, 440, 255, 9));
    EXPECT_TRUE(area_is(shown, 60, 255, 60, 277, 9));
    EXPECT_TRUE(marker_is(shown, 60 + 6 + 2, 267, RED));
    EXPECT_TRUE(marker_is(shown, 60 + 12 + chars(24) + 6 - 2, 267, GREEN));
    // The panel is white to its right edge, the screen grey beyond.
    EXPECT_TRUE(area_is(shown, 395, 65, 400, 67, WHITE));
    EXPECT_TRUE(area_is(shown, 401, 65, 639, 250, GREY));
    // The prompt (21 characters) stands on 5 rows above the bar, centred over 0..640.
    const int y2 = bar.y1 - 5;
    EXPECT_TRUE(area_is(shown, 230, y2, 410, y2, 15));
    EXPECT_TRUE(area_is(shown, 230, y2 - 22, 230, y2, 15));
    EXPECT_TRUE(area_is(shown, 231, y2 - 21, 409, y2 - 19, 12));
    EXPECT_TRUE(area_is(shown, 229, y2 - 22, 229, y2, GREY));
    EXPECT_TRUE(area_is(shown, 0, y2 + 1, 639, bar.y1 - 1, GREY));
    EXPECT_TRUE(same_area(shown, table_page, 0, bar.y1, 639, 349)) << "the bottom strip";
    // No theory yet.
    for (float x : {0.1f, 0.3f, 0.5f}) {
        const auto [tx, ty] = theory_pixel(p, x, ball_theory(x));
        EXPECT_NE(shown.at(tx, ty), THEORY) << x;
    }

    EXPECT_EQ(kit::script_keys_read(), 1);
    EXPECT_EQ(plat::displayed_page(), 0);
    EXPECT_EQ(plat::drawing_page(), 0);
    EXPECT_TRUE(screen_check::same_picture(live_page(0), table_page));
    EXPECT_TRUE(screen_check::same_picture(live_page(1), shown)) << "page 1 keeps the plots";
}

// F5 draws the theory over the points, in 50 steps of the horizontal range from (0, 0): the
// ball's straight line up to tan = 0.7 (sin = 0.5735), and beyond it the sliding body's curve.
TEST_F(DependencyPlots, RollingTheoryWithItsBend) {
    struct row {
        const char* name;
        lab::experiment_series series;
        bool bends;
    };
    const row rows[] = {
        {"10, 20, 30 degrees: up to 0.555", ball_series(), false},
        {"10, 20, 40 degrees: up to 0.707",
         series_of({{10, std::array{1.2f, 0.3f}, {}, {}},
                    {20, std::array{2.4f, 0.4f}, {}, {}},
                    {40, std::array{5.3f, 0.5f}, {}, {}}}),
         true},
    };
    int keys = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        play(r.series, rolling(1), "F5 Esc");
        keys += 2;
        const picture theory = before_key(keys);
        const auto range = lab::measured_dependency_range(r.series, lab::body::ball, 0);
        ASSERT_TRUE(range);
        const plotter::plot_variables p =
            layout({range_of(*range), ROLLING_PANEL, &ROLLING_CAPTIONS});
        int beyond_bend = 0;
        for (float x : theory_steps(p, 1)) {
            const float a = x == p.world_x_min ? 0 : ball_theory(x);
            const auto [tx, ty] = theory_pixel(p, x, a);
            EXPECT_EQ(theory.at(tx, ty), THEORY) << "x " << x << " at " << tx << ", " << ty;
            if (x / std::sqrt(1 - x * x) > 0.7f) {
                ++beyond_bend;
                // The rolling line would lie far below.
                const auto [lx, ly] = theory_pixel(p, x, 9.8f * 0.7143f * x);
                if (ty < ly - 2) {
                    EXPECT_NE(theory.at(lx, ly), THEORY) << x;
                }
            }
        }
        EXPECT_EQ(beyond_bend > 0, r.bends);
        EXPECT_TRUE(same_area(theory, before_key(keys - 1), 0, 0, 639, 64)) << "titles unchanged";
    }
}

// Each F5 draws the same theory again; the prompt of the first pass stays, and any key other
// than F5 (its scan code counts, not its character) ends the plots.
TEST_F(DependencyPlots, TheoryPassesAndTheKeysThatEndThem) {
    play(ball_series(), rolling(1), "F5 F5 Esc");
    EXPECT_EQ(kit::script_keys_read(), 3);
    const picture once = before_key(2);
    EXPECT_TRUE(screen_check::same_picture(before_key(3), once));
    EXPECT_TRUE(area_is(once, 231, bar.y1 - 26, 409, bar.y1 - 24, 12)) << "the prompt stays";
    EXPECT_TRUE(screen_check::same_picture(live_page(0), table_page));

    for (std::string_view keys : {"Esc", "Enter", "F4", "F6", "\"?\"", "key 0 63", "F5 Enter"}) {
        SCOPED_TRACE(keys);
        play(ball_series(), rolling(1), keys);
        const int expected = keys == "F5 Enter" ? 2 : 1;
        EXPECT_EQ(kit::script_keys_read(), expected) << "keys read";
        EXPECT_EQ(plat::displayed_page(), 0);
        EXPECT_EQ(plat::drawing_page(), 0);
        EXPECT_TRUE(screen_check::same_picture(live_page(0), table_page));
    }
}

// When every angle is 0 the range runs to sin = 1.11: the ball's theory stops before sin = 1, and
// the range, topped by g, holds all of it.
TEST_F(DependencyPlots, RollingTheoryEndsAtTheEndOfItsDomain) {
    // The points span -0.05 .. 0.05, the theory's bound is 9.8: -1.035 .. 10.8835.
    play(series_of({{0, std::array{0.0f, 0.05f}, {}, {}}}), rolling(1), "F5 Esc");
    const picture theory = before_key(2);
    const plotter::plot_variables p =
        layout({{0, 1.11f, -1.035f, 10.8835f}, ROLLING_PANEL, &ROLLING_CAPTIONS});
    const std::vector<float> xs = theory_steps(p, 1);
    ASSERT_GT(xs.back(), 0.99f);
    for (float x : xs) {
        const auto [tx, ty] = theory_pixel(p, x, x == 0 ? 0 : ball_theory(x));
        EXPECT_EQ(theory.at(tx, ty), THEORY) << x;
        EXPECT_GE(ty, p.plot_y0) << x;
    }
    const int end = theory_pixel(p, xs.back(), 0)[0];
    for (int y = p.plot_y0; y < p.axis_y; ++y)
        for (int x = end + 1; x <= p.plot_x1; ++x)
            ASSERT_NE(theory.at(x, y), THEORY) << screen_check::pixel_name(x, y);
}

// Sliding: the friction coefficient (left) and the friction force (right), their theory after
// F5: the line at 0.2 across the whole plot area of the frame drawn, even though the friction
// force's frame, laid out after it, needs wider vertical labels (its range reaches below 0); and
// the friction force at rest and in motion.
TEST_F(DependencyPlots, SlidingGraphsAndTheirTheory) {
    const auto s = series_of(
        {{20, std::array{0.19f, 0.01f}, std::array{0.23f, 0.02f}, std::array{0.01f, 0.02f}},
         {30, std::array{0.18f, 0.02f}, {}, std::array{0.022f, 0.002f}}});
    play(s, sliding(), "F5 Esc");
    const picture first = before_key(1);
    const picture theory = before_key(2);
    const auto force = lab::friction_force_range(s, 0.013f);
    ASSERT_TRUE(force);
    const auto p = layouts({{{0, 33.3f, 0, 0.4f}, COEFFICIENT_PANEL, &COEFFICIENT_CAPTIONS},
                            {range_of(*force), FORCE_PANEL, &FORCE_CAPTIONS}});
    const plotter::plot_variables& left = p[0];
    const plotter::plot_variables& right = p[1];

    EXPECT_TRUE(point_is(first, left, 20, 0.19f, 0.01f, RED));
    EXPECT_TRUE(point_is(first, left, 20, 0.23f, 0.02f, GREEN));
    EXPECT_TRUE(point_is(first, left, 30, 0.18f, 0.02f, RED));
    // (The force at 20 degrees has its bar across the horizontal axis.)
    EXPECT_TRUE(point_is(first, right, 30, 0.022f, 0.002f, RED));
    // Both titles, centred over their panels: 29 characters.
    EXPECT_TRUE(area_is(first, 48, 60, 292, 60, 9));
    EXPECT_TRUE(area_is(first, 358, 60, 602, 60, 9));
    // The legend is wider than the left panel: it starts at the screen's left edge.
    EXPECT_TRUE(area_is(first, 0, 255, 380, 255, 9));
    EXPECT_TRUE(marker_is(first, 8, 267, RED));
    EXPECT_TRUE(marker_is(first, 12 + chars(24) + 4, 267, GREEN));

    const int row = theory_pixel(left, 0, 0.2f)[1];
    EXPECT_TRUE(area_is(theory, left.plot_x0, row, left.plot_x1, row, THEORY));
    EXPECT_NE(theory.at(left.plot_x0 - 1, row), THEORY);
    EXPECT_EQ(theory.at(left.plot_x1 + 1, row), GREY);
    EXPECT_TRUE(area_is(theory, left.axis_x, left.plot_y0, left.axis_x, row - 1, BLACK))
        << "the line starts on the vertical axis";
    for (float x : theory_steps(right, 1e9f)) {
        const auto [tx, ty] = theory_pixel(right, x, block_friction_theory(x));
        EXPECT_EQ(theory.at(tx, ty), THEORY) << x;
    }
}

// Which graphs a series gets: a graph without points is not drawn, and its part of the screen
// stays grey; the legend always shows both processings.
TEST_F(DependencyPlots, OnlyTheGraphsWithPoints) {
    // Sliding without friction forces: the left graph alone.
    play(series_of({{20, std::array{0.19f, 0.01f}, {}, {}}}), sliding(), "Esc");
    picture shown = before_key(1);
    EXPECT_TRUE(area_is(shown, 330, 0, 639, 250, GREY)) << "no friction-force graph";
    EXPECT_TRUE(area_is(shown, 295, 65, 300, 67, WHITE));

    // Friction forces only: the right graph alone, no legend.
    play(series_of({{20, {}, {}, std::array{0.02f, 0.002f}}}), sliding(), "Esc");
    shown = before_key(2);
    EXPECT_TRUE(area_is(shown, 0, 0, 330, bar.y1 - 30, GREY)) << "no friction-coefficient graph";
    EXPECT_TRUE(area_is(shown, 615, 65, 620, 67, WHITE));

    // Rolling with velocity results only: green points, no red one in the panel, both markers
    // in the legend.
    const auto velocities =
        series_of({{15, {}, std::array{1.8f, 0.3f}, {}}, {25, {}, std::array{2.9f, 0.3f}, {}}});
    play(velocities, rolling(1), "Esc");
    shown = before_key(3);
    const auto range = lab::measured_dependency_range(velocities, lab::body::ball, 0);
    ASSERT_TRUE(range);
    const plotter::plot_variables p = layout({range_of(*range), ROLLING_PANEL, &ROLLING_CAPTIONS});
    EXPECT_TRUE(point_is(shown, p, float(std::sin(15 * DEG)), 1.8f, 0.3f, GREEN));
    EXPECT_TRUE(point_is(shown, p, float(std::sin(25 * DEG)), 2.9f, 0.3f, GREEN));
    int red = 0;
    for (int y = PANEL_TOP; y <= PANEL_BOTTOM; ++y)
        for (int x = ROLLING_PANEL.left; x <= ROLLING_PANEL.right; ++x)
            red += shown.at(x, y) == RED;
    EXPECT_EQ(red, 0);
    EXPECT_TRUE(marker_is(shown, 68, 267, RED));
    EXPECT_TRUE(marker_is(shown, 60 + 12 + chars(24) + 4, 267, GREEN));
}

} // namespace
