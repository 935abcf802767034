#include "works/horizontal_plane/horizontal_plane_apparatus.h"

#include "works/horizontal_plane/horizontal_plane_model.h"
#include "works/horizontal_plane/horizontal_plane_picture.h"

namespace lab::horizontal_plane {

namespace {

slide slide_of(const lab_setup& setup) {
    return make_slide(setup.start_speed, setup.friction_mu);
}

// The distance slid runs from 0 up to the stopping distance over the stop time.
motion_model model(const lab_setup& setup) {
    const slide s = slide_of(setup);
    motion_model m;
    m.path_length = s.stop_distance;
    m.acceleration = s.mu * 9.8f;
    m.total_time = s.stop_time;
    return m;
}

float distance(const lab_setup& setup, const motion_model&, float t) {
    return distance_at(slide_of(setup), t);
}

// The animation area around the run's inner rectangle.
table_picture picture_of(const scene& s) {
    return lay_out_table(s.x0 - 20, s.y0 - 14, s.x1 + 20, s.y1 + 14, s.path_length);
}

// The picture lays itself out from the area and the stopping distance; the world window is not
// used.
void lay_out(scene&, const lab_setup&, const motion_model&) {}

void draw_apparatus(const scene& s) {
    draw_table(picture_of(s));
}

// The spring and the block are drawn again in their band each frame, so the band is the body's
// box; the block's left face is the first corner.
body_image place(const scene& s, float distance) {
    const table_picture p = picture_of(s);
    body_image b;
    b.box = {p.spring_left, p.table_top - BLOCK_HEIGHT, p.x1, p.table_top - 1};
    b.corners[0] = {block_left(p, distance), 0};
    return b;
}

void draw(const scene& s, const body_image& body) {
    const table_picture p = picture_of(s);
    // A distance whose block stands where place() put it, half a pixel in so that the picture's
    // truncation finds the same column.
    const float share = (static_cast<float>(body.corners[0].x - p.start_x) + 0.5f) /
                        static_cast<float>(p.end_x - p.start_x);
    draw_slider(p, share * p.ruler_m, true);
}

constexpr apparatus TABLE = {model, distance, lay_out, draw_apparatus, place, draw};

} // namespace

const lab::apparatus& plane_apparatus() {
    return TABLE;
}

} // namespace lab::horizontal_plane
