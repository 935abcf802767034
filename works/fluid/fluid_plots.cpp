/*
 * Draws two plots side by side from one pass over the series: velocity against the squared radius
 * in m^2, and viscosity against the radius in mm. Each plot takes its range from the typed results
 * and the Stokes value, draws its frame and then the error bars, and hands back its axis mapping.
 * Both mappings are kept until the page is shown, because the theory lines are drawn later, from
 * the callback given to page.show, and must use the same scale as the bars.
 */
#include "works/fluid/fluid_plots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "kit/world_to_screen.h"
#include "platform/raster/cp866.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"
#include "plotter/line_in_colour.h"
#include "works/error_bars.h"
#include "works/fluid/fluid_model.h"
#include "works/series/plot_legend.h"
#include "works/series/plot_panel.h"
#include "works/series/plots_page.h"
#include "works/theory_curves.h"

namespace lab {

namespace {

constexpr plot_panel VELOCITY_PANEL = LEFT_PLOT_PANEL;
constexpr plot_panel VISCOSITY_PANEL = RIGHT_PLOT_PANEL;

constexpr std::array<kit::marked_text, 2> VELOCITY_TITLE = {
    kit::make_row("Установившаяся скорость"_cp),
    kit::make_row("в зависимости от квадрата радиуса"_cp)};
constexpr std::array<kit::marked_text, 2> VISCOSITY_TITLE = {
    kit::make_row("Вязкость по закону Стокса"_cp), kit::make_row("в зависимости от радиуса"_cp)};

constexpr plotter::graph_caption_record VELOCITY_CAPTIONS = {
    kit::make_row("r%"_cp, "2"), kit::make_row(",м%"_cp, "2"), kit::make_row("v$$$"_cp, "уст"_cp),
    kit::make_row(",м/с"_cp)};
constexpr plotter::graph_caption_record VISCOSITY_CAPTIONS = {
    kit::make_row("r"_cp), kit::make_row(",мм"_cp), kit::make_row("#"_cp, "n"),
    kit::make_row(",Па·с"_cp)};

// What one plot shows of an entry: the abscissa and the two processings' results.
struct plotted {
    float x = 0;
    // Both pointers refer into a series entry, so the entries must stay in place while a plot is
    // drawn; plot_fluid_series sets both for each point it passes on.
    const series_result* by_displacement = nullptr;
    const series_result* by_velocity = nullptr;
};

// The range of the points with their errors and of the theory at the range's ends, from 0 up,
// with room above the highest for the constant line to stand clear of the frame's top.
plotter::plot_variables range_of(std::span<const plotted> points, float theory_at_max,
                                 bool theory_rises) {
    float x_max = 0, y_max = 0;
    for (const plotted& p : points) {
        x_max = std::max(x_max, p.x);
        // An untyped result adds nothing to the height, yet its radius still widens the horizontal
        // range.
        for (const series_result* r : {p.by_displacement, p.by_velocity})
            if (r->typed) y_max = std::max(y_max, r->mean + r->rms);
    }
    // An empty series would give an axis of zero width, so 1 stands in; the height is guarded the
    // same way below.
    if (!(x_max > 0)) x_max = 1;
    x_max *= 1.1f;
    y_max = std::max(y_max, theory_rises ? theory_at_max * 1.1f : theory_at_max);
    if (!(y_max > 0)) y_max = 1;
    // If a constant theory of 1.48 Pa*s is the highest value, the top becomes 1.85 and the line
    // runs at four fifths of the height.
    return {.world_x_min = 0, .world_x_max = x_max, .world_y_min = 0, .world_y_max = y_max * 1.25f};
}

plotter::plot_variables draw_plot(plotter::graph_frame_state& frame,
                                  std::span<const plotted> points, float theory_at_max,
                                  bool theory_rises, plot_panel p,
                                  std::span<const kit::marked_text> title,
                                  const plotter::graph_caption_record& captions) {
    draw_panel_title(title, p);
    const plotter::plot_variables plot =
        draw_panel_frame(frame, range_of(points, theory_at_max, theory_rises), p, captions);
    for (const plotted& point : points) {
        if (point.by_displacement->typed)
            draw_error_bar(plot, point.x, point.by_displacement->mean, point.by_displacement->rms,
                           DISPLACEMENT_COLOUR);
        if (point.by_velocity->typed)
            draw_error_bar(plot, point.x, point.by_velocity->mean, point.by_velocity->rms,
                           VELOCITY_COLOUR);
    }
    return plot;
}

// The straight line y = y0 + slope x across the plot's horizontal range.
void draw_theory_line(const plotter::plot_variables& plot, float y0, float slope) {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Two end points are enough for a straight line: a slope of 0 gives the constant viscosity,
    // and y0 = 0 the velocity line through the origin.
    kit::world_to_screen(plot.world_x_min, y0 + slope * plot.world_x_min, plot.world_x_max,
                         plot.world_x_min, plot.world_y_max, plot.world_y_min, plot.plot_x0,
                         plot.plot_x1, plot.plot_y0, plot.plot_y1, x1, y1);
    kit::world_to_screen(plot.world_x_max, y0 + slope * plot.world_x_max, plot.world_x_max,
                         plot.world_x_min, plot.world_y_max, plot.world_y_min, plot.plot_x0,
                         plot.plot_x1, plot.plot_y0, plot.plot_y1, x2, y2);
    plotter::draw_line_in_colour(x1, y1, x2, y2, THEORY_COLOUR);
}

} // namespace

double stokes_slope(const lab_setup& setup) {
    const fluid_liquid& liquid = FLUID_LIQUIDS[std::size_t(setup.liquid_index)];
    const fluid_ball& ball = FLUID_BALLS[std::size_t(setup.ball_index)];
    // For steel in glycerine, 2 * (7800 - 1260) * 9.8 / (9 * 1.48) is about 9623, so a radius of 1
    // mm, or 1e-6 m^2, gives about 0.0096 m/s.
    return 2 * (ball.density - liquid.density) * FLUID_G / (9 * liquid.viscosity);
}

void plot_fluid_series(const fluid_series& series, const lab_setup& setup,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame) {
    const plots_page page(bottom_bar);

    const std::span<const fluid_entry> entries = series.entries();
    std::array<plotted, 20> velocities{}, viscosities{};
    std::size_t n = 0;
    float r_max = 0;
    for (const fluid_entry& e : entries) {
        // The arrays hold 20 points: entries after the twentieth are not plotted, and n counts the
        // slots filled.
        if (n == velocities.size()) break;
        // The velocity plot needs metres before squaring, while the viscosity plot keeps
        // millimetres: a radius of 2 mm goes in as 4e-6 and as 2.
        const float r_m = e.radius_mm / 1000;
        velocities[n] = {r_m * r_m, &e.velocity_by_displacement, &e.velocity_by_velocity};
        viscosities[n] = {e.radius_mm, &e.viscosity_by_displacement, &e.viscosity_by_velocity};
        r_max = std::max(r_max, e.radius_mm);
        ++n;
    }
    const auto slope = static_cast<float>(stokes_slope(setup));
    const auto viscosity =
        static_cast<float>(FLUID_LIQUIDS[std::size_t(setup.liquid_index)].viscosity);
    // The 1e-6 turns mm^2 into m^2, and 1.1 repeats the margin that range_of adds on the right:
    // for 3 mm this is 9.9e-6 m^2, the end of the axis.
    const float r2_max = r_max * r_max * 1e-6f * 1.1f;
    const plotter::plot_variables velocity_plot =
        draw_plot(frame, std::span(velocities).first(n), slope * r2_max, true, VELOCITY_PANEL,
                  VELOCITY_TITLE, VELOCITY_CAPTIONS);
    const plotter::plot_variables viscosity_plot =
        draw_plot(frame, std::span(viscosities).first(n), viscosity, false, VISCOSITY_PANEL,
                  VISCOSITY_TITLE, VISCOSITY_CAPTIONS);
    // Across the screen under both panels.
    draw_plot_legend(PROCESSING_LEGEND, VELOCITY_PANEL.left, VISCOSITY_PANEL.right);

    // The theory lines are left to this callback, so the plots first appear with the measured
    // points alone.
    page.show(prompt_window, [&] {
        draw_theory_line(velocity_plot, 0, slope);
        draw_theory_line(viscosity_plot, viscosity, 0);
    });
}

} // namespace lab
