/*
 * Draws theoretical curves over a plot by turning world coordinates into pixels and joining them
 * with straight segments. The rolling and friction-force curves share one stepping loop, which
 * takes a function and a test of where it holds. The constant coefficient needs only one
 * horizontal line. Everything goes through the same world-to-pixel mapping, so the plot's ranges
 * and pixel bounds must be set beforehand.
 */
#include "works/theory_curves.h"

#include <algorithm>
#include <cmath>

#include "experiment/physical_constants.h"
#include "plotter/line_in_colour.h"
#include "works/dependency_theory.h"

namespace lab {

namespace {

// A point closer than this to the range's end is its end, and is not drawn.
constexpr double END_TOLERANCE = 1e-15;

std::int16_t to_pixel(float value) {
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast because converting an out-of-range float to a 16-bit integer
    // is undefined.
    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

// The polyline of f over the graph's range in steps of a fiftieth of it, from (world_x_min,
// start_y); defined(x) false ends it.
template <typename F, typename D>
void draw_polyline(const plotter::plot_variables& plot, float start_y, F f, D defined) {
    const float dx = 0.02f * (plot.world_x_max - plot.world_x_min);
    // Written as a negation so that a NaN step is turned away along with a zero or negative one.
    if (!(dx > 0)) return;
    theory_pixel previous = theory_pixel_of(plot, plot.world_x_min, start_y);
    // defined(x) is tested before the body runs, so f is not called where it fails. x is a running
    // float sum, so rounding decides whether the last step meets the end exactly.
    for (float x = plot.world_x_min + dx;
         std::fabs(plot.world_x_max - x) > END_TOLERANCE && x <= plot.world_x_max && defined(x);
         x += dx) {
        const theory_pixel next = theory_pixel_of(plot, x, f(x));
        plotter::draw_line_in_colour(previous.x, previous.y, next.x, next.y, THEORY_COLOUR);
        previous = next;
    }
}

} // namespace

theory_pixel theory_pixel_of(const plotter::plot_variables& plot, float x, float y) {
    // With world x from 0 to 10 on pixels 100 to 300, x = 2.53 gives 50.6, plus 0.5 truncates to
    // 51, hence pixel 151.
    const float px =
        plot.plot_x0 + std::trunc((x - plot.world_x_min) * float(plot.plot_x1 - plot.plot_x0) /
                                      (plot.world_x_max - plot.world_x_min) +
                                  0.5f);
    // Subtracted from plot_y1 because pixel rows grow downwards: world_y_min lands on plot_y1 and
    // world_y_max on plot_y0.
    const float py =
        plot.plot_y1 - std::trunc((y - plot.world_y_min) * float(plot.plot_y1 - plot.plot_y0) /
                                      (plot.world_y_max - plot.world_y_min) +
                                  0.5f);
    return {to_pixel(px), to_pixel(py)};
}

void draw_rolling_theory(const plotter::plot_variables& plot, body body_kind) {
    draw_polyline(
        plot, 0.0f, [body_kind](float x) { return rolling_acceleration(x, body_kind); },
        rolling_theory_defined);
}

void draw_friction_coefficient_theory(const plotter::plot_variables& plot) {
    // Only the row is used, so the x passed here has no effect on the line.
    const std::int16_t y = theory_pixel_of(plot, plot.world_x_min, friction_coefficient).y;
    plotter::draw_line_in_colour(plot.plot_x0, y, plot.plot_x1, y, THEORY_COLOUR);
}

void draw_friction_force_theory(const plotter::plot_variables& plot, float body_mass) {
    // The first point is computed from the force itself, unlike the rolling curve's fixed zero.
    draw_polyline(
        plot, friction_force(plot.world_x_min, body_mass),
        [body_mass](float x) { return friction_force(x, body_mass); }, [](float) { return true; });
}

} // namespace lab
