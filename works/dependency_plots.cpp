/*
 * Plots a series against the angle of inclination: one acceleration panel for a rolling body, or
 * the friction coefficient and the friction force in two panels for a sliding block. Each graph
 * first asks for a range over the series and, given one, draws its title, frame and error bars and
 * returns the plot area. plot_dependencies keeps those areas and passes them to the theory curves,
 * so that points and curves share one scale.
 */
#include "works/dependency_plots.h"

#include <array>
#include <optional>

#include "platform/raster/cp866.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "works/dependency_ranges.h"
#include "works/error_bars.h"
#include "works/series/plot_legend.h"
#include "works/series/plot_panel.h"
#include "works/series/plots_page.h"
#include "works/theory_curves.h"

namespace lab {

namespace {

constexpr plot_panel ROLLING_PANEL{100, 400};
constexpr plot_panel COEFFICIENT_PANEL = LEFT_PLOT_PANEL;
constexpr plot_panel FORCE_PANEL = RIGHT_PLOT_PANEL;

constexpr std::array<kit::marked_text, 1> ROLLING_TITLE = {
    kit::make_row("Ускорение тела в зависимости от угла наклона"_cp)};
constexpr std::array<kit::marked_text, 2> COEFFICIENT_TITLE = {
    kit::make_row("Коэффициент трения"_cp), kit::make_row("в зависимости от угла наклона"_cp)};
constexpr std::array<kit::marked_text, 2> FORCE_TITLE = {
    kit::make_row("Сила трения"_cp), kit::make_row("в зависимости от угла наклона"_cp)};

constexpr plotter::graph_caption_record ROLLING_CAPTIONS = {
    kit::make_row("sin(#)"_cp, "f"_cp), kit::make_row(""), kit::make_row("a"_cp),
    kit::make_row(",м/с%"_cp, "2"_cp)};
constexpr plotter::graph_caption_record COEFFICIENT_CAPTIONS = {
    kit::make_row("#"_cp, "f"_cp), kit::make_row(",град"_cp), kit::make_row("##"_cp, "mu"_cp),
    kit::make_row("")};
constexpr plotter::graph_caption_record FORCE_CAPTIONS = {
    kit::make_row("#"_cp, "f"_cp), kit::make_row(""), kit::make_row("F$$"_cp, "тр"_cp),
    kit::make_row(",Н"_cp)};

// 0 for the rolling body's plots, 1 for the sliding block's.
std::int16_t variant_of(const lab_setup& setup) {
    // Any motion other than sliding counts as rolling, here and in the tests below.
    return setup.motion_kind == motion::sliding ? 1 : 0;
}

// The acceleration (rolling) or the friction coefficient (sliding) with the points of both
// processings and the legend; nothing when no entry has such a result.
std::optional<plotter::plot_variables> draw_measured_graph(const experiment_series& series,
                                                           const lab_setup& setup,
                                                           plotter::graph_frame_state& frame) {
    const bool sliding = setup.motion_kind == motion::sliding;
    const std::optional<plotter::plot_variables> range =
        measured_dependency_range(series, setup.body_kind, variant_of(setup));
    // Leaves before anything is drawn, so a series without such results gets no title or empty
    // frame, and the empty optional later suppresses the theory too.
    if (!range) return std::nullopt;
    const plot_panel p = sliding ? COEFFICIENT_PANEL : ROLLING_PANEL;
    if (sliding)
        draw_panel_title(COEFFICIENT_TITLE, p);
    else
        draw_panel_title(ROLLING_TITLE, p);
    const plotter::plot_variables plot =
        draw_panel_frame(frame, *range, p, sliding ? COEFFICIENT_CAPTIONS : ROLLING_CAPTIONS);
    for (int i = 0; i < series.series_count; ++i) {
        // The range above was asked for with the same variant, so points and axis agree: the
        // captions name sin(f) for rolling and f in degrees for sliding.
        const float x = dependency_abscissa(series.entries[i].angle, variant_of(setup));
        // The two processings are tested separately: an entry with both gives two bars at the same
        // x in different colours, and one with neither gives none.
        if (series.entries[i].has_disp)
            draw_error_bar(plot, x, series.entries[i].disp_mean, series.entries[i].disp_rms,
                           DISPLACEMENT_COLOUR);
        if (series.entries[i].has_vel)
            draw_error_bar(plot, x, series.entries[i].vel_mean, series.entries[i].vel_rms,
                           VELOCITY_COLOUR);
    }
    draw_plot_legend(PROCESSING_LEGEND, p.left, p.right);
    return plot;
}

// The friction force against the angle; nothing when no entry has one.
std::optional<plotter::plot_variables>
draw_friction_force_graph(const experiment_series& series, float body_mass,
                          plotter::graph_frame_state& frame) {
    const std::optional<plotter::plot_variables> range = friction_force_range(series, body_mass);
    if (!range) return std::nullopt;
    draw_panel_title(FORCE_TITLE, FORCE_PANEL);
    const plotter::plot_variables plot =
        draw_panel_frame(frame, *range, FORCE_PANEL, FORCE_CAPTIONS);
    // The angle itself is the abscissa here, with no variant to choose, since this graph is drawn
    // for the sliding block only.
    for (int i = 0; i < series.series_count; ++i)
        if (series.entries[i].has_fric)
            draw_error_bar(plot, series.entries[i].angle, series.entries[i].fric_mean,
                           series.entries[i].fric_rms, DISPLACEMENT_COLOUR);
    return plot;
}

} // namespace

void plot_dependencies(const experiment_series& series, const lab_setup& setup,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame) {
    const plots_page page(bottom_bar);

    const bool sliding = setup.motion_kind == motion::sliding;
    // The theory goes into the plot areas the frames were drawn with: laying a frame out again
    // would start from the label width of the graph laid out before it and could move its axis.
    const std::optional<plotter::plot_variables> measured =
        draw_measured_graph(series, setup, frame);
    // Drawn after the measured graph through the same frame state, which carries the label width
    // over, so changing the order could move an axis. A rolling body leaves this empty.
    const std::optional<plotter::plot_variables> force =
        sliding ? draw_friction_force_graph(series, setup.body_mass, frame) : std::nullopt;

    // Each curve depends on its own graph having been drawn: a sliding series with forces but no
    // coefficients gets the force curve alone. The lambda refers to the locals above, so it must
    // not be kept beyond this call.
    page.show(prompt_window, [&] {
        if (measured && sliding) draw_friction_coefficient_theory(*measured);
        if (measured && !sliding) draw_rolling_theory(*measured, setup.body_kind);
        if (force) draw_friction_force_theory(*force, setup.body_mass);
    });
}

} // namespace lab
