/*
 * Draws one measured point by mapping its world coordinates through the plot's world and screen
 * rectangles: first the vertical bar, then the marker at the mean. The caller must have set both
 * rectangles, since the range functions fill only the world one.
 */
#include "works/error_bars.h"

#include "kit/point_marks.h"
#include "kit/world_to_screen.h"
#include "platform/raster/screen.h"

namespace lab {

void draw_point_marker(std::int16_t x, std::int16_t y, std::int16_t colour) {
    kit::draw_marker(x, y, POINT_MARKER_SIZE, kit::marker_shape::filled_circle, colour);
}

void draw_error_bar(const plotter::plot_variables& plot, float x, float mean, float rms,
                    std::int16_t marker_colour) {
    std::int16_t px = 0, top = 0, bottom = 0;
    kit::world_to_screen(x, mean + rms, plot.world_x_max, plot.world_x_min, plot.world_y_max,
                         plot.world_y_min, plot.plot_x0, plot.plot_x1, plot.plot_y0, plot.plot_y1,
                         px, top);
    // The lower end shares the column px found for the upper one.
    kit::world_to_screen_y(mean - rms, plot.world_y_max, plot.world_y_min, plot.plot_y0,
                           plot.plot_y1, bottom);
    plat::set_colour(ERROR_BAR_COLOUR);
    plat::move_to(px, top);
    plat::line_to(px, bottom);
    std::int16_t py = 0;
    kit::world_to_screen(x, mean, plot.world_x_max, plot.world_x_min, plot.world_y_max,
                         plot.world_y_min, plot.plot_x0, plot.plot_x1, plot.plot_y0, plot.plot_y1,
                         px, py);
    // Drawn last, so the bar does not cut through it.
    draw_point_marker(px, py, marker_colour);
}

} // namespace lab
