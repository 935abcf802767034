#include "workbench/steps/fit_windows.h"

#include <algorithm>
#include <array>

#include "kit/message_box.h"
#include "kit/metrics.h"

namespace processing {

namespace {

// White and light grey text on blue, in a white border.
constexpr kit::box_colours WINDOW_COLOURS{
    .fill = 1, .text = 7, .mark = 15, .border = 15, .restore = 7};
constexpr std::int16_t WINDOW_MARGIN = 6;
constexpr std::int16_t WINDOW_GAP = 4;
// Between the formula window and the coefficient window.
constexpr std::int16_t WINDOW_SPACING = 5;

struct window_rows {
    std::array<kit::marked_text, MAX_LAW_DEGREE + 2> rows;
    std::int16_t count = 0;
};

window_rows formula_rows(const law_record& law) {
    return {{formula_title(), law.formula, law.sentence}, 3};
}

window_rows coefficient_rows(const law_record& law, const law_coefficients& c) {
    window_rows w;
    w.rows[0] = coefficients_title();
    const int count = std::clamp<int>(law.coefficient_count, 0, MAX_LAW_DEGREE + 1);
    for (int i = 0; i < count; ++i)
        w.rows[static_cast<std::size_t>(i + 1)] = coefficient_line(
            law.coefficients[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i)]);
    w.count = static_cast<std::int16_t>(count + 1);
    return w;
}

// Lays the window out with its left edge on the panel's right edge and its top at y1; a window
// too wide for the margin hangs left of the screen's right edge instead, over the panel's edge,
// rather than not being shown at all.
void place(kit::window_record& window, const window_rows& w, std::int16_t left, std::int16_t y1) {
    window = kit::window_record::at(left, y1, WINDOW_MARGIN, WINDOW_GAP);
    kit::message_box(w.rows, w.count, kit::box_mode::layout, WINDOW_COLOURS, window);
    if (window.x2 <= kit::screen_max_x) return;
    window.x1 = -1;
    window.x2 = kit::screen_max_x;
    kit::message_box(w.rows, w.count, kit::box_mode::layout, WINDOW_COLOURS, window);
}

void place_both(fit_windows& windows, const plotter::panel_frame& panel, const window_rows& formula,
                const window_rows& coefficients) {
    place(windows.formula, formula, panel.true_right(), panel.top);
    place(windows.coefficients, coefficients, panel.true_right(),
          static_cast<std::int16_t>(windows.formula.y2 + WINDOW_SPACING));
}

void remove(kit::window_record& window, kit::box_background& background) {
    if (background.empty()) return;
    kit::message_box({}, 0, kit::box_mode::remove, WINDOW_COLOURS, window, background);
}

} // namespace

void lay_out_fit_windows(fit_windows& windows, const plotter::panel_frame& experiment_panel) {
    const law_coefficients zero{};
    const law_record widest =
        polynomial_law(fit_kind::displacement, law_family::displacement, MAX_LAW_DEGREE);
    place_both(windows, experiment_panel, formula_rows(widest), coefficient_rows(widest, zero));
}

void show_fit_windows(fit_windows& windows, const plotter::panel_frame& experiment_panel,
                      const law_record& law, const law_coefficients& coefficients) {
    remove_fit_windows(windows);
    const window_rows formula = formula_rows(law);
    const window_rows values = coefficient_rows(law, coefficients);
    place_both(windows, experiment_panel, formula, values);
    kit::message_box(formula.rows, formula.count, kit::box_mode::keep, WINDOW_COLOURS,
                     windows.formula, windows.formula_background);
    kit::message_box(values.rows, values.count, kit::box_mode::keep, WINDOW_COLOURS,
                     windows.coefficients, windows.coefficients_background);
}

void remove_fit_windows(fit_windows& windows) {
    remove(windows.coefficients, windows.coefficients_background);
    remove(windows.formula, windows.formula_background);
}

} // namespace processing
