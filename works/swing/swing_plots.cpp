/*
 * Draws two graphs side by side from the series' typed periods, and the theory over them on
 * request. For each graph a range function first gathers the points with their bars and the
 * theory's extent; the draw function makes the frame from that range, puts in the points and
 * returns the frame's plot variables. The theory functions later draw with those same variables,
 * so curves and points share one scale. With no typed period the range is empty, and that graph
 * and its theory are both left out.
 */
#include "works/swing/swing_plots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/raster/cp866.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "plotter/line_in_colour.h"
#include "works/error_bars.h"
#include "works/series/plot_panel.h"
#include "works/series/plots_page.h"
#include "works/series/value_span.h"
#include "works/swing/swing_model.h"
#include "works/theory_curves.h"

namespace swing {

namespace {

// A theory keeps its colour in both graphs.
constexpr std::int16_t SMALL_ANGLE_COLOUR = 9;
constexpr std::int16_t EXACT_COLOUR = 12;
constexpr std::int16_t POINT_COLOUR = 10;
// The amplitude's graph reaches past the widest amplitude offered.
constexpr float WIDEST_AMPLITUDE = 65.0f;
constexpr int CURVE_STEPS = 50;

constexpr lab::plot_panel LENGTH_PANEL = lab::LEFT_PLOT_PANEL;
constexpr lab::plot_panel AMPLITUDE_PANEL = lab::RIGHT_PLOT_PANEL;

constexpr std::array<kit::marked_text, 2> LENGTH_TITLE = {
    kit::make_row("Квадрат периода"_cp), kit::make_row("в зависимости от длины нити"_cp)};
constexpr std::array<kit::marked_text, 2> AMPLITUDE_TITLE = {
    kit::make_row("Отношение периодов"_cp), kit::make_row("в зависимости от амплитуды"_cp)};

// The placeholders % and $ take the characters of the second string in order: T% with 2 reads T
// squared, and the three $ after T/T take the three letters of "мал". The ratio has no unit, so
// its last caption is empty.
constexpr plotter::graph_caption_record LENGTH_CAPTIONS = {
    kit::make_row("L"), kit::make_row(",м"_cp), kit::make_row("T%", "2"),
    kit::make_row(",с%"_cp, "2")};
constexpr plotter::graph_caption_record AMPLITUDE_CAPTIONS = {
    kit::make_row("#", "f"), kit::make_row(",град"_cp), kit::make_row("T/T$$$"_cp, "мал"_cp),
    kit::make_row("")};

// A tenth of the span either side.
void widen(lab::value_span& y) {
    // A flat span gets a height of 1 so that the scale never has zero height: 1.0 to 1.0 becomes
    // 1.0 to 2.0, then 0.9 to 2.1.
    if (y.max - y.min < 1e-6f) y.max = y.min + 1.0f;
    const float d = 0.1f * (y.max - y.min);
    y.min -= d;
    y.max += d;
}

// Distinct amplitudes in order of first appearance, so that repeated experiments give one theory
// line. Exact comparison of floats works because the amplitudes are copied from the AMPLITUDES_DEG
// table.
std::vector<float> amplitudes_present(const swing_series& series) {
    std::vector<float> amplitudes;
    for (const series_entry& e : series.entries())
        if (e.period.typed &&
            std::find(amplitudes.begin(), amplitudes.end(), e.amplitude_deg) == amplitudes.end())
            amplitudes.push_back(e.amplitude_deg);
    return amplitudes;
}

std::optional<plotter::plot_variables> draw_length_graph(const swing_series& series,
                                                         plotter::graph_frame_state& frame) {
    const auto range = period_squared_range(series);
    if (!range) return std::nullopt;
    lab::draw_panel_title(LENGTH_TITLE, LENGTH_PANEL);
    const plotter::plot_variables plot =
        lab::draw_panel_frame(frame, *range, LENGTH_PANEL, LENGTH_CAPTIONS);
    for (const series_entry& e : series.entries())
        if (e.period.typed)
            lab::draw_error_bar(plot, e.length, period_squared(e), period_squared_error(e),
                                POINT_COLOUR);
    return plot;
}

std::optional<plotter::plot_variables> draw_amplitude_graph(const swing_series& series,
                                                            plotter::graph_frame_state& frame) {
    const auto range = period_ratio_range(series);
    if (!range) return std::nullopt;
    lab::draw_panel_title(AMPLITUDE_TITLE, AMPLITUDE_PANEL);
    const plotter::plot_variables plot =
        lab::draw_panel_frame(frame, *range, AMPLITUDE_PANEL, AMPLITUDE_CAPTIONS);
    for (const series_entry& e : series.entries())
        if (e.period.typed)
            lab::draw_error_bar(plot, e.amplitude_deg, relative_period(e), relative_period_error(e),
                                POINT_COLOUR);
    return plot;
}

// The small-angle line last: at small amplitudes the exact line lies under it.
void draw_length_theory(const plotter::plot_variables& plot, const swing_series& series) {
    // The exact period is proportional to sqrt(L) at a fixed amplitude, so T^2 is a straight line
    // through the origin. Its slope is about 4.028 for small angles and 4.640 at 60 degrees.
    for (float amplitude : amplitudes_present(series))
        lab::draw_theory_curve(plot, CURVE_STEPS, EXACT_COLOUR,
                               [amplitude](float x) { return float(exact_slope(amplitude) * x); });
    lab::draw_theory_curve(plot, CURVE_STEPS, SMALL_ANGLE_COLOUR,
                           [](float x) { return float(small_angle_slope() * x); });
}

// The graph shows T / T_small, so the small-angle theory is the constant 1 and the exact curve
// leaves it upwards from amplitude 0.
void draw_amplitude_theory(const plotter::plot_variables& plot) {
    lab::draw_theory_curve(plot, CURVE_STEPS, SMALL_ANGLE_COLOUR, [](float) { return 1.0f; });
    lab::draw_theory_curve(plot, CURVE_STEPS, EXACT_COLOUR,
                           [](float x) { return float(period_ratio(std::max(x, 0.0f))); });
}

} // namespace

// The x axis runs from 0 to 1.1 times the longest length. One experiment at 0.5 m and 20 degrees
// gives 0.55 m, where the exact line reaches about 2.25; if the bar ends lower, y runs from about
// -0.22 to 2.47 after widening.
std::optional<plotter::plot_variables> period_squared_range(const swing_series& series) {
    float x_max = 0;
    lab::value_span y;
    for (const series_entry& e : series.entries()) {
        if (!e.period.typed) continue;
        const float t2 = period_squared(e);
        const float bar = period_squared_error(e);
        y.take(t2 - bar, t2 + bar);
        x_max = std::max(x_max, e.length);
    }
    // Tested before the theory is taken in, which would fill the span even without an experiment.
    if (!y.set) return std::nullopt;
    x_max *= 1.1f;
    // The theory's lines from the origin to the graph's right edge.
    y.take(0.0f, float(small_angle_slope() * x_max));
    for (float amplitude : amplitudes_present(series))
        y.take(0.0f, float(exact_slope(amplitude) * x_max));
    widen(y);
    y.min = std::min(y.min, 0.0f);
    return lab::world_range(0.0f, x_max, y);
}

// The x axis is fixed at 0 to 65 degrees, so y must hold the whole exact curve, from 1 to about
// 1.087. Points inside that give an axis from about 0.991 to 1.096.
std::optional<plotter::plot_variables> period_ratio_range(const swing_series& series) {
    lab::value_span y;
    for (const series_entry& e : series.entries()) {
        if (!e.period.typed) continue;
        const float ratio = relative_period(e);
        const float bar = relative_period_error(e);
        y.take(ratio - bar, ratio + bar);
    }
    if (!y.set) return std::nullopt;
    y.take(1.0f, float(period_ratio(WIDEST_AMPLITUDE)));
    widen(y);
    return lab::world_range(0.0f, WIDEST_AMPLITUDE, y);
}

void plot_swing_dependencies(const swing_series& series, const kit::window_record& bottom_bar,
                             kit::window_record& prompt_window, plotter::graph_frame_state& frame) {
    const lab::plots_page page(bottom_bar);

    // The theory goes into the plot areas the frames were drawn with.
    const auto length = draw_length_graph(series, frame);
    const auto amplitude = draw_amplitude_graph(series, frame);
    // The callback refers to locals of this function, so it may run only while show is running. A
    // graph that was not drawn has no variables and gets no theory.
    page.show(prompt_window, [&] {
        if (length) draw_length_theory(*length, series);
        if (amplitude) draw_amplitude_theory(*amplitude);
    });
}

} // namespace swing
