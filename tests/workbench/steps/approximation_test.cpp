#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "experiment/lab_setup.h"
#include "kit/kit.h"
#include "platform/session/detail/fresh_machine.h"
#include "platform/session/settings.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_panel.h"
#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "support/workbench_peer.h"
#include "workbench/described_works.h"
#include "workbench/records/mms.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/approximation.h"
#include "workbench/steps/fit_windows.h"
#include "workbench/steps/law_curve.h"
#include "workbench/steps/law_legend.h"
#include "workbench/workbench.h"

namespace {

using processing::fit_kind;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::picture;

// The same pixels in x1..x2 x y1..y2 of both pictures; a failure names the first pixel that
// differs.
::testing::AssertionResult same_area(const picture& found, const picture& expected, int x1, int y1,
                                     int x2, int y2) {
    if (found.width == 0) return ::testing::AssertionFailure() << "no picture";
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

// Page 1 in the paper colour with the box drawn on it as page 0 should show it; the window gets
// the box's edges.
picture reference_box(const std::vector<kit::marked_text>& rows, const kit::box_colours& colours,
                      kit::window_record& window, int paper = 7) {
    plat::set_drawing_page(1);
    plat::set_colour(paper);
    plat::bar(0, 0, 639, 349);
    kit::message_box(rows, static_cast<std::int16_t>(rows.size()), kit::box_mode::draw, colours,
                     window);
    plat::set_drawing_page(0);
    return live_page(1);
}

constexpr kit::box_colours RESULT_WINDOW{
    .fill = 1, .text = 7, .mark = 15, .border = 15, .restore = 7};
constexpr kit::box_colours LEGEND_SLOT{.fill = 15, .text = 0, .mark = 9, .border = 9, .restore = 7};
constexpr kit::box_colours ERROR_BOX{
    .fill = 12, .text = 15, .mark = 12, .border = 15, .restore = 7};

// Where the layout puts things right of the free-fall graphs: the experiment panel's true right
// edge is 280, its top 65, the second panel's bottom 311. A legend slot is as wide as the cubic
// name (22 characters, 176 px, margin 6), centred over 280..639: 365..553; 22 px high, the column
// of four ending 10 px above the last row: 251..339.
constexpr int MARGIN_LEFT = 280;
constexpr int PANEL_TOP = 65;
constexpr int SLOT_X1 = 365;
constexpr int SLOT_X2 = 553;
constexpr int SLOT_TOP = 251;
constexpr int SLOT_HEIGHT = 22;

// A free-fall workbench after one seeded experiment, the measured graph in the experiment panel,
// and the scripted keys' screens recorded from then on.
class Approximation : public lab_test::lab_screen {
  protected:
    void SetUp() override {
        lab_screen::SetUp();
        setup.body_mass = 0.01f;
        work.workbench_top = 21;
        script("pause 0 Enter Enter Esc"); // an experiment, its start prompt, leaving
        bench.run_workbench();
        ASSERT_EQ(inside.experiment.point_count, 8);
        plat::settings s = plat::current_settings();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        shots_ = std::string("shots.approximation.") + info->name();
        std::filesystem::remove_all(shots_);
        std::filesystem::create_directories(shots_);
        s.screenshots_dir = shots_;
        plat::detail::fresh_machine(s);
    }
    void TearDown() override {
        plat::settings s = plat::current_settings();
        s.screenshots_dir.clear();
        plat::detail::fresh_machine(s);
    }

    // The screen as it was before scripted key number k (1, 2, ...) since the experiment.
    picture before_key(int k) const {
        char name[32];
        std::snprintf(name, sizeof name, "/%05d-lab_tests.png", k);
        return screen_check::screenshot(shots_ + name);
    }

    // One call with the law menu's keys; the count starts at 7 so that leaving shows.
    std::int16_t fit(fit_kind kind, const std::string& keys, std::int16_t points_available = 8) {
        script("pause 0 " + keys);
        count = 7;
        processing::approximate_graph(inside.approximation_step(), points_available, coefficients,
                                      count, kind);
        return count;
    }

    processing::law_fit measured_fit(int degree) const {
        const lab::experiment& e = inside.experiment;
        return processing::mms(e.measured_position, e.measured_time, degree);
    }

    void draw_velocity_panel() {
        plotter::draw_graph_panel(inside.graph, false, inside.ranges.velocity_graph_ready,
                                  inside.ranges.measured_plot_x0, plotter::velocity_caption(),
                                  inside.ranges.velocity_max, inside.ranges.velocity_min);
    }
    void draw_energy_panel() {
        plotter::draw_graph_panel(inside.graph, bench.description().energy_over_path,
                                  inside.ranges.energy_graph_ready, inside.ranges.measured_plot_x0,
                                  *bench.description().energy_captions, inside.ranges.energy_max,
                                  inside.ranges.energy_min);
    }

    struct column {
        float x;
        std::vector<float> values;
        std::vector<bool> rejected = {};
    };
    void set_columns(const std::vector<column>& columns) {
        processing::interval_column_table& t = inside.columns;
        t.interval_column_count = static_cast<std::int16_t>(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            t.interval_column_x[c] = columns[c].x;
            processing::interval_column& col = t.interval_columns[c];
            col.count = static_cast<std::int16_t>(columns[c].values.size());
            for (std::size_t j = 0; j < columns[c].values.size(); ++j) {
                col.value[j] = columns[c].values[j];
                const bool out = j < columns[c].rejected.size() && columns[c].rejected[j];
                col.point_py_active[j] = out ? -1 : 0;
            }
        }
    }

    // The curve's segment ends lie in the law's colour, and no pixel on the data area's edges has
    // it: a segment touching an edge is left out.
    void expect_curve(const processing::law_fit& fit, int degree,
                      const plotter::plot_variables& area, int colour) const {
        const picture screen = live_page(0);
        const auto segments = processing::law_curve(
            std::span(fit.c).first(static_cast<std::size_t>(degree + 1)), area);
        ASSERT_GT(segments.size(), 20u);
        for (const auto& s : segments) {
            EXPECT_EQ(screen.at(s.from.x, s.from.y), colour)
                << "at " << s.from.x << ", " << s.from.y;
            EXPECT_EQ(screen.at(s.to.x, s.to.y), colour) << "at " << s.to.x << ", " << s.to.y;
        }
        for (int x = area.plot_x0; x <= area.plot_x1; ++x)
            for (int y : {area.plot_y0, area.plot_y1})
                EXPECT_NE(screen.at(x, y), colour) << "on the edge at " << x << ", " << y;
        for (int y = area.plot_y0; y <= area.plot_y1; ++y)
            for (int x : {area.plot_x0, area.plot_x1})
                EXPECT_NE(screen.at(x, y), colour) << "on the edge at " << x << ", " << y;
    }

    // Slot i holds the law's name, with a 20 px line in its colour from its right edge.
    void expect_slot(int i, std::string_view name, int colour) const {
        const kit::window_record& slot = inside.processing.legend.slots[std::size_t(i)];
        const int top = SLOT_TOP + i * SLOT_HEIGHT;
        EXPECT_EQ(slot.x1, SLOT_X1);
        EXPECT_EQ(slot.x2, SLOT_X2);
        EXPECT_EQ(slot.y1, top);
        EXPECT_EQ(slot.y2, top + SLOT_HEIGHT);
        kit::window_record expected{.x1 = SLOT_X1,
                                    .y1 = static_cast<std::int16_t>(top),
                                    .x2 = SLOT_X2,
                                    .centre_x = -2,
                                    .margin = 6,
                                    .gap = 4};
        const picture screen = live_page(0);
        EXPECT_TRUE(same_area(screen, reference_box({kit::make_row(name)}, LEGEND_SLOT, expected),
                              SLOT_X1, top + 1, SLOT_X2 - 1, top + SLOT_HEIGHT - 1));
        const int middle = top + SLOT_HEIGHT / 2;
        EXPECT_TRUE(area_is(screen, SLOT_X2, middle, SLOT_X2 + 20, middle, colour));
        EXPECT_TRUE(area_is(screen, SLOT_X2 + 21, middle, SLOT_X2 + 21, middle, 7));
    }

    // The formula window at x1..x2 from the panel's top, and the coefficient window 5 px under
    // it, both as the rows given would be drawn there.
    void expect_windows(const std::vector<kit::marked_text>& formula, int formula_x1,
                        int formula_bottom, const std::vector<kit::marked_text>& values,
                        int values_bottom) const {
        const processing::fit_windows& w = inside.processing.fit;
        EXPECT_EQ(w.formula.x1, formula_x1);
        EXPECT_EQ(w.formula.y1, PANEL_TOP);
        EXPECT_EQ(w.formula.y2, formula_bottom);
        EXPECT_EQ(w.coefficients.x1, MARGIN_LEFT);
        EXPECT_EQ(w.coefficients.y1, formula_bottom + 5);
        EXPECT_EQ(w.coefficients.y2, values_bottom);
        const picture screen = live_page(0);
        auto f = kit::window_record::at(static_cast<std::int16_t>(formula_x1), PANEL_TOP, 6, 4);
        EXPECT_TRUE(same_area(screen, reference_box(formula, RESULT_WINDOW, f), w.formula.x1,
                              w.formula.y1, w.formula.x2, w.formula.y2));
        auto c = kit::window_record::at(MARGIN_LEFT, static_cast<std::int16_t>(formula_bottom + 5),
                                        6, 4);
        EXPECT_TRUE(same_area(screen, reference_box(values, RESULT_WINDOW, c), w.coefficients.x1,
                              w.coefficients.y1, w.coefficients.x2, w.coefficients.y2));
    }

    lab::lab_setup setup; // the free fall
    processing::work_records work;
    processing::workbench bench{described_work(0), setup, work};
    processing::workbench_peer inside{bench};
    processing::law_coefficients coefficients{-1, -1, -1, -1};
    std::int16_t count = 7;
    std::string shots_;
};

kit::marked_text line(const char* symbol, int i, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%s$=%10.2e", symbol, double(value));
    const char index[] = {char('0' + i), '\0'};
    return kit::make_row(text, index, "h$           ");
}

std::vector<kit::marked_text> coefficient_rows(const char* symbol,
                                               const processing::law_coefficients& c, int degree) {
    std::vector<kit::marked_text> rows = {kit::make_row("Значения коэффициентов"_cp)};
    for (int i = 0; i <= degree; ++i)
        rows.push_back(line(symbol, i, c[std::size_t(i)]));
    return rows;
}

// The four laws of the displacement, fitted one after another: each fit replaces the windows,
// adds its law to the next legend slot and draws its curve over the measured graph.
TEST_F(Approximation, EveryLawOfTheDisplacement) {
    struct law_case {
        const char* keys;
        kit::marked_text formula;
        std::string_view sentence;
        std::string_view name;
        int colour;
        // The formula window is as wide as its sentence: left on the panel's edge while it fits
        // the margin, else hanging left of the screen's right edge. 61 px high, 68 with a
        // superscript; the coefficient window 45 px and 23 more a coefficient.
        int formula_x1;
        int formula_bottom;
        int values_bottom;
    };
    const law_case laws[] = {
        {"Enter", kit::make_row("H = h$", "0", "H   h$"), "соответствует состоянию покоя"_cp,
         "      константа"_cp, 13, MARGIN_LEFT, 126, 176},
        {"Down Enter", kit::make_row("H = h$ + h$#t", "01*", "H   h$   h$  "),
         "соответствует равномерному движению"_cp, "      линейная"_cp, 9, MARGIN_LEFT, 126, 199},
        {"Down Down Enter",
         kit::make_row("H = h$ + h$#t + h$#t%", "01*2*2", "H   h$   h$     h$   "),
         "соответствует равноускоренному движению"_cp, "      квадратичная"_cp, 12, MARGIN_LEFT,
         133, 229},
        {"Down Down Down Enter",
         kit::make_row("H = h$ + h$#t + h$#t% + h$#t%", "01*2*23*3",
                       "H   h$   h$     h$      h$   "),
         "соответствует движению с переменным ускорением"_cp, "      кубическая      "_cp, 10,
         639 - 380, 133, 252},
    };
    for (int degree = 0; degree < 4; ++degree) {
        const law_case& law = laws[degree];
        SCOPED_TRACE(law.keys);
        ASSERT_EQ(fit(fit_kind::displacement, law.keys), degree + 1);
        const processing::law_fit expected = measured_fit(degree);
        ASSERT_EQ(expected.outcome, processing::fit_outcome::fitted);
        EXPECT_EQ(coefficients, expected.c) << "the fit of the eight measured points";
        expect_windows(
            {kit::make_row("Выбранная зависимость"_cp), law.formula, kit::make_row(law.sentence)},
            law.formula_x1, law.formula_bottom, coefficient_rows("h", expected.c, degree),
            law.values_bottom);
        EXPECT_EQ(inside.processing.legend.law_legend_last, degree);
        EXPECT_EQ(inside.processing.legend.law_in_legend[std::size_t(degree)], 0);
        expect_slot(degree, law.name, law.colour);
        expect_curve(expected, degree, inside.graph.measured_plot, law.colour);
    }
    // The fall: h0 the height of 0.8 m, h1 near 0, h2 near -g/2.
    const processing::law_fit quadratic = measured_fit(2);
    EXPECT_NEAR(quadratic.c[0], 0.8f, 0.03f);
    EXPECT_NEAR(quadratic.c[1], 0.0f, 0.3f);
    EXPECT_NEAR(quadratic.c[2], -4.9f, 0.5f);
}

// A work whose description has a sentence of its own for slowing down says it of a quadratic law
// whose h2 is negative (the fall's is), in the window as wide as that sentence.
TEST_F(Approximation, ADescribedSentenceForANegativeH2) {
    static constexpr kit::marked_text slowing =
        kit::make_row("соответствует равнозамедленному движению"_cp);
    processing::work_description described = described_work(0);
    described.decelerated_sentence = &slowing;
    bench.describe(described);
    ASSERT_EQ(fit(fit_kind::displacement, "Down Down Enter"), 3);
    const processing::law_fit expected = measured_fit(2);
    ASSERT_LT(expected.c[2], 0);
    expect_windows({kit::make_row("Выбранная зависимость"_cp),
                    kit::make_row("H = h$ + h$#t + h$#t%", "01*2*2", "H   h$   h$     h$   "),
                    slowing},
                   MARGIN_LEFT, 133, coefficient_rows("h", expected.c, 2), 229);
}

// The same sentence of slowing down is what the linear law of the velocities says when its v1 is
// negative; a velocity that grows keeps the workbench's sentence.
TEST_F(Approximation, ADescribedSentenceForANegativeV1) {
    static constexpr kit::marked_text slowing =
        kit::make_row("соответствует равнозамедленному движению"_cp);
    static const kit::marked_text growing =
        kit::make_row("соответствует равноускоренному движению"_cp);
    struct velocity_case {
        float first, last;
        const kit::marked_text* sentence;
    };
    static processing::work_description described = described_work(0);
    described.decelerated_sentence = &slowing;
    bench.describe(described);
    for (const velocity_case c :
         {velocity_case{3.0f, 1.0f, &slowing}, velocity_case{1.0f, 3.0f, &growing}}) {
        SCOPED_TRACE(c.first);
        draw_velocity_panel();
        set_columns({{0.1f, {c.first}}, {0.2f, {0.5f * (c.first + c.last)}}, {0.3f, {c.last}}});
        ASSERT_EQ(fit(fit_kind::velocity, "Down Enter", 4), 2);
        const std::array<float, 3> v = {c.first, 0.5f * (c.first + c.last), c.last};
        const std::array<float, 3> t = {0.1f, 0.2f, 0.3f};
        const processing::law_fit expected = processing::mms(v, t, 1);
        expect_windows({kit::make_row("Выбранная зависимость"_cp),
                        kit::make_row("V = v$ + v$#t", "01*", "H   v$   v$  "), *c.sentence},
                       MARGIN_LEFT, 126, coefficient_rows("v", expected.c, 1), 199);
    }
}

// A second fit puts the screen under the first one's windows back before it draws its own, and a
// law fitted again is not entered in the legend again.
TEST_F(Approximation, RefitReplacesTheWindowsAndEntersEachLawOnce) {
    ASSERT_EQ(fit(fit_kind::displacement, "Down Down Enter"), 3); // windows to x 604, y 229
    ASSERT_EQ(fit(fit_kind::displacement, "Down Enter"), 2);      // windows to x 572, y 199
    const picture after_linear = live_page(0);
    EXPECT_TRUE(area_is(after_linear, 573, PANEL_TOP, 604, 126, 7));
    EXPECT_TRUE(area_is(after_linear, MARGIN_LEFT, 200, 468, 229, 7));
    expect_slot(0, "      квадратичная"_cp, 12);
    expect_slot(1, "      линейная"_cp, 9);

    ASSERT_EQ(fit(fit_kind::displacement, "Down Down Enter"), 3);
    const processing::law_legend& legend = inside.processing.legend;
    EXPECT_EQ(legend.law_legend_last, 1);
    EXPECT_EQ(legend.law_in_legend,
              (std::array<std::int16_t, processing::MAX_LAWS>{-1, 0, 0, -1, -1}));
    const picture after_again = live_page(0);
    EXPECT_TRUE(same_area(after_again, after_linear, SLOT_X1, SLOT_TOP, SLOT_X2 + 20,
                          SLOT_TOP + 4 * SLOT_HEIGHT));
}

// Clearing the legend empties it and leaves grey where its slots and lines were; the next fit
// starts again in the first slot.
TEST_F(Approximation, ClearingTheLegend) {
    ASSERT_EQ(fit(fit_kind::displacement, "Down Down Enter"), 3);
    ASSERT_EQ(fit(fit_kind::displacement, "Enter"), 1);
    processing::erase_law_legend(inside.processing.legend);
    const processing::law_legend& legend = inside.processing.legend;
    EXPECT_EQ(legend.law_legend_last, -1);
    EXPECT_EQ(legend.law_in_legend,
              (std::array<std::int16_t, processing::MAX_LAWS>{-1, -1, -1, -1, -1}));
    EXPECT_TRUE(
        area_is(live_page(0), SLOT_X1, SLOT_TOP, SLOT_X2 + 20, SLOT_TOP + 4 * SLOT_HEIGHT, 7));
    ASSERT_EQ(fit(fit_kind::displacement, "Down Enter"), 2);
    expect_slot(0, "      линейная"_cp, 9);
    EXPECT_TRUE(area_is(live_page(0), SLOT_X1, SLOT_TOP + SLOT_HEIGHT + 1, SLOT_X2 + 20,
                        SLOT_TOP + 4 * SLOT_HEIGHT, 7));
}

// The law menu of each kind, in the margin right of the graphs: its title, and as many laws as
// the kind has (the energy has no cubic law), so Down once per law reaches the exit row.
TEST_F(Approximation, LawMenuOfEachKind) {
    struct menu_case {
        fit_kind kind;
        const char* graph;
        const char* down_to_exit;
        int laws;
    };
    const menu_case menus[] = {
        {fit_kind::displacement, "графика перемещения", "Down Down Down Down Enter", 4},
        {fit_kind::velocity, "графика скорости", "Down Down Down Down Enter", 4},
        {fit_kind::energy, "графика энергии", "Down Down Down Enter", 3},
    };
    set_columns({{0.1f, {-1.0f}}, {0.2f, {-2.0f}}, {0.3f, {-2.9f}}, {0.35f, {-3.5f}}});
    draw_velocity_panel();
    int keys_so_far = 0;
    for (const menu_case& m : menus) {
        SCOPED_TRACE(m.graph);
        const picture before = live_page(0);
        EXPECT_EQ(fit(m.kind, m.down_to_exit), 7) << "the exit row leaves with nothing fitted";
        EXPECT_TRUE(screen_check::same_picture(live_page(0), before));
        // 242 px wide (the header's first line and margins) centred over 280..639; the rows 32 px
        // apart under a 38 px header, centred over 65..311.
        const int rows = m.laws + 1;
        const int y1 = (311 - 65 - (rows * 32 + 38)) / 2 + 65;
        const int y2 = y1 + 38 + rows * 32;
        const picture menu = before_key(keys_so_far + 1);
        keys_so_far += m.laws + 1;
        const std::string title = *plat::utf8_to_cp866(m.graph);
        kit::window_record header =
            kit::window_record::centred_across(338, 580, static_cast<std::int16_t>(y1), 6, 4);
        const picture expected = reference_box(
            {kit::make_row("Выберите закон аппроксимации"_cp), kit::make_row(title)},
            {.fill = 1, .text = 15, .mark = 12, .border = 1, .restore = 7}, header, 1);
        EXPECT_TRUE(same_area(menu, expected, 339, y1 + 1, 579, y1 + 37));
        EXPECT_TRUE(area_is(menu, 338, y1, 338, y2, 9)) << "the menu's left border";
        EXPECT_TRUE(area_is(menu, 338, y2 + 1, 580, y2 + 1, 7)) << "nothing under the exit row";
    }
}

// A law the points cannot carry is refused with a message, and the law menu comes back; leaving
// it then changes nothing.
TEST_F(Approximation, RefusedLaws) {
    struct refusal_case {
        const char* name;
        std::vector<column> columns;
        std::int16_t points_available;
        const char* keys; // choosing the law
        int keys_count;
        std::vector<kit::marked_text> message;
    };
    const refusal_case cases[] = {
        {"the cubic law with three velocity points",
         {{0.1f, {-1.0f}}, {0.2f, {-2.0f}}, {0.3f, {-2.9f}}},
         3,
         "Down Down Down Enter",
         4,
         {kit::make_row("Недостаточное количество точек"_cp),
          kit::make_row("для выбранной апроксимации"_cp), kit::make_row(""),
          kit::make_row("Нажмите любую клавишу..."_cp)}},
        {"the linear law with every velocity point in one column",
         {{0.2f, {-1.9f, -2.0f, -2.1f}}},
         3,
         "Down Enter",
         2,
         {kit::make_row("Точки не определяют коэффициенты"_cp),
          kit::make_row("выбранного закона"_cp), kit::make_row(""),
          kit::make_row("Нажмите любую клавишу..."_cp)}},
    };
    draw_velocity_panel();
    int keys_so_far = 0;
    for (const refusal_case& r : cases) {
        SCOPED_TRACE(r.name);
        set_columns(r.columns);
        const picture before = live_page(0);
        script(std::string("pause 0 ") + r.keys + " Enter Esc"); // the message's key, leaving
        count = 7;
        processing::approximate_graph(inside.approximation_step(), r.points_available, coefficients,
                                      count, fit_kind::velocity);
        EXPECT_EQ(count, 7);
        EXPECT_EQ(coefficients, (processing::law_coefficients{-1, -1, -1, -1}));
        EXPECT_EQ(inside.processing.legend.law_legend_last, -1);
        EXPECT_TRUE(screen_check::same_picture(live_page(0), before)) << "nothing drawn";

        // The message in the middle of the screen, waiting for its key.
        const picture message = before_key(keys_so_far + r.keys_count + 1);
        kit::window_record box = kit::window_record::centred(0, 640, 0, 350, 10, 6);
        const picture expected = reference_box(r.message, ERROR_BOX, box);
        EXPECT_TRUE(same_area(message, expected, box.x1, box.y1, box.x2, box.y2));
        // Then the law menu again as it was first shown, on its first row.
        const picture first_menu = before_key(keys_so_far + 1);
        const picture menu_again = before_key(keys_so_far + r.keys_count + 2);
        EXPECT_TRUE(same_area(menu_again, first_menu, 338, 89, 580, 287));
        keys_so_far += r.keys_count + 2;
    }
}

// The velocity law is fitted to the values of the interval columns that were not rejected, at
// their columns' times, and drawn over the lower graph with the velocity range.
TEST_F(Approximation, VelocityLawOverTheActivePoints) {
    draw_velocity_panel();
    set_columns({{0.1f, {-1.0f, 3.0f}, {false, true}}, {0.2f, {-2.1f}}, {0.3f, {-2.9f, -3.0f}}});
    ASSERT_EQ(fit(fit_kind::velocity, "Down Enter", 4), 2);
    const std::array<float, 4> v = {-1.0f, -2.1f, -2.9f, -3.0f};
    const std::array<float, 4> t = {0.1f, 0.2f, 0.3f, 0.3f};
    const processing::law_fit expected = processing::mms(v, t, 1);
    EXPECT_EQ(coefficients, expected.c);
    expect_windows({kit::make_row("Выбранная зависимость"_cp),
                    kit::make_row("V = v$ + v$#t", "01*", "H   v$   v$  "),
                    kit::make_row("соответствует равноускоренному движению"_cp)},
                   MARGIN_LEFT, 126, coefficient_rows("v", expected.c, 1), 199);
    expect_slot(0, "      линейная"_cp, 9);
    const plotter::graph_state& g = inside.graph;
    plotter::plot_variables lower = g.plot;
    lower.plot_x0 = g.lower_plot_x0;
    lower.plot_x1 = g.lower_plot_x1;
    lower.plot_y0 = g.lower_plot_y0;
    lower.plot_y1 = g.lower_plot_y1;
    lower.world_y_min = inside.ranges.velocity_min;
    lower.world_y_max = inside.ranges.velocity_max;
    expect_curve(expected, 1, lower, 9);
}

// The energy is written over t, or over the path L in the friction work, and its laws are drawn
// over the lower graph with the energy range.
TEST_F(Approximation, EnergyLawOverTimeOrPath) {
    struct energy_case {
        std::int16_t variant;
        kit::marked_text formula;
    };
    const energy_case cases[] = {
        {0, kit::make_row("E = e$ + e$#t + e$#t%", "01*2*2", "H   e$   e$     e$   ")},
        {1, kit::make_row("E = e$ + e$#L + e$#L%", "01*2*2", "H   e$   e$     e$   ")},
    };
    for (const energy_case& e : cases) {
        SCOPED_TRACE(e.variant);
        bench.describe(described_work(e.variant == 1 ? 2 : 0));
        draw_energy_panel();
        const float x0 = inside.graph.plot.world_x_max * 0.2f;
        const float e0 = inside.ranges.energy_max * 0.6f;
        set_columns({{x0, {e0}}, {2 * x0, {e0 * 0.9f}}, {3 * x0, {e0 * 0.85f}}, {4 * x0, {e0}}});
        ASSERT_EQ(fit(fit_kind::energy, "Down Down Enter", 4), 3);
        const std::array<float, 4> values = {e0, e0 * 0.9f, e0 * 0.85f, e0};
        const std::array<float, 4> x = {x0, 2 * x0, 3 * x0, 4 * x0};
        const processing::law_fit expected = processing::mms(values, x, 2);
        EXPECT_EQ(coefficients, expected.c);
        expect_windows({kit::make_row("Выбранная зависимость"_cp), e.formula,
                        kit::make_row("соответствует переменной энергии"_cp)},
                       MARGIN_LEFT, 133, coefficient_rows("e", expected.c, 2), 229);
        const plotter::graph_state& g = inside.graph;
        plotter::plot_variables lower = g.plot;
        lower.plot_x0 = g.lower_plot_x0;
        lower.plot_x1 = g.lower_plot_x1;
        lower.plot_y0 = g.lower_plot_y0;
        lower.plot_y1 = g.lower_plot_y1;
        lower.world_y_min = inside.ranges.energy_min;
        lower.world_y_max = inside.ranges.energy_max;
        expect_curve(expected, 2, lower, 12);
        processing::erase_law_legend(inside.processing.legend);
    }
}

// Laid out before any fit, the windows take the place of the widest law's, and nothing is drawn.
TEST_F(Approximation, WindowsLaidOutBeforeAnyFit) {
    const picture before = live_page(0);
    processing::fit_windows& w = inside.processing.fit;
    processing::lay_out_fit_windows(w, inside.graph.experiment_panel);
    EXPECT_TRUE(screen_check::same_picture(live_page(0), before));
    EXPECT_TRUE(w.formula_background.empty());
    EXPECT_TRUE(w.coefficients_background.empty());
    const std::array<int, 4> formula = {w.formula.x1, w.formula.y1, w.formula.x2, w.formula.y2};
    const std::array<int, 4> values = {w.coefficients.x1, w.coefficients.y1, w.coefficients.x2,
                                       w.coefficients.y2};
    ASSERT_EQ(fit(fit_kind::displacement, "Down Down Down Enter"), 4);
    EXPECT_EQ(formula,
              (std::array<int, 4>{w.formula.x1, w.formula.y1, w.formula.x2, w.formula.y2}));
    EXPECT_EQ(values, (std::array<int, 4>{w.coefficients.x1, w.coefficients.y1, w.coefficients.x2,
                                          w.coefficients.y2}));
    // Taken away again, the screen is as it was.
    processing::remove_fit_windows(w);
    const picture after = live_page(0);
    EXPECT_TRUE(same_area(after, before, w.formula.x1, w.formula.y1, w.formula.x2, w.formula.y2));
    EXPECT_TRUE(same_area(after, before, w.coefficients.x1, w.coefficients.y1, w.coefficients.x2,
                          w.coefficients.y2));
}

// After the energy-over-path graph the last layout runs over the path; the displacement law is
// still drawn over the measured graph's own time range.
TEST_F(Approximation, DisplacementCurveKeepsTheTimeRange) {
    bench.describe(described_work(2));
    draw_energy_panel();
    ASSERT_NE(inside.graph.plot.world_x_max, inside.graph.measured_plot.world_x_max);
    ASSERT_EQ(fit(fit_kind::displacement, "Down Down Enter"), 3);
    expect_curve(measured_fit(2), 2, inside.graph.measured_plot, 12);
}

} // namespace

// A law of a work's own: a line through the first point with the slope as a second coefficient.
processing::law_fit own_fit(std::span<const float> y, std::span<const float> x) {
    processing::law_fit fit;
    fit.outcome = processing::fit_outcome::fitted;
    fit.c[0] = y[0];
    fit.c[1] = (y[y.size() - 1] - y[0]) / (x[x.size() - 1] - x[0]);
    return fit;
}

float own_value(std::span<const float> c, float x) {
    return c[0] + c[1] * x;
}

// A description that gives the displacement a table of laws of its own: the menu offers its rows,
// the fit is its own with its coefficient lines, its name and colour in the legend and its curve;
// a law asks its own least number of points. The velocity keeps the polynomial laws. Without
// subscripts the formula window is 54 px high, and so is the coefficient window of two values.
TEST_F(Approximation, ADescriptionsOwnLaws) {
    const std::array<processing::law_record, 2> laws = {
        processing::polynomial_law(fit_kind::displacement, processing::law_family::displacement, 0),
        processing::law_record{.formula = kit::make_row("s = A + B#t", "*", "s   A   B"),
                               .sentence = kit::make_row("соответствует закону работы"_cp),
                               .name = "      своя"_cp,
                               .colour = 11,
                               .min_points = 3,
                               .coefficient_count = 2,
                               .coefficients = {{{"A=%10.2e", "", "A"}, {"B=%10.2e", "", "B"}}},
                               .fit = own_fit,
                               .value = own_value}};
    processing::work_description own = described_work(0);
    own.laws[static_cast<std::size_t>(fit_kind::displacement)] = laws;
    bench.describe(own);

    EXPECT_EQ(fit(fit_kind::displacement, "Down Enter Enter Esc", 2), 7) << "too few points";
    ASSERT_EQ(fit(fit_kind::displacement, "Down Enter"), 2);
    processing::workbench_peer inside{bench};
    const lab::experiment& e = inside.experiment;
    const processing::law_fit expected = own_fit(e.measured_position, e.measured_time);
    EXPECT_EQ(coefficients, expected.c);
    const auto row = [&](const char* format, float value, const char* mark) {
        char text[32];
        std::snprintf(text, sizeof text, format, double(value));
        return kit::make_row(text, "", mark);
    };
    expect_windows({kit::make_row("Выбранная зависимость"_cp), laws[1].formula, laws[1].sentence},
                   MARGIN_LEFT, 119,
                   {kit::make_row("Значения коэффициентов"_cp), row("A=%10.2e", expected.c[0], "A"),
                    row("B=%10.2e", expected.c[1], "B")},
                   178);
    expect_slot(0, laws[1].name, 11);
    EXPECT_EQ(inside.processing.legend.law_in_legend[1], 0);
    const picture screen = live_page(0);
    const auto segments = processing::law_curve(own_value, std::span(expected.c).first(2),
                                                inside.graph.measured_plot);
    ASSERT_GT(segments.size(), 20u);
    for (const auto& s : segments)
        EXPECT_EQ(screen.at(s.from.x, s.from.y), 11) << "at " << s.from.x << ", " << s.from.y;

    EXPECT_EQ(fit(fit_kind::velocity, "Down Down Down Esc"), 7) << "four polynomial rows";
}
