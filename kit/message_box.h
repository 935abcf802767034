#pragma once
// Framed boxes of marked-up rows, the number readout, point markers, the point cursor and the
// world-to-screen mapping. Box colours always come as (fill, text, mark, border, restore).
#include <cstdint>
#include <span>

#include "kit/marked_text.h"

namespace kit {

// The layout of every box, menu and field; the layout writes the edges back into it.
struct window_record {
    std::int16_t x1 = 0; // left; negative: the box hangs left of x2
    std::int16_t y1 = 0; // top; negative: the box stands on y2
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    std::int16_t centre_x = 0; // non-zero: centre between area_left and area_right; -2: keep x1, x2
    std::int16_t area_left = 0;
    std::int16_t area_right = 0;
    std::int16_t centre_y = 0; // non-zero: centre between area_top and area_bottom
    std::int16_t area_top = 0;
    std::int16_t area_bottom = 0;
    std::int16_t margin = 0; // between the border and the widest row
    std::int16_t gap = 0;    // above the first and below the last row; half of it between rows
};
static_assert(sizeof(window_record) == 24);

// Modes of message_box.
inline constexpr std::int16_t box_draw = 1;    // draw; the saved-background slot is emptied
inline constexpr std::int16_t box_wait = 2;    // save, draw, wait for a script key, restore
inline constexpr std::int16_t box_keep = 3;    // save, draw; stays until box_remove
inline constexpr std::int16_t box_layout = 4;  // lay out only
inline constexpr std::int16_t box_redraw = 6;  // draw, slot untouched
inline constexpr std::int16_t box_remove = -1; // fill with restore, put the slot back

// The first `count` rows of `rows`, centred in a filled, bordered box laid out in `window`. A box
// that leaves the screen is not drawn (the record still gets its computed edges).
void message_box(std::span<const marked_text> rows, std::int16_t count, std::int16_t mode,
                 std::int16_t fill, std::int16_t text, std::int16_t mark, std::int16_t border,
                 std::int16_t restore, window_record& window);

// A labelled number box: label, the number in `format` (one float, e.g. "%9.2e"), unit. Modes 1
// create (number_x gets the x where the number starts), 0 update the number, -1 remove.
void value_readout(const marked_text& label, const marked_text& unit, window_record& window,
                   const char* format, float value, std::int16_t fill, std::int16_t text,
                   std::int16_t mark, std::int16_t border, std::int16_t restore, std::int16_t mode,
                   std::int16_t& number_x);

// Fills x1..x2 x y1..y2 of the record.
void clear_window(window_record window, std::int16_t colour);

// A point marker centred on (x, y): shape 0 triangle pointing down, 1 filled circle, 2 circle,
// 3 plus, any other a cross.
void draw_marker(std::int16_t x, std::int16_t y, std::int16_t half_size, std::int16_t shape,
                 std::int16_t colour);

// The vertical cursor of the point and interval selections, using the program's marker_size and
// marker_shape: mode 0 save the strip and draw, 1 put the old strip back then save and draw,
// 2 draw only, 3 put the old strip back only.
void draw_point_cursor(std::int16_t x, std::int16_t y_from, std::int16_t y_to,
                       std::int16_t line_colour, std::int16_t marker_colour, std::int16_t mode);
// The half-size and shape of measured-point markers, program-wide (2 and 1 at start).
std::int16_t& marker_size();
std::int16_t& marker_shape();

// Maps the world point (x, y) into the screen rectangle sx0..sx1 x sy0..sy1 (world y grows
// upwards); the ranges must not be empty.
void world_to_screen(float x, float y, float x_max, float x_min, float y_max, float y_min,
                     std::int16_t sx0, std::int16_t sx1, std::int16_t sy0, std::int16_t sy1,
                     std::int16_t& px, std::int16_t& py);
void world_to_screen_y(float y, float y_max, float y_min, std::int16_t sy0, std::int16_t sy1,
                       std::int16_t& py);

} // namespace kit
