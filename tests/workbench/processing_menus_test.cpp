#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "described_works.h"
#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "platform/platform.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_panel.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/screenshot_dir.h"
#include "support/workbench_peer.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/work_records.h"
#include "workbench/workbench.h"

namespace {

using processing::graph_kind;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;
using screen_check::pixel_name;

// Every pixel of x1..x2 x y1..y2 alike in both pictures; the first one that differs is named.
::testing::AssertionResult same_area(const picture& found, const picture& expected, int x1, int y1,
                                     int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (found.at(x, y) != expected.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel " << pixel_name(x, y) << " is colour " << found.at(x, y)
                       << ", expected " << expected.at(x, y) << " in " << pixel_name(x1, y1) << ".."
                       << pixel_name(x2, y2);
    return ::testing::AssertionSuccess();
}

int count_colour(const picture& p, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += p.at(x, y) == colour;
    return n;
}

enum class message { no_points_to_analyse, no_points_to_fit, no_fit };

// The message as a centred error box draws it, on the hidden page, and its box.
picture expected_message(message m, kit::window_record& box) {
    const std::array<std::array<kit::marked_text, 4>, 3> texts = {{
        {kit::make_row("Вы не получили  "_cp), kit::make_row("точек для анализа"_cp),
         kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)},
        {kit::make_row("Вы не получили точек  "_cp), kit::make_row("для аппроксимации"_cp),
         kit::make_row(""), kit::make_row("Нажмите любую клавишу..."_cp)},
        {kit::make_row("Вы не получили"_cp), kit::make_row("результаты для определения"_cp),
         kit::make_row("Нажмите любую клавишу..."_cp), kit::make_row("")},
    }};
    box = kit::window_record::centred(0, 640, 0, 350, 10, 6);
    plat::set_drawing_page(1);
    plat::set_colour(7);
    plat::bar(0, 0, 639, 349);
    kit::message_box(texts[static_cast<std::size_t>(m)], 4, kit::box_mode::draw,
                     {.fill = 12, .text = 15, .mark = 12, .border = 15, .restore = 7}, box);
    plat::set_drawing_page(0);
    return live_page(1);
}

::testing::AssertionResult message_shown(const picture& shown, message m) {
    kit::window_record box;
    const picture expected = expected_message(m, box);
    return same_area(shown, expected, box.x1, box.y1, box.x2, box.y2)
           << " (message " << static_cast<int>(m) << ")";
}

// The free-fall workbench under a header box that ends on row 20, after one experiment: the
// measured graph in the experiment panel (5..273 x 65..185, its right edge at 280), the lower
// graph in the second panel (5..273 x 191..311, framed 2 px outside) as the processing bar draws
// it before it opens the velocity or the energy menu.
class LowerMenus : public lab_test::lab_screen {
  protected:
    static constexpr int EDGE = 280;
    static constexpr int PANEL_TOP = 65;

    void SetUp() override {
        lab_screen::SetUp();
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
        script("pause 0 Enter Enter Esc"); // an experiment, its start prompt, and leaving
        bench.run_workbench();
        ASSERT_EQ(inside.graph.experiment_panel.true_right(), EDGE);
        ASSERT_EQ(inside.graph.experiment_panel.top, PANEL_TOP);
    }

    // The menu of the graph over its freshly drawn panel, on the keys; the screens just before
    // the menu and just after it are kept.
    void run_menu(graph_kind kind, std::string_view keys) {
        if (kind == graph_kind::velocity) {
            processing::restore_velocity_range(inside.ranges);
            plotter::draw_graph_panel(inside.graph, false, inside.ranges.velocity_graph_ready,
                                      inside.ranges.measured_plot_x0, plotter::velocity_caption(),
                                      inside.ranges.velocity_max, inside.ranges.velocity_min);
        } else {
            plotter::draw_graph_panel(inside.graph, bench.description().energy_over_path,
                                      inside.ranges.energy_graph_ready,
                                      inside.ranges.measured_plot_x0,
                                      *bench.description().energy_captions,
                                      inside.ranges.energy_max, inside.ranges.energy_min);
        }
        script(std::string("pause 0 ") + std::string(keys));
        before = live_page(0);
        inside.lower_graph_menu(kind);
        after = live_page(0);
    }

