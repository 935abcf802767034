#include <algorithm>
#include <array>
#include <cmath>

#include "kit/kit_state.h"
#include "kit/message_box.h"
#include "platform/raster/screen.h"

namespace kit {

void draw_marker(std::int16_t x, std::int16_t y, std::int16_t half_size, std::int16_t shape,
                 std::int16_t colour) {
    const int s = half_size;
    plat::set_colour(colour);
    switch (shape) {
    case 0: {
        const std::array<plat::point, 3> triangle = {{{x - s, y - s}, {x, y + s}, {x + s, y - s}}};
        plat::polygon(triangle);
        break;
    }
    case 1:
        plat::fill_ellipse(x - s, y - s, x + s, y + s);
        break;
    case 2:
        plat::ellipse(x - s, y - s, x + s, y + s);
        break;
    case 3:
        plat::line(x - s, y, x + s, y);
        plat::line(x, y - s, x, y + s);
        break;
    default:
        plat::line(x - s, y - s, x + s, y + s);
        plat::line(x - s, y + s, x + s, y - s);
        break;
    }
}

void draw_point_cursor(std::int16_t x, std::int16_t y_from, std::int16_t y_to,
                       std::int16_t line_colour, std::int16_t marker_colour, std::int16_t mode) {
    kit_state& st = state();
    const int s = st.marker_size;
    if (mode == 1 || mode == 3) {
        // Released once put back: a later put-back must not paste a stale strip.
        plat::put_image(st.cursor_x, st.cursor_y, st.cursor_strip);
        st.cursor_strip = {};
        if (mode == 3) return;
    }
    if (mode == 0 || mode == 1) {
        st.cursor_x = static_cast<std::int16_t>(x - s);
        st.cursor_y = static_cast<std::int16_t>(std::min(y_from, y_to) - s);
        st.cursor_strip = plat::save_image(x - s, st.cursor_y, x + s, std::max(y_from, y_to) + s);
    }
    if (mode == 0 || mode == 1 || mode == 2) {
        plat::set_colour(line_colour);
        for (int dx = -1; dx <= 1; ++dx)
            plat::line(x + dx, y_from, x + dx, y_to);
        draw_marker(x, y_from, st.marker_size, st.marker_shape, marker_colour);
    }
}

namespace {

// Pixels far off the screen still come out as 16-bit values, never as an overflow.
std::int16_t to_pixel(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

} // namespace

void world_to_screen(float x, float y, float x_max, float x_min, float y_max, float y_min,
                     std::int16_t sx0, std::int16_t sx1, std::int16_t sy0, std::int16_t sy1,
                     std::int16_t& px, std::int16_t& py) {
    px = to_pixel(sx0 + std::trunc((x - x_min) / (x_max - x_min) * float(sx1 - sx0) + 0.5f));
    world_to_screen_y(y, y_max, y_min, sy0, sy1, py);
}

void world_to_screen_y(float y, float y_max, float y_min, std::int16_t sy0, std::int16_t sy1,
                       std::int16_t& py) {
    py = to_pixel(sy1 - std::trunc(float(sy1 - sy0) / (y_max - y_min) * (y - y_min) + 0.5f));
}

} // namespace kit
