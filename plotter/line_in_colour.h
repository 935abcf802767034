#pragma once
// A line drawn in a colour of its own.
#include <cstdint>

namespace plotter {

// A line in the colour; the current colour is kept.
void draw_line_in_colour(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                         std::int16_t colour);

} // namespace plotter
