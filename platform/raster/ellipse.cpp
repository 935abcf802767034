#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/raster/detail/drawing.h"
#include "platform/raster/screen.h"

namespace plat {

namespace {

// The midpoint walk of the ellipse inscribed in x1..x2 x y1..y2 (integer error terms, so boxes of
// even and odd size both come out symmetric and touch all four sides). For each step it hands the
// mirrored pair of rows (upper, lower) and the columns (left, right) of the four points to `emit`.
template <class Emit> void walk_ellipse(int x1, int y1, int x2, int y2, Emit emit) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const std::int64_t a = x2 - x1;
    const std::int64_t b = y2 - y1;
    const std::int64_t b1 = b & 1;
    std::int64_t dx = 4 * (1 - a) * b * b;
    std::int64_t dy = 4 * (b1 + 1) * a * a;
    std::int64_t err = dx + dy + b1 * a * a;
    const std::int64_t step_y = 8 * a * a;
    const std::int64_t step_x = 8 * b * b;
    int left = x1;
    int right = x2;
    int lower = y1 + int((b + 1) / 2);
    int upper = lower - int(b1);
    do {
        emit(left, right, upper, lower);
        std::int64_t e2 = 2 * err;
        if (e2 <= dy) {
            ++lower;
            --upper;
            dy += step_y;
            err += dy;
        }
        if (e2 >= dx || 2 * err > dy) {
            ++left;
            --right;
            dx += step_x;
            err += dx;
        }
    } while (left <= right);
    // A box one or two pixels wide stops early: its tips are finished as columns.
    while (lower - upper <= b) {
        emit(left - 1, right + 1, upper, lower);
        ++lower;
        --upper;
    }
}

int clamp(int v) {
    return detail::clamp_coordinate(v);
}

} // namespace

void ellipse(int x1, int y1, int x2, int y2) {
    auto& page = detail::drawing_page_pixels();
    const std::uint8_t c = detail::drawing().colour;
    walk_ellipse(clamp(x1), clamp(y1), clamp(x2), clamp(y2),
                 [&](int left, int right, int upper, int lower) {
                     detail::plot(page, left, upper, c);
                     detail::plot(page, right, upper, c);
                     detail::plot(page, left, lower, c);
                     detail::plot(page, right, lower, c);
                 });
    detail::screen_changed();
}

void fill_ellipse(int x1, int y1, int x2, int y2) {
    auto& page = detail::drawing_page_pixels();
    const std::uint8_t c = detail::drawing().colour;
    walk_ellipse(clamp(x1), clamp(y1), clamp(x2), clamp(y2),
                 [&](int left, int right, int upper, int lower) {
                     detail::fill_span(page, upper, left, right, c);
                     if (lower != upper) detail::fill_span(page, lower, left, right, c);
                 });
    detail::screen_changed();
}

} // namespace plat
