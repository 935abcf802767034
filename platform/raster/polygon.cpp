#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/raster/detail/drawing.h"
#include "platform/raster/screen.h"

namespace plat {

namespace {

point clamped(point p) {
    return {detail::clamp_coordinate(p.x), detail::clamp_coordinate(p.y)};
}

void outline(std::span<const point> points, std::uint16_t pattern, std::uint8_t colour) {
    auto& page = detail::drawing_page_pixels();
    for (std::size_t i = 0; i < points.size(); ++i) {
        point a = clamped(points[i]);
        point b = clamped(points[(i + 1) % points.size()]);
        detail::draw_line(page, a.x, a.y, b.x, b.y, pattern, colour);
    }
}

} // namespace

void polygon(std::span<const point> points) {
    if (points.empty()) return;
    outline(points, detail::drawing().line_style, detail::drawing().colour);
    detail::screen_changed();
}

// Even-odd scan conversion at pixel centres: a pixel is inside when a ray from its centre crosses
// the outline an odd number of times (each edge counts for rows y0 <= y < y1, so a vertex shared
// by two edges counts once). The solid outline is drawn over it, so the fill covers its outline,
// and zero-width parts (an arrow's shaft, edges that run back along themselves) still show.
void fill_polygon(std::span<const point> points) {
    if (points.empty()) return;
    auto& page = detail::drawing_page_pixels();
    const std::uint8_t c = detail::drawing().colour;
    int top = screen_height;
    int bottom = -1;
    for (point p : points) {
        top = std::min(top, detail::clamp_coordinate(p.y));
        bottom = std::max(bottom, detail::clamp_coordinate(p.y));
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, screen_height - 1);
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            point a = clamped(points[i]);
            point b = clamped(points[(i + 1) % points.size()]);
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            if (y < a.y || y >= b.y) continue;
            crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            int from = int(std::ceil(crossings[i]));
            int to = int(std::floor(crossings[i + 1]));
            if (from <= to) detail::fill_span(page, y, from, to, c);
        }
    }
    outline(points, 0xFFFF, c);
    detail::screen_changed();
}

} // namespace plat
