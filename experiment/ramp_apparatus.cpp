/*
 * Supplies the free fall, the rolling body and the sliding block as tables of functions that a run
 * calls without knowing which one it has. The lay-out function comes first: it sets the scene's
 * world window and the body's size in pixels, which the drawing and placing functions then read.
 * The scene's pixel area must be set before that, and for the plane its angle and path length too.
 * Placing turns a coordinate into a body image, and the body's drawing function needs only that
 * image.
 */
#include <algorithm>
#include <cmath>

#include "experiment/apparatus.h"
#include "experiment/physical_constants.h"

namespace lab {

namespace {

constexpr int BODY_COLOUR = 12;

// The height above the floor, from the path's length down to 0.
float height(const lab_setup&, const motion_model& m, float t) {
    return coordinate_at(m, motion::free_fall, t);
}

// The distance travelled down the slope, from 0 up to the path's length.
float distance(const lab_setup&, const motion_model& m, float t) {
    // Serves the rolling body as well, since coordinate_at tells only the free fall apart from the
    // other motions.
    return coordinate_at(m, motion::sliding, t);
}

body_image ellipse_at(const scene& s, std::int16_t px, std::int16_t py) {
    body_image b;
    b.box = {px - s.rx, py - s.ry, px + s.rx, py + s.ry};
    return b;
}

void draw_ellipse_body(const scene&, const body_image& b) {
    plat::set_colour(BODY_COLOUR);
    plat::fill_ellipse(b.box.left, b.box.top, b.box.right, b.box.bottom);
}

void lay_out_fall(scene& s, const lab_setup&, const motion_model& m) {
    s.x_min = -0.3f;
    s.x_max = 0.3f;
    s.y_min = 0;
    s.y_max = m.path_length;
    // The window is 0.6 m wide, and 1.6666666 is 1 / 0.6, so this is a radius of 0.02 m in pixels.
    // An area 240 pixels wide gives rx = 8 and ry = 5, as 5.6 is cut down.
    s.rx = static_cast<int>((s.x1 - s.x0) * 0.02f * 1.6666666f + 0.5f);
    s.ry = static_cast<int>(s.rx * 0.7f);
}

void draw_fall(const scene& s) {
    plat::set_colour(0);
    plat::line(s.x0, s.y0, s.x1, s.y0);
    // The centre of the body is what gets mapped, so the floor is drawn below y1 by its
    // half-height, for the body to rest on it at height 0.
    plat::line(s.x1, s.y1 + s.ry + 1, s.x0, s.y1 + s.ry + 1);
}

// c is the height above the floor.
body_image place_falling(const scene& s, float c) {
    std::int16_t px = 0, py = 0;
    s.map(0, c, px, py);
    return ellipse_at(s, px, py);
}

// The plane's world window is square, large enough for the steepest plane.
void lay_out_plane_window(scene& s, const motion_model& m, float& kx, float& ky) {
    // At 30 degrees the base decides, 0.77 m against about 0.68 m of height; at 50 degrees the
    // height does, with about 0.92 m.
    const float extent = std::max(plane_base_cm * 0.011f,
                                  static_cast<float>(std::sin(plane_angle_limit_deg * DEGREE)) *
                                      m.path_length * 1.1f);
    s.x_min = s.y_min = 0;
    s.x_max = s.y_max = extent;
    kx = (s.x1 - s.x0) / extent;
    ky = (s.y1 - s.y0) / extent;
}

void lay_out_rolling(scene& s, const lab_setup&, const motion_model& m) {
    float kx = 0, ky = 0;
    lay_out_plane_window(s, m, kx, ky);
    // Each axis has its own scale, so the ball is an ellipse in pixels wherever kx and ky differ.
    s.rx = static_cast<int>(kx * BALL_RADIUS + 0.5f);
    s.ry = static_cast<int>(ky * BALL_RADIUS + 0.5f);
}

void lay_out_sliding(scene& s, const lab_setup&, const motion_model& m) {
    float kx = 0, ky = 0;
    lay_out_plane_window(s, m, kx, ky);
    const float sa = static_cast<float>(std::sin(s.alpha));
    const float ca = static_cast<float>(std::cos(s.alpha));
    // nx and ny step off the slope at a right angle, ax and ay up along it. The block is thus
    // twice as long as it is thick: 0.08 m by 0.04 m.
    s.nx = static_cast<int>(sa * kx * BLOCK_HALF_SIZE + 0.5f);
    s.ny = static_cast<int>(ca * ky * BLOCK_HALF_SIZE + 0.5f);
    s.ax = static_cast<int>(ca * kx * BLOCK_HALF_SIZE * 2 + 0.5f);
    s.ay = static_cast<int>(sa * ky * BLOCK_HALF_SIZE * 2 + 0.5f);
}

void draw_plane(const scene& s) {
    plat::set_colour(0);
    // Base and height are both drawn a tenth longer than the real plane, which keeps the angle and
    // leaves some slope above the starting point.
    const float base = plane_base_cm * 0.011f;
    const float height = s.path_length * 1.1f * static_cast<float>(std::sin(s.alpha));
    std::int16_t px = 0, foot_y = 0, top_y = 0;
    s.map(base, 0, px, foot_y);
    s.map(base, height, px, top_y);
    plat::line(s.x0, s.y1, px, s.y1);
    plat::line(px, s.y1, px, top_y);
    plat::line(px, top_y, s.x0, s.y1);
}

// c is the distance travelled down the slope; the body's centre stands a radius above it.
body_image place_rolling(const scene& s, float c) {
    const float sa = static_cast<float>(std::sin(s.alpha));
    const float ca = static_cast<float>(std::cos(s.alpha));
    // Counted from the foot, where the world origin is: the body starts at path_length and reaches
    // 0 at the end.
    const float along = s.path_length - c;
    std::int16_t px = 0, py = 0;
    s.map(along * ca - BALL_RADIUS * sa, along * sa + BALL_RADIUS * ca, px, py);
    return ellipse_at(s, px, py);
}

// The block stands on the slope with its lower front corner at the distance travelled.
body_image place_sliding(const scene& s, float c) {
    const float sa = static_cast<float>(std::sin(s.alpha));
    const float ca = static_cast<float>(std::cos(s.alpha));
    const float along = s.path_length - c;
    std::int16_t px = 0, py = 0;
    s.map(along * ca, along * sa, px, py);
    body_image b;
    // The corners go round the block in order, so that the polygon's sides do not cross.
    b.corners = {plat::point{px, py}, plat::point{px - s.nx, py - s.ny},
                 plat::point{px + s.ax - s.nx, py - s.ay - s.ny},
                 plat::point{px + s.ax, py - s.ay}};
    // These limits enclose the block for angles from 0 to 90 degrees, where none of the four
    // offsets is negative.
    b.box = {px - s.nx, py - s.ay - s.ny, px + s.ax, py};
    return b;
}

void draw_block(const scene&, const body_image& b) {
    plat::set_colour(BODY_COLOUR);
    plat::fill_polygon(b.corners);
}

} // namespace

const apparatus& free_fall_apparatus() {
    // The functions are matched to the fields of apparatus by position, so their order must follow
    // its declaration. Being static, the table outlives the call and the reference stays valid.
    static constexpr apparatus a{free_fall_model, height,        lay_out_fall,
                                 draw_fall,       place_falling, draw_ellipse_body};
    return a;
}

const apparatus& rolling_apparatus() {
    static constexpr apparatus a{rolling_model, distance,      lay_out_rolling,
                                 draw_plane,    place_rolling, draw_ellipse_body};
    return a;
}

const apparatus& sliding_apparatus() {
    static constexpr apparatus a{sliding_model, distance,      lay_out_sliding,
                                 draw_plane,    place_sliding, draw_block};
    return a;
}

} // namespace lab
