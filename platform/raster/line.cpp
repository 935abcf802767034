#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/raster/detail/drawing.h"
#include "platform/raster/screen.h"

namespace plat {

namespace detail {

void fill_span(page_pixels& page, int y, int x1, int x2, std::uint8_t colour) {
    if (unsigned(y) >= unsigned(screen_height)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (x2 < 0 || x1 >= screen_width) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, screen_width - 1);
    std::memset(&page[y][x1], colour, x2 - x1 + 1);
}

namespace {

// Bresenham from (x1, y1) to (x2, y2): visit(x, y, i) for step i = 0 .. steps, both ends included.
template <class Visit> void walk_line(int x1, int y1, int x2, int y2, Visit visit) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const unsigned steps = unsigned(std::max(dx, dy));
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1;
    int y = y1;
    for (unsigned i = 0;; ++i) {
        visit(x, y, i);
        if (i == steps) return;
        const int e2 = 2 * err;
        if (e2 >= -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

bool on_page(int x, int y) {
    return unsigned(x) < unsigned(screen_width) && unsigned(y) < unsigned(screen_height);
}

} // namespace

// The walk always starts at the end with the smaller major coordinate, so a line covers the same
// pixels whichever end comes first and its mirror image across its major axis is drawn as a mirror
// image; the style still counts from the first end point.
void draw_line(page_pixels& page, int x1, int y1, int x2, int y2, std::uint16_t pattern,
               std::uint8_t colour) {
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= screen_width && x2 >= screen_width) ||
        (y1 >= screen_height && y2 >= screen_height))
        return;
    if (pattern == 0xFFFF && y1 == y2) {
        fill_span(page, y1, x1, x2, colour);
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const bool reversed = dx >= dy ? x1 > x2 : y1 > y2;
    if (reversed) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (pattern == 0xFFFF && on_page(x1, y1) && on_page(x2, y2)) {
        walk_line(x1, y1, x2, y2, [&](int x, int y, unsigned) { page[y][x] = colour; });
        return;
    }
    const unsigned steps = unsigned(std::max(dx, dy));
    walk_line(x1, y1, x2, y2, [&](int x, int y, unsigned i) {
        const unsigned k = reversed ? steps - i : i;
        if (pattern & (0x8000u >> (k & 15))) plot(page, x, y, colour);
    });
}

} // namespace detail

void line(int x1, int y1, int x2, int y2) {
    const auto& state = detail::drawing();
    detail::draw_line(detail::drawing_page_pixels(), detail::clamp_coordinate(x1),
                      detail::clamp_coordinate(y1), detail::clamp_coordinate(x2),
                      detail::clamp_coordinate(y2), state.line_style, state.colour);
    detail::screen_changed();
}

void line_to(int x, int y) {
    x = detail::clamp_coordinate(x);
    y = detail::clamp_coordinate(y);
    line(current_x(), current_y(), x, y);
    move_to(x, y);
}

} // namespace plat
