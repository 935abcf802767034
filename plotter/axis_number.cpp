/*
 * Prints the absolute value into a fixed-width field and draws it glyph by glyph, with the minus
 * sign as a separate line outside the field.
 */
#include "plotter/axis_number.h"

#include <cmath>
#include <cstdio>

#include "kit/kit.h"
#include "platform/raster/screen.h"
#include "plotter/graph_layout.h"

namespace plotter {

void draw_axis_number(std::int16_t x, std::int16_t y, float value, std::int16_t int_digits,
                      std::int16_t decimals, std::int16_t colour) {
    plat::set_colour(colour);
    plat::move_to(x - kit::digit_advance, y + kit::digit_height / 2);
    // The point takes one place: 3 digits and 1 decimal give "%5.1f".
    const int w = decimals > 0 ? int_digits + decimals + 1 : int_digits;
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.%df", w, static_cast<int>(decimals));
    char printed[64];
    std::snprintf(printed, sizeof printed, format, std::fabs(value));
    if (value < 0) plat::line_to(x - 2, y + kit::digit_height / 2);
    int cx = x;
    // Characters beyond the field are cut: 12.5 in a field of 3 shows "12.".
    for (int i = 0; i < w && printed[i] != '\0'; ++i) {
        kit::draw_small_glyph(printed[i], cx, y, colour);
        cx += printed[i] == '.' ? kit::dot_cell_width : kit::digit_advance;
    }
}

} // namespace plotter
