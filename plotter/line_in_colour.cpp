/*
 * Draws a line in a given colour by setting it and afterwards restoring the colour that was read
 * beforehand.
 */
#include "plotter/line_in_colour.h"

#include "platform/raster/screen.h"

namespace plotter {

void draw_line_in_colour(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                         std::int16_t colour) {
    const int previous = plat::colour();
    plat::set_colour(colour);
    plat::line(x1, y1, x2, y2);
    plat::set_colour(previous);
}

} // namespace plotter
