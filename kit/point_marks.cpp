/*
 * Draws point markers, and a vertical cursor that can be moved without redrawing what lies under
 * it. The cursor object holds the covered strip and its corner between calls, so a move first
 * pastes the old strip, then saves the new place and draws there.
 */
#include "kit/point_marks.h"

#include <algorithm>
#include <array>

namespace kit {

void draw_marker(std::int16_t x, std::int16_t y, std::int16_t half_size, marker_shape shape,
                 std::int16_t colour) {
    const int s = half_size;
    plat::set_colour(colour);
    switch (shape) {
    case marker_shape::triangle: {
        // At (50, 40) with half-size 4 the corners are (46, 36), (50, 44) and (54, 36).
        const std::array<plat::point, 3> triangle = {{{x - s, y - s}, {x, y + s}, {x + s, y - s}}};
        plat::polygon(triangle);
        break;
    }
    case marker_shape::filled_circle:
        plat::fill_ellipse(x - s, y - s, x + s, y + s);
        break;
    case marker_shape::circle:
        plat::ellipse(x - s, y - s, x + s, y + s);
        break;
    case marker_shape::plus:
        plat::line(x - s, y, x + s, y);
        plat::line(x, y - s, x, y + s);
        break;
    default:
        plat::line(x - s, y - s, x + s, y + s);
        plat::line(x - s, y + s, x + s, y - s);
        break;
    }
}

void draw_point_cursor(point_cursor& cursor, std::int16_t x, std::int16_t y_from, std::int16_t y_to,
                       std::int16_t line_colour, std::int16_t marker_colour, cursor_mode mode,
                       std::int16_t marker_size, marker_shape shape) {
    const int s = marker_size;
    // This must precede the new save, or the new strip would include the old cursor. The stored
    // corner still belongs to the old position here.
    if (mode == cursor_mode::move || mode == cursor_mode::put_back) {
        // Released once put back: a later put-back must not paste a stale strip.
        plat::put_image(cursor.x_, cursor.y_, cursor.strip_);
        cursor.strip_ = {};
        if (mode == cursor_mode::put_back) return;
    }
    if (mode == cursor_mode::save_and_draw || mode == cursor_mode::move) {
        cursor.x_ = static_cast<std::int16_t>(x - s);
        // The two ends may come in either order. For x 100, size 4 and ends 60 and 200, the strip
        // covers 96..104 by 56..204, leaving room for the marker at either end.
        cursor.y_ = static_cast<std::int16_t>(std::min(y_from, y_to) - s);
        cursor.strip_ = plat::save_image(x - s, cursor.y_, x + s, std::max(y_from, y_to) + s);
    }
    if (mode == cursor_mode::save_and_draw || mode == cursor_mode::move ||
        mode == cursor_mode::draw_only) {
        plat::set_colour(line_colour);
        // The lines reach one pixel to each side of x, so the saved strip covers them only when
        // marker_size is at least 1.
        for (int dx = -1; dx <= 1; ++dx)
            plat::line(x + dx, y_from, x + dx, y_to);
        draw_marker(x, y_from, marker_size, shape, marker_colour);
    }
}

} // namespace kit
