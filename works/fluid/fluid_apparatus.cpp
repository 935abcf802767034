/*
 * Hands the run the functions that play a ball sinking in a liquid. The motion is rebuilt from the
 * set-up whenever a depth or a run time is needed, so no state is kept between calls. Layout comes
 * first: it puts the colours and the ball's pixel radius into the scene, where placing and drawing
 * read them.
 */
#include "works/fluid/fluid_apparatus.h"

#include "works/fluid/fluid_model.h"
#include "works/fluid/fluid_picture.h"

namespace lab {

namespace {

fluid_scene fluid_scene_of(const scene& s) {
    return {s.x0, s.y0, s.x1, s.y1, s.fill_colour, s.body_colour};
}

motion_model fluid_model(const lab_setup& setup) {
    return {static_cast<float>(FLUID_MEASURED_DEPTH), 0,
            static_cast<float>(fluid_motion_of(setup).run_time)};
}

// The model argument goes unused, because the depth depends on the terminal velocity and time
// constant, which only the full fluid motion holds.
float fluid_depth(const lab_setup& setup, const motion_model&, float t) {
    return static_cast<float>(depth_at(fluid_motion_of(setup), t));
}

void lay_out_fluid(scene& s, const lab_setup& setup, const motion_model&) {
    s.fill_colour = FLUID_LIQUID_COLOURS[setup.liquid_index];
    s.body_colour = FLUID_BALL_COLOURS[setup.ball_index];
    s.rx = s.ry = fluid_ball_px(fluid_scene_of(s), setup.ball_radius);
}

void draw_fluid_apparatus(const scene& s) {
    draw_fluid_cylinder(fluid_scene_of(s), 0);
}

body_image place_fluid_ball(const scene& s, float depth) {
    const fluid_box b = fluid_ball_box(fluid_scene_of(s), depth, s.rx);
    return {{b.x1, b.y1, b.x2, b.y2}, {}};
}

// The rings at or above the ball's top are passed; they are drawn again over a background that
// the run restored from before they were lit.
void draw_fluid_body(const scene& s, const body_image& body) {
    const fluid_scene fs = fluid_scene_of(s);
    // Rings are tried from 1 upwards, and the loop ends at the first one below the ball's top.
    for (int ring = 1; ring <= FLUID_RING_COUNT && fluid_ring_y(fs, ring) <= body.box.top; ++ring)
        draw_fluid_ring(fs, ring, true);
    draw_fluid_ball(fs, {body.box.left, body.box.top, body.box.right, body.box.bottom});
}

} // namespace

const apparatus& fluid_apparatus() {
    static constexpr apparatus a{fluid_model,          fluid_depth,      lay_out_fluid,
                                 draw_fluid_apparatus, place_fluid_ball, draw_fluid_body};
    return a;
}

fluid_motion fluid_motion_of(const lab_setup& setup) {
    // Both indices must lie within their tables, as they are used here without being reduced.
    return make_fluid_motion(FLUID_LIQUIDS[std::size_t(setup.liquid_index)],
                             FLUID_BALLS[std::size_t(setup.ball_index)], setup.ball_radius);
}

} // namespace lab
