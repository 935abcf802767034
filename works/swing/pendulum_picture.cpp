/*
 * Draws the pendulum from a geometry and an angle alone, keeping no state between frames.
 * lay_out_pendulum fits the pivot and the thread into the area, and every curve and the ball's
 * centre then go through one ellipse formula. draw_pendulum paints the whole area with an arc
 * supplied by the caller, while draw_still_parts and draw_swinging split the same picture in two,
 * the second working out the arc itself. The still parts go first, as the moving ones lie over
 * them.
 */
#include "works/swing/pendulum_picture.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "works/swing/swing_model.h"

namespace swing {

namespace {

constexpr double PROTRACTOR_SCALE = 0.6;

// The angle is measured from the downward vertical and grows to the right: 0 gives the point ry
// below the pivot.
plat::point on_ellipse(const pendulum_geometry& g, double rx, double ry, double angle_rad) {
    return {int(g.pivot_x + std::lround(rx * std::sin(angle_rad))),
            int(g.pivot_y + std::lround(ry * std::cos(angle_rad)))};
}

void draw_stand(const pendulum_geometry& g) {
    plat::set_colour(STAND_COLOUR);
    plat::bar(g.x0, g.pivot_y - 5, g.pivot_x + 10, g.pivot_y - 1);
    plat::bar(g.x0, g.y1 - 3, g.x0 + 60, g.y1);
    plat::set_colour(0);
    plat::line(g.x0, g.pivot_y - 5, g.x0, g.y1);
}

void draw_protractor(const pendulum_geometry& g) {
    const double rx = PROTRACTOR_SCALE * g.lx;
    const double ry = PROTRACTOR_SCALE * g.ly;
    plat::set_colour(PROTRACTOR_COLOUR);
    plat::point p = on_ellipse(g, rx, ry, -WIDEST_AMPLITUDE_DEG * DEGREE);
    // Sixty chords of 2 degrees make the arc; p already holds the point at -60, so the loop starts
    // at -58.
    for (int deg = -58; deg <= 60; deg += 2) {
        const plat::point q = on_ellipse(g, rx, ry, deg * DEGREE);
        plat::line(p.x, p.y, q.x, q.y);
        p = q;
    }
    for (int deg = -60; deg <= 60; deg += 10) {
        // Ticks at -60, -30, 0, 30 and 60 degrees are long, those between are short.
        const int tick = deg % 30 == 0 ? 7 : 4;
        const plat::point inner = on_ellipse(g, rx, ry, deg * DEGREE);
        const plat::point outer = on_ellipse(g, rx + tick, ry + tick * 0.7, deg * DEGREE);
        plat::line(inner.x, inner.y, outer.x, outer.y);
    }
    plat::set_line_style(0xCCCC);
    plat::line(g.pivot_x, g.pivot_y, g.pivot_x, g.pivot_y + g.ly + 10);
    // Back to a solid line, or the thread and the trace drawn next would be dashed too.
    plat::set_line_style(0xFFFF);
}

void draw_moving(const pendulum_geometry& g, double angle_rad,
                 std::span<const plat::point> traced) {
    plat::set_colour(TRACE_COLOUR);
    // Starting at 1 draws nothing for an empty or one-point trace and avoids subtracting from a
    // size of zero.
    for (std::size_t i = 1; i < traced.size(); ++i)
        plat::line(traced[i - 1].x, traced[i - 1].y, traced[i].x, traced[i].y);
    const plat::point ball = ball_centre(g, angle_rad);
    plat::set_colour(0);
    plat::line(g.pivot_x, g.pivot_y, ball.x, ball.y);
    plat::set_colour(BALL_COLOUR);
    plat::fill_ellipse(ball.x - BALL_RX, ball.y - BALL_RY, ball.x + BALL_RX, ball.y + BALL_RY);
}

} // namespace

pendulum_geometry lay_out_pendulum(int left, int top, int right, int bottom) {
    pendulum_geometry g{left, top, right, bottom};
    g.x0 = left + 20;
    g.x1 = right - 20;
    g.y0 = top + 14;
    g.y1 = bottom - 14;
    g.pivot_x = (g.x0 + g.x1) / 2;
    g.pivot_y = g.y0 + 16;
    // Makes the ball's centre stop 12 pixels inside the inner rectangle at the widest amplitude.
    // For left 0 and right 300 the half width is 130, so lx = 118 / sin 60° = 136 and ly = 95,
    // both rounded down.
    g.lx = int(((g.x1 - g.x0) / 2 - 12) / std::sin(WIDEST_AMPLITUDE_DEG * DEGREE));
    g.ly = int(g.lx * 0.7);
    return g;
}

plat::point ball_centre(const pendulum_geometry& g, double angle_rad) {
    return on_ellipse(g, g.lx, g.ly, angle_rad);
}

void draw_still_parts(const pendulum_geometry& g) {
    draw_stand(g);
    draw_protractor(g);
}

void draw_swinging(const pendulum_geometry& g, double amplitude_rad, double angle_rad) {
    constexpr double STEP = DEGREE;
    std::array<plat::point, 130> traced{};
    std::size_t n = 0;
    const double direction = angle_rad < amplitude_rad ? -1.0 : 1.0;
    // Steps one degree at a time from the amplitude towards the angle, whichever side it is on:
    // from 10° to 7.5° it stores 10, 9 and 8, and the exact angle follows after the loop. One slot
    // stays free for that last point. At the amplitude itself only that point is stored and no arc
    // appears.
    for (double a = amplitude_rad; n + 1 < traced.size() && (a - angle_rad) * direction < 0;
         a += direction * STEP)
        traced[n++] = ball_centre(g, a);
    traced[n++] = ball_centre(g, angle_rad);
    draw_moving(g, angle_rad, std::span(traced).first(n));
}

void draw_pendulum(const pendulum_geometry& g, double angle_rad,
                   std::span<const plat::point> traced) {
    plat::set_colour(PICTURE_PAPER);
    plat::bar(g.left, g.top, g.right, g.bottom);
    draw_still_parts(g);
    draw_moving(g, angle_rad, traced);
}

} // namespace swing
