/*
 * Turns model coordinates into pixels and draws the groove and balls. make_groove_scene must come
 * first, since the other functions take their scale and floor from it.
 */
#include "works/impact/impact_picture.h"

#include "kit/world_to_screen.h"
#include "platform/raster/screen.h"

namespace lab {

int groove_scene::pixel_x(float x) const {
    std::int16_t px = 0, py = 0;
    // Only the column is wanted, so the vertical range is a dummy 0 to 1 and py is dropped.
    kit::world_to_screen(x, 0, GROOVE_END, GROOVE_START, 1, 0, static_cast<std::int16_t>(x0),
                         static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y0),
                         static_cast<std::int16_t>(y1), px, py);
    return px;
}

groove_scene make_groove_scene(int anim_left, int anim_top, int anim_right, int anim_bottom) {
    groove_scene s;
    s.x0 = anim_left + 20;
    s.x1 = anim_right - 20;
    s.y0 = anim_top + 14;
    s.y1 = anim_bottom - 14;
    s.floor_y = s.y0 + 2 * (s.y1 - s.y0) / 3;
    return s;
}

ball_box place_ball(const groove_scene& s, float x, float radius) {
    // Rounded to the nearest pixel: 0.05 m on a groove 240 pixels wide gives 10.9, so 11. The
    // height is 0.7 of that, cut to 7.
    const int rx =
        static_cast<int>(radius * float(s.x1 - s.x0) / (GROOVE_END - GROOVE_START) + 0.5f);
    const int ry = static_cast<int>(float(rx) * 0.7f);
    const int cx = s.pixel_x(x);
    // Leaves the ball's lowest row one pixel above the floor line.
    const int cy = s.floor_y - ry - 1;
    return {cx - rx, cy - ry, cx + rx, cy + ry};
}

void draw_groove(const groove_scene& s) {
    plat::set_colour(GROOVE_COLOUR);
    const int left = s.pixel_x(GROOVE_START);
    const int right = s.pixel_x(GROOVE_END);
    plat::line(left, s.floor_y, right, s.floor_y);
    plat::line(left, s.floor_y - GROOVE_STOP_HEIGHT, left, s.floor_y);
    plat::line(right, s.floor_y - GROOVE_STOP_HEIGHT, right, s.floor_y);
    const int ruler_y = s.floor_y + RULER_DROP;
    plat::line(s.pixel_x(0), ruler_y, right, ruler_y);
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const int x = s.pixel_x(float(tenth) / 10);
        plat::line(x, ruler_y, x, ruler_y + (tenth % 5 == 0 ? 6 : 3));
    }
}

void draw_ball(const ball_box& b, int colour) {
    plat::set_colour(colour);
    plat::fill_ellipse(b.left, b.top, b.right, b.bottom);
}

namespace {

void shift(ball_box& b, int dx) {
    b.left += dx;
    b.right += dx;
}

} // namespace

ball_boxes place_balls(const groove_scene& s, const impact_model& m, float t) {
    const ball_positions x = positions_at(m, t);
    ball_boxes b{place_ball(s, x.x1, m.r1), place_ball(s, x.x2, m.r2)};
    // Zero when the balls touch in adjacent columns, positive when they share columns, negative
    // when there is a gap: right 200 and left 200 give 1.
    const int overlap = b.ball1.right + 1 - b.ball2.left;
    if (t <= m.impact_time) {
        if (overlap > 0) shift(b.ball1, -overlap);
    } else if (overlap > 0 || m.e == 0) {
        // With e = 0 the shift is made for either sign, so a negative overlap pulls ball 2 back
        // against ball 1.
        shift(b.ball2, overlap);
    }
    return b;
}

void draw_balls(const groove_scene& s, const impact_model& m, float t) {
    const ball_boxes b = place_balls(s, m, t);
    draw_ball(b.ball2, BALL2_COLOUR);
    draw_ball(b.ball1, BALL1_COLOUR);
}

} // namespace lab