    // After leaving: the second panel with its frame (2 px around the box, 9 px on the right) is
    // grey, and everything else is as it was before the menu.
    ::testing::AssertionResult left_as_it_was() const {
        const plotter::panel_frame& p = inside.graph.second_panel;
        const int x1 = p.left - 2, y1 = p.top - 2, x2 = p.right + 9, y2 = p.bottom + 2;
        if (auto grey = area_is(after, x1, y1, x2, y2, 7); !grey)
            return grey << " (the second panel)";
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x)
                if ((x < x1 || x > x2 || y < y1 || y > y2) && after.at(x, y) != before.at(x, y))
                    return ::testing::AssertionFailure()
                           << "pixel " << pixel_name(x, y) << " is colour " << after.at(x, y)
                           << ", was " << before.at(x, y);
        return ::testing::AssertionSuccess();
    }

    lab::lab_setup setup; // the free fall
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
    picture before;
    picture after;
};

// A step with nothing to work on is answered by its message until a key, and the menu goes on:
// "Анализ" and "Аппроксимация" before any interval, "Аппроксимация" with every value crossed out,
// a value entry before any fit.
TEST_F(LowerMenus, StepsWithNothingToWorkOnAreRefused) {
    struct refusal {
        graph_kind kind;
        std::int16_t variant;
        std::string_view keys; // the message stands before the last key but one
        int message_key;
        message shown;
    };
    const refusal cases[] = {
        {graph_kind::velocity, 0, "Right Enter Enter Esc", 3, message::no_points_to_analyse},
        {graph_kind::velocity, 0, "Right Right Enter Enter Esc", 4, message::no_points_to_fit},
        {graph_kind::velocity, 0, "Left Left Enter Enter Esc", 4, message::no_fit},
        {graph_kind::energy, 0, "Right Enter Enter Esc", 3, message::no_points_to_analyse},
        {graph_kind::energy, 0, "Left Left Enter Enter Esc", 4, message::no_points_to_fit},
        {graph_kind::energy, 1, "Right Enter Enter Esc", 3, message::no_points_to_analyse},
        {graph_kind::energy, 1, "Left Left Enter Enter Esc", 4, message::no_fit},
        // Three intervals, the law menu left without a law, then "Ввод значений": no fit yet.
        {graph_kind::velocity, 0,
         "Enter Enter Enter Enter Enter Enter Enter Esc Right Right Enter Esc Right Enter Enter "
         "Esc",
         15, message::no_fit},
        // Three intervals, all three values crossed out under "Анализ", then "Аппроксимация".
        {graph_kind::velocity, 0,
         "Enter Enter Enter Enter Enter Enter Enter Esc Right Enter Enter Enter Enter Esc Right "
         "Enter Enter Esc",
         17, message::no_points_to_fit},
        {graph_kind::energy, 0,
         "Enter Enter Enter Enter Enter Enter Enter Esc Right Enter Enter Enter Enter Esc Right "
         "Enter Enter Esc",
         17, message::no_points_to_fit},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(std::string(c.kind == graph_kind::velocity ? "velocity, " : "energy, ") +
                     "variant " + std::to_string(c.variant) + ": " + std::string(c.keys));
        bench.describe(described_work(c.variant == 1 ? 2 : 0));
        test_support::screenshot_dir shots;
        run_menu(c.kind, c.keys);
        EXPECT_TRUE(message_shown(shots.before_key(c.message_key), c.shown));
        EXPECT_EQ(shots.keys_read(), c.message_key + 1);
        EXPECT_EQ(inside.results.result_rows, 0);
        EXPECT_TRUE(left_as_it_was());
    }
}

// Esc and the exit item both leave; the energy menu of the energy conservation has no entry, so
// its exit is item 3, one Left from the first item.
TEST_F(LowerMenus, ExitItemByMenu) {
    struct way_out {
        graph_kind kind;
        std::int16_t variant;
        std::string_view keys;
    };
    const way_out cases[] = {
        {graph_kind::velocity, 0, "Esc"},      {graph_kind::velocity, 0, "Left Enter"},
        {graph_kind::energy, 0, "Esc"},        {graph_kind::energy, 0, "Left Enter"},
        {graph_kind::energy, 1, "Left Enter"}, {graph_kind::energy, 1, "Esc"},
    };
    for (const way_out& c : cases) {
        SCOPED_TRACE(std::string(c.kind == graph_kind::velocity ? "velocity, " : "energy, ") +
                     "variant " + std::to_string(c.variant) + ": " + std::string(c.keys));
        bench.describe(described_work(c.variant == 1 ? 2 : 0));
        inside.processing.legend.law_legend_last = 1;
        inside.processing.legend.law_in_legend = {0, -1, 0, -1};
        run_menu(c.kind, c.keys);
        EXPECT_TRUE(left_as_it_was());
        EXPECT_EQ(inside.processing.legend.law_legend_last, -1);
    }
}

