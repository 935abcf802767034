/*
 * Turns a series of averaged collision experiments into two side-by-side graphs against the mass
 * ratio k, with theory curves that can be laid over them later. For both graphs the vertical span
 * is gathered first, from fixed or theoretical limits and then from the points' error bars, and
 * the frame is laid out with it. The plot variables the frame returns are kept in impact_graphs,
 * so points and curves share one scale. plot_impact_dependencies draws the fixed part once and
 * gives the page a callback that adds only the curves.
 */
#include "works/impact/impact_plots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/point_marks.h"
#include "platform/raster/cp866.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "plotter/line_in_colour.h"
#include "works/error_bars.h"
#include "works/impact/impact_model.h"
#include "works/series/plot_legend.h"
#include "works/series/plot_panel.h"
#include "works/series/plots_page.h"
#include "works/series/value_span.h"
#include "works/theory_curves.h"

namespace lab {

namespace {

constexpr int THEORY_STEPS = 64;

constexpr plot_panel VELOCITY_PANEL = LEFT_PLOT_PANEL;
constexpr plot_panel ENERGY_PANEL = RIGHT_PLOT_PANEL;

// A marker in the blanks before each ball's name.
constexpr plot_legend BALLS_LEGEND{kit::make_row("   u$/v$    u$/v$"_cp, "1121"),
                                   kit::make_row("   u$/v$"_cp, "11"),
                                   {U1_POINT_COLOUR, U2_POINT_COLOUR},
                                   6};

constexpr std::array<kit::marked_text, 2> VELOCITY_TITLE = {
    kit::make_row("Скорости шаров после удара"_cp),
    kit::make_row("в зависимости от m$/m$"_cp, "21")};
constexpr std::array<kit::marked_text, 2> ENERGY_TITLE = {
    kit::make_row("Доля сохранившейся энергии"_cp),
    kit::make_row("в зависимости от m$/m$"_cp, "21")};

// The digits of the second argument fill the $ places in order, so m$/m$ with 21 reads m2/m1.
constexpr plotter::graph_caption_record VELOCITY_CAPTIONS = {
    kit::make_row("m$/m$", "21"), kit::make_row(""), kit::make_row("u/v$", "1"), kit::make_row("")};
constexpr plotter::graph_caption_record ENERGY_CAPTIONS = {
    kit::make_row("m$/m$", "21"), kit::make_row(""), kit::make_row("K'/K"), kit::make_row("")};

// The points' bars of a column widen the span.
void take_points(value_span& s, const impact_series& series, impact_column c) {
    for (int i = 0; i < series.count; ++i) {
        const impact_statistics& st = series.entries[std::size_t(i)][c];
        // An unmeasured column holds mean 0 and rms 0; taking it would stretch the span to a zero
        // nobody measured.
        if (st.count == 0) continue;
        // A mean of 1.2 with an rms of 0.1 takes 1.1 and 1.3, so the whole bar fits in the graph
        // and not just its centre.
        s.take(st.mean - st.rms, st.mean + st.rms);
    }
}

plotter::plot_variables range_of(value_span s) {
    // The margin is a tenth of the gathered span: 0 to 1 gives 0.1, and world_range is handed -0.1
    // to 1.1.
    const float margin = 0.1f * (s.max - s.min);
    return world_range(0, IMPACT_PLOT_K_MAX, {s.min - margin, s.max + margin, true});
}

void draw_points(const plotter::plot_variables& plot, const impact_series& series, impact_column c,
                 int colour) {
    for (int i = 0; i < series.count; ++i) {
        const impact_series_entry& e = series.entries[std::size_t(i)];
        // Uses the same test as take_points, so a point is drawn only if its bar was counted in
        // the range.
        if (e[c].count > 0)
            draw_error_bar(plot, e.k, e[c].mean, e[c].rms, static_cast<std::int16_t>(colour));
    }
}

} // namespace

plotter::plot_variables impact_velocity_range(const impact_series& series, float e) {
    // By the usual collision formulas u1/v1 = (1 - e*k)/(1 + k) falls with k and u2/v1 = (1 +
    // e)/(1 + k) is greatest at k = 0, so these two ends bound both curves. For e = 1 they are
    // about -0.69 and 2. The 0 keeps the zero level in the span when u1 stays positive.
    value_span s{std::min(0.0f, theory_u1_ratio(IMPACT_PLOT_K_MAX, e)), theory_u2_ratio(0, e),
                 true};
    take_points(s, series, impact_column::u1_ratio);
    take_points(s, series, impact_column::u2_ratio);
    return range_of(s);
}

plotter::plot_variables impact_energy_range(const impact_series& series) {
    // Starting from 0 to 1 keeps the scale steady between series; it grows only when a bar passes
    // an end.
    value_span s{0, 1, true};
    take_points(s, series, impact_column::energy_ratio);
    return range_of(s);
}

impact_graphs draw_impact_graphs(const impact_series& series, float e,
                                 plotter::graph_frame_state& frame) {
    impact_graphs g;
    draw_panel_title(VELOCITY_TITLE, VELOCITY_PANEL);
    // The frame comes before the points because they are placed with the plot variables it
    // returns.
    g.velocities = draw_panel_frame(frame, impact_velocity_range(series, e), VELOCITY_PANEL,
                                    VELOCITY_CAPTIONS);
    draw_points(g.velocities, series, impact_column::u1_ratio, U1_POINT_COLOUR);
    draw_points(g.velocities, series, impact_column::u2_ratio, U2_POINT_COLOUR);
    draw_plot_legend(BALLS_LEGEND, VELOCITY_PANEL.left, VELOCITY_PANEL.right);
    draw_panel_title(ENERGY_TITLE, ENERGY_PANEL);
    g.energy = draw_panel_frame(frame, impact_energy_range(series), ENERGY_PANEL, ENERGY_CAPTIONS);
    draw_points(g.energy, series, impact_column::energy_ratio, U1_POINT_COLOUR);
    return g;
}

void draw_impact_theory(const impact_graphs& g, float e) {
    draw_theory_curve(g.velocities, THEORY_STEPS, THEORY_COLOUR,
                      [e](float k) { return theory_u1_ratio(k, e); });
    draw_theory_curve(g.velocities, THEORY_STEPS, THEORY_COLOUR,
                      [e](float k) { return theory_u2_ratio(k, e); });
    draw_theory_curve(g.energy, THEORY_STEPS, THEORY_COLOUR,
                      [e](float k) { return theory_energy_ratio(k, e); });
}

void plot_impact_dependencies(const impact_series& series, float e,
                              const kit::window_record& bottom_bar,
                              kit::window_record& prompt_window,
                              plotter::graph_frame_state& frame) {
    // Constructed before the drawing starts, since draw_impact_graphs selects no page itself.
    const plots_page page(bottom_bar);
    const impact_graphs graphs = draw_impact_graphs(series, e, frame);
    // The callback borrows graphs and e by reference, so it must not be kept beyond this call.
    page.show(prompt_window, [&] { draw_impact_theory(graphs, e); });
}

} // namespace lab
