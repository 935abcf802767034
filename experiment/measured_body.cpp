/*
 * Turns measured points into pixels and draws the bodies' markers and their legend with them. The
 * legend's search for room and the markers themselves both go through graph_pixel, so a spot found
 * clear stays clear once the points are marked. The plot must be laid out first, since its world
 * and pixel limits are what the conversion uses.
 */
#include "experiment/measured_body.h"

#include <algorithm>

#include "kit/kit.h"
#include "platform/raster/screen.h"

namespace lab {

namespace {

constexpr int LEGEND_INSET = 4;
constexpr int LEGEND_CLEARANCE = 2;

} // namespace

std::array<std::int16_t, 2> graph_pixel(const plotter::plot_variables& g, float t, float x) {
    std::int16_t px = 0, py = 0;
    kit::world_to_screen(t, x, g.world_x_max, g.world_x_min, g.world_y_max, g.world_y_min,
                         g.plot_x0, g.plot_x1, g.plot_y0, g.plot_y1, px, py);
    return {px, py};
}

void draw_body_legend(const plotter::plot_variables& graph, std::span<const measured_body> bodies,
                      std::span<const std::array<float, 2>> points) {
    int width = 0;
    for (const measured_body& b : bodies)
        width = std::max(width, 2 * BODY_MARKER_SIZE + LEGEND_INSET + kit::text_width(b.legend));
    // Rows are one text line each, so this height must match the step by which the drawing loop
    // moves top down.
    const int height = kit::line_height * static_cast<int>(bodies.size());
    // A marker's half-size and a ring of 2 pixels around it.
    const int clearance = BODY_MARKER_SIZE + LEGEND_CLEARANCE;
    const auto clear_at = [&](int left, int top) {
        return std::none_of(points.begin(), points.end(), [&](const std::array<float, 2>& p) {
            const auto [px, py] = graph_pixel(graph, p[0], p[1]);
            // With a clearance of 4, a marker centred at x 96 still blocks a legend starting at
            // 100, while one at 95 does not. Without points, the first spot tried is clear.
            return px + clearance >= left && px - clearance <= left + width &&
                   py + clearance >= top && py - clearance < top + height;
        });
    };
    // Down the left edge first, then down the right one; the corner when neither has room.
    int x = graph.plot_x0 + LEGEND_INSET;
    int top = graph.plot_y0 + LEGEND_INSET;
    const int lowest = graph.plot_y1 - LEGEND_INSET - height;
    const auto room_down = [&](int left) {
        // A legend too tall for the plot makes lowest smaller than the first y, so nothing is
        // tried.
        for (int y = graph.plot_y0 + LEGEND_INSET; y <= lowest; ++y)
            if (clear_at(left, y)) {
                x = left;
                top = y;
                return true;
            }
        return false;
    };
    // x and top change only on success, so two failed searches leave the corner they started with.
    if (!room_down(graph.plot_x0 + LEGEND_INSET)) room_down(graph.plot_x1 - LEGEND_INSET - width);
    for (const measured_body& b : bodies) {
        kit::draw_marker(static_cast<std::int16_t>(x + BODY_MARKER_SIZE),
                         static_cast<std::int16_t>(top + kit::line_height / 2), BODY_MARKER_SIZE,
                         b.shape, b.colour);
        plat::set_colour(b.colour);
        plat::move_to(x + 2 * BODY_MARKER_SIZE + LEGEND_INSET, top);
        kit::draw_plain_text(b.legend);
        top += kit::line_height;
    }
}

void mark_body(const plotter::plot_variables& graph, const measured_body& body, float t, float x) {
    const auto [px, py] = graph_pixel(graph, t, x);
    kit::draw_marker(px, py, BODY_MARKER_SIZE, body.shape, body.colour);
}

} // namespace lab