// The bar of each menu under the header, centred across the screen: its labels and gaps of 10 px,
// and its green hint box centred on it, 5 px beyond the hint's text on either side.
::testing::AssertionResult hint_box_shown(const picture& p, int bar_chars, int items, int chars) {
    constexpr int hint_bottom = 53;
    const int bar_width = 8 * bar_chars + 10 * (items - 1);
    const int bar_left = (640 - bar_width) / 2;
    const int width = 8 * chars;
    const int left = bar_left + (bar_width - width) / 2 - 5;
    const int right = left + width + 10;
    auto fill = area_is(p, left, hint_bottom - 1, right, hint_bottom, 2);
    if (!fill)
        return fill << " (hint of " << chars << " characters, " << left << ".." << right << ")";
    if (p.at(left - 1, hint_bottom) == 2 || p.at(right + 1, hint_bottom) == 2)
        return ::testing::AssertionFailure() << "the hint box runs past " << left << ".." << right
                                             << " (hint of " << chars << " characters)";
    return ::testing::AssertionSuccess();
}

// One hint per item: the velocity menu's value entry by the kind of motion, the energy menu's set
// by the processing variant.
TEST_F(LowerMenus, HintsByMenu) {
    struct hint_set {
        graph_kind kind;
        std::int16_t motion_kind;
        std::int16_t variant;
        int bar_chars;
        std::vector<int> hint_chars; // item by item, walking right
    };
    const hint_set sets[] = {
        {graph_kind::velocity, 0, 0, 62, {65, 12, 54, 61, 36}},
        {graph_kind::velocity, 1, 0, 62, {65, 12, 54, 40, 36}},
        {graph_kind::velocity, 2, 0, 62, {65, 12, 54, 50, 36}},
        {graph_kind::energy, 0, 0, 48, {64, 12, 45, 36}},
        {graph_kind::energy, 0, 1, 52, {64, 12, 45, 42, 36}},
    };
    for (const hint_set& s : sets) {
        SCOPED_TRACE(std::to_string(s.motion_kind) + ", variant " + std::to_string(s.variant));
        setup.motion_kind = motion_of(s.motion_kind);
        bench.describe(described_work(s.variant == 1 ? 2 : s.motion_kind));
        test_support::screenshot_dir shots;
        std::string keys;
        for (std::size_t i = 1; i < s.hint_chars.size(); ++i)
            keys += "Right ";
        run_menu(s.kind, keys + "Esc");
        const int items = static_cast<int>(s.hint_chars.size());
        for (int i = 0; i < items; ++i)
            EXPECT_TRUE(hint_box_shown(shots.before_key(i + 1), s.bar_chars, items,
                                       s.hint_chars[static_cast<std::size_t>(i)]))
                << "item " << i;
    }
}

// A choice leaves its hint shown while its step runs; moving on afterwards shows only the next
// item's hint, nothing of the wider one before it.
TEST_F(LowerMenus, AHintLeftByAChoiceGoesWithIt) {
    test_support::screenshot_dir shots;
    // "Определение скорости" (65 characters) chosen and left, then "Анализ" (12).
    run_menu(graph_kind::velocity, "Enter Esc Right Esc");
    EXPECT_TRUE(hint_box_shown(shots.before_key(2), 62, 5, 65));
    EXPECT_TRUE(hint_box_shown(shots.before_key(4), 62, 5, 12));
    // Nothing green beside the box of 267..373 on the hint line.
    const picture moved = shots.before_key(4);
    EXPECT_EQ(count_colour(moved, 0, 38, 266, 53, 2) + count_colour(moved, 374, 38, 639, 53, 2), 0);
}

