#pragma once
// The numbers at the ticks of a graph's axes.
#include <cstdint>

namespace plotter {

// A tick number in small digits, its field starting at x; a negative value gets a dash in the
// cell left of the field.
void draw_axis_number(std::int16_t x, std::int16_t y, float value, std::int16_t int_digits,
                      std::int16_t decimals, std::int16_t colour);

} // namespace plotter
