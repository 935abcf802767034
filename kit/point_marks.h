#pragma once
// Point markers and the vertical point cursor of the point and interval selections.
#include <cstdint>

#include "platform/raster/screen.h"

namespace kit {

enum class marker_shape : std::int16_t {
    triangle = 0, // outline, pointing down
    filled_circle = 1,
    circle = 2,
    plus = 3,
    cross = 4, // also drawn for any value beyond these
};

// A point marker of half-size `half_size` centred on (x, y).
void draw_marker(std::int16_t x, std::int16_t y, std::int16_t half_size, marker_shape shape,
                 std::int16_t colour);

enum class cursor_mode : std::int16_t {
    save_and_draw = 0, // save the strip under the cursor, then draw it
    move = 1,          // put the strip saved before back, then save and draw
    draw_only = 2,
    put_back = 3, // put the strip saved before back only
};

// The screen strip under a point cursor and its top-left corner, kept between the draws of one
// cursor by whoever moves it.
class point_cursor {
  public:
    bool empty() const { return strip_.empty(); }

  private:
    friend void draw_point_cursor(point_cursor& cursor, std::int16_t x, std::int16_t y_from,
                                  std::int16_t y_to, std::int16_t line_colour,
                                  std::int16_t marker_colour, cursor_mode mode,
                                  std::int16_t marker_size, marker_shape shape);
    plat::saved_image strip_;
    std::int16_t x_ = 0;
    std::int16_t y_ = 0;
};

// Three vertical lines from (x, y_from) to (x, y_to) in the line colour and the marker of
// marker_size and shape at (x, y_from); the strip saved is 2 * marker_size + 1 pixels wide.
void draw_point_cursor(point_cursor& cursor, std::int16_t x, std::int16_t y_from, std::int16_t y_to,
                       std::int16_t line_colour, std::int16_t marker_colour, cursor_mode mode,
                       std::int16_t marker_size, marker_shape shape);

} // namespace kit