// The velocity menu tells how a mean velocity is found in a window right of the experiment panel,
// from its top: "Средняя скорость:" in light grey and the formula in white on blue, framed in
// white. The readouts of the interval selection stand 10 px under it; it gives way to a fit and
// comes back with the next interval selection.
TEST_F(LowerMenus, AverageVelocityWindow) {
    test_support::screenshot_dir shots;
    run_menu(graph_kind::velocity, R"(
        Enter                                # 1 "Определение скорости"
        Enter Enter Enter Enter Enter Enter  # 2..7 the intervals (0, 1), (1, 2), (2, 3)
        Esc                                  # 8
        Right Right Enter Down Enter         # 9..13 "Аппроксимация", the linear law
        Left Left Enter                      # 14..16 "Определение скорости" again
        Esc Esc                              # 17 its Esc, 18 leaving
    )");
    const picture entered = shots.before_key(1);
    // The top border from the panel's edge; its right end past the widest row, the title's 17
    // characters within margins of 6.
    int x2 = EDGE;
    while (x2 < 639 && entered.at(x2 + 1, PANEL_TOP) == 15)
        ++x2;
    EXPECT_GE(x2, EDGE + 17 * 8 + 12);
    EXPECT_LT(x2, 639);
    int y2 = PANEL_TOP;
    while (y2 < 349 && entered.at(EDGE, y2 + 1) == 15)
        ++y2;
    EXPECT_TRUE(area_is(entered, EDGE, y2, x2, y2, 15)) << "bottom border";
    EXPECT_TRUE(area_is(entered, x2, PANEL_TOP, x2, y2, 15)) << "right border";
    EXPECT_TRUE(same_area(entered, before, EDGE - 1, PANEL_TOP, EDGE - 1, y2)) << "the panel";
    EXPECT_TRUE(area_is(entered, EDGE + 1, PANEL_TOP + 1, EDGE + 5, y2 - 1, 1)) << "left margin";
    const int middle = (PANEL_TOP + y2) / 2;
    EXPECT_GT(count_colour(entered, EDGE + 6, PANEL_TOP + 1, x2 - 6, middle, 7), 30)
        << "the title in light grey";
    EXPECT_EQ(count_colour(entered, EDGE + 6, middle, x2 - 6, y2 - 1, 7), 0);
    EXPECT_GT(count_colour(entered, EDGE + 6, middle, x2 - 6, y2 - 1, 15), 30)
        << "the formula in white";
    EXPECT_EQ(inside.processing.readout_top, y2 + 10);
    // The point-1 readouts of the selection under it: their white box starts on that row.
    const picture selecting = shots.before_key(2);
    EXPECT_TRUE(area_is(selecting, EDGE + 1, y2 + 1, 639, y2 + 9, 7));
    EXPECT_TRUE(screen_check::area_has_other_than(selecting, EDGE + 1, y2 + 10, 459, y2 + 10, 7));
    // Gone once the law menu opens, which stands lower.
    EXPECT_TRUE(area_is(shots.before_key(12), EDGE + 1, PANEL_TOP, x2, PANEL_TOP + 10, 7));
    // Back with the next selection, as it was.
    EXPECT_TRUE(same_area(shots.before_key(17), entered, EDGE, PANEL_TOP, x2, y2));
    EXPECT_TRUE(left_as_it_was());
}

// A fit draws its curve over the lower graph; the next interval selection, and leaving, take the
// curve away with the saved lower area, which keeps the points chosen before it.
TEST_F(LowerMenus, NewSelectionErasesTheFitButKeepsThePoints) {
    struct graph_case {
        graph_kind kind;
        std::string_view law_keys; // the linear law of the velocity, the constant energy
        int curve_colour;
    };
    const graph_case cases[] = {{graph_kind::velocity, "Down Enter", 9},
                                {graph_kind::energy, "Enter", 13}};
    for (const graph_case& c : cases) {
        SCOPED_TRACE(c.kind == graph_kind::velocity ? "velocity" : "energy");
        test_support::screenshot_dir shots;
        const int law_keys = c.kind == graph_kind::velocity ? 2 : 1;
        run_menu(c.kind, std::string(R"(
            Enter                                # 1 "Определение ..."
            Enter Enter Enter Enter Enter Enter  # 2..7 the intervals (0, 1), (1, 2), (2, 3)
            Esc                                  # 8
            Right Right Enter )") +
                             std::string(c.law_keys) + R"(
            Left Left Enter Esc                  # "Определение ..." again, at once left
            Left Enter                           # "ВыХод<Esc>"
        )");
        EXPECT_EQ(inside.columns.interval_column_count, 3);
        const plotter::graph_state& g = inside.graph;
        const int x0 = g.lower_plot_x0, x1 = g.lower_plot_x1 + 3;
        const int y0 = g.lower_plot_y0, y1 = g.lower_plot_y1;
        const picture chosen = shots.before_key(9);
        const picture fitted = shots.before_key(12 + law_keys);
        const picture chosen_again = shots.before_key(15 + law_keys);
        EXPECT_GE(count_colour(chosen, x0, y0, x1, y1, 12), 3 * 5) << "three interval marks";
        int curve = 0;
        for (int y = y0 + 1; y < y1; ++y)
            for (int x = x0 + 1; x < x1 - 3; ++x)
                curve += fitted.at(x, y) == c.curve_colour && chosen.at(x, y) != c.curve_colour;
        EXPECT_GT(curve, 100) << "the curve";
        EXPECT_TRUE(same_area(chosen_again, chosen, x0, y0, x1, y1));
        EXPECT_TRUE(left_as_it_was());
        EXPECT_EQ(inside.processing.legend.law_legend_last, -1);
    }
}

