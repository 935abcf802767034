#pragma once
// The theory curves drawn over the dependency plots, in the plot area of the graph's layout.
#include <cstdint>

#include "experiment/lab_setup.h"
#include "plotter/line_in_colour.h"
#include "plotter/plot_variables.h"

namespace lab {

inline constexpr std::int16_t THEORY_COLOUR = 9;

// The pixel of a world point, multiplying before dividing (the measured points divide first, so
// the two can differ by a pixel). Far-off values still make 16-bit pixels; lines to them are
// clipped at the page edge.
struct theory_pixel {
    std::int16_t x = 0;
    std::int16_t y = 0;
};
theory_pixel theory_pixel_of(const plotter::plot_variables& plot, float x, float y);

// f over the graph's whole horizontal range in `steps` equal pieces, both ends drawn.
template <typename F>
void draw_theory_curve(const plotter::plot_variables& plot, int steps, std::int16_t colour, F f) {
    const float dx = (plot.world_x_max - plot.world_x_min) / float(steps);
    theory_pixel previous = theory_pixel_of(plot, plot.world_x_min, f(plot.world_x_min));
    for (int step = 1; step <= steps; ++step) {
        const float x = plot.world_x_min + dx * float(step);
        const theory_pixel next = theory_pixel_of(plot, x, f(x));
        plotter::draw_line_in_colour(previous.x, previous.y, next.x, next.y, colour);
        previous = next;
    }
}

// The acceleration of the rolling body over the graph's horizontal range, in 50 steps from
// (world_x_min, 0); it ends where sin(angle) reaches 1.
void draw_rolling_theory(const plotter::plot_variables& plot, body body_kind);
// The constant friction coefficient across the plot area.
void draw_friction_coefficient_theory(const plotter::plot_variables& plot);
// The friction force of the block over the graph's horizontal range, in 50 steps.
void draw_friction_force_theory(const plotter::plot_variables& plot, float body_mass);

} // namespace lab
