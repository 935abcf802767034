/*
 * Maps depths in metres to pixel rows of the scene's rectangle and draws the glass, the rings and
 * the ball there. Rings and ball go through one vertical scale, FLUID_CYLINDER_DEPTH over y1 - y0,
 * so the ball's top edge lines up with the ring at the same depth. Nothing is kept between calls:
 * the caller passes the number of lit rings and the ball's box.
 */
#include "works/fluid/fluid_picture.h"

#include <algorithm>
#include <string>

#include "kit/marked_text.h"
#include "works/fluid/fluid_model.h"

namespace lab {

// Right of the middle: the note of a sped-up run takes the top left corner of the area.
int fluid_centre_x(const fluid_scene& s) {
    return s.x1 - FLUID_CENTRE_FROM_RIGHT;
}

int fluid_depth_y(const fluid_scene& s, double depth) {
    // The 0.5 rounds to the nearest pixel: with y0 = 0 and y1 = 220, a depth of 0.5 m gives 200.5,
    // so row 200.
    return s.y0 + static_cast<int>(depth / FLUID_CYLINDER_DEPTH * (s.y1 - s.y0) + 0.5);
}

int fluid_ring_y(const fluid_scene& s, int ring) {
    return fluid_depth_y(s, ring * FLUID_RING_SPACING);
}

int fluid_rings_passed(double depth) {
    int passed = 0;
    // The 1e-9 absorbs rounding: 3 * 0.05 is slightly above 0.15 in doubles, so a depth of 0.15
    // would otherwise miss the third ring.
    while (passed < FLUID_RING_COUNT && (passed + 1) * FLUID_RING_SPACING <= depth + 1e-9)
        ++passed;
    return passed;
}

int fluid_ball_px(const fluid_scene& s, double radius) {
    const int scaled = static_cast<int>(radius / FLUID_CYLINDER_DEPTH * (s.y1 - s.y0) + 0.5);
    return std::max(FLUID_SMALLEST_BALL_PX, scaled);
}

void draw_fluid_ring(const fluid_scene& s, int ring, bool lit) {
    const int cx = fluid_centre_x(s);
    const int y = fluid_ring_y(s, ring);
    plat::set_colour(lit ? FLUID_LIT_RING_COLOUR : FLUID_RING_COLOUR);
    plat::line(cx - FLUID_CYLINDER_HALF_WIDTH, y, cx + FLUID_CYLINDER_HALF_WIDTH, y);
}

void draw_fluid_cylinder(const fluid_scene& s, int lit) {
    const int cx = fluid_centre_x(s);
    const int left = cx - FLUID_CYLINDER_HALF_WIDTH;
    const int right = cx + FLUID_CYLINDER_HALF_WIDTH;
    plat::set_colour(s.liquid_colour);
    // The liquid goes first, since the bar would cover the rings; the walls stand one pixel
    // outside it.
    plat::bar(left, s.y0, right, s.y1);
    plat::set_colour(0);
    plat::line(left - 1, s.y0 - 6, left - 1, s.y1 + 1);
    plat::line(right + 1, s.y0 - 6, right + 1, s.y1 + 1);
    plat::line(left - 1, s.y1 + 1, right + 1, s.y1 + 1);
    for (int ring = 1; ring <= FLUID_RING_COUNT; ++ring) {
        draw_fluid_ring(s, ring, ring <= lit);
        // The ring's depth in centimetres, in small digits to the right of the glass.
        const std::string label = std::to_string(ring * 5);
        const int top = fluid_ring_y(s, ring) - 3;
        for (std::size_t i = 0; i < label.size(); ++i)
            kit::draw_small_glyph(label[i], static_cast<std::int16_t>(right + 6 + 6 * int(i)),
                                  static_cast<std::int16_t>(top), 0);
    }
}

fluid_box fluid_ball_box(const fluid_scene& s, double depth, int ball_px) {
    const int cx = fluid_centre_x(s);
    // The centre lies ball_px below the depth's row, which puts the box's top edge on the depth
    // itself.
    const int cy = fluid_depth_y(s, depth) + ball_px;
    return {cx - ball_px, cy - ball_px, cx + ball_px, cy + ball_px};
}

void draw_fluid_ball(const fluid_scene& s, const fluid_box& box) {
    plat::set_colour(s.ball_colour);
    plat::fill_ellipse(box.x1, box.y1, box.x2, box.y2);
}

} // namespace lab