// After the linear fit of the velocities the value entry opens 5 px under the coefficient window,
// and V0 and g go into this experiment's velocity row.
TEST_F(LowerMenus, VelocityValueEntryStoresTheVelocityRow) {
    test_support::screenshot_dir shots;
    run_menu(graph_kind::velocity, R"(
        Enter Enter Enter Enter Enter Enter Enter Esc  # 1..8 three intervals
        Right Right Enter Down Enter                   # 9..13 the linear law
        Right Enter                                    # 14, 15 "Ввод значений"
        "1.4" Enter "9.9" Enter                        # 16..
        Enter                                          # "Нет": the values stay
        Right Enter                                    # "ВыХод<Esc>"
    )");
    EXPECT_EQ(inside.results.result_rows, 1);
    const processing::result_row& row = inside.results.velocity_results[0];
    EXPECT_EQ(row.used, 1);
    EXPECT_FLOAT_EQ(row.first, 1.4f);
    EXPECT_FLOAT_EQ(row.second, 9.9f);
    EXPECT_EQ(inside.results.displacement_results[0].used, 0);

    const kit::window_record& c = inside.processing.fit.coefficients;
    const picture entry = shots.before_key(16);
    EXPECT_TRUE(area_is(entry, c.x1, c.y2, c.x2, c.y2, 15)) << "the coefficient window's bottom";
    // Right of the lower graph's white paper and blue frame, which reach past the panel's edge.
    EXPECT_TRUE(area_is(entry, c.x1 + 3, c.y2 + 1, c.x2, c.y2 + 4, 7));
    // The value field centred over 230..639: its light blue top border over white.
    EXPECT_TRUE(screen_check::pattern_is(entry, 430, c.y2 + 4, {"77777", "99999", "FFFFF"}, 0, 0));
    EXPECT_TRUE(left_as_it_was());
}

// The friction work's energy menu enters the friction force, its absolute value, into the friction
// table after a fit; without a fit it says there is nothing to enter.
TEST_F(LowerMenus, FrictionForceEntryStoresTheFrictionRow) {
    bench.describe(described_work(2));
    test_support::screenshot_dir shots;
    run_menu(graph_kind::energy, R"(
        Enter Enter Enter Enter Enter Enter Enter Esc  # 1..8 three intervals
        Right Right Enter Enter                        # 9..12 the constant law
        Right Enter                                    # 13, 14 "Ввод"
        "-0.02" Enter                                  # 15..
        Enter                                          # "Нет"
        Right Enter                                    # "ВыХод<Esc>"
    )");
    EXPECT_EQ(inside.results.result_rows, 1);
    const processing::result_row& row = inside.results.friction_results[0];
    EXPECT_EQ(row.used, 1);
    EXPECT_FLOAT_EQ(row.first, 0.02f);
    EXPECT_FLOAT_EQ(row.second, 0.0f);
    const kit::window_record& c = inside.processing.fit.coefficients;
    const picture entry = shots.before_key(15);
    EXPECT_TRUE(area_is(entry, c.x1 + 3, c.y2 + 1, c.x2, c.y2 + 4, 7));
    EXPECT_TRUE(screen_check::pattern_is(entry, 450, c.y2 + 4, {"77777", "99999", "FFFFF"}, 0, 0));
    EXPECT_TRUE(left_as_it_was());
}

} // namespace
