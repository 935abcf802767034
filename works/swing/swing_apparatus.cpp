#include "works/swing/swing_apparatus.h"

#include <cmath>

#include "works/swing/pendulum_picture.h"
#include "works/swing/swing_model.h"

namespace swing {

namespace {

double amplitude_of(const lab::lab_setup& setup) {
    return setup.amplitude_deg * DEGREE;
}

// The arc runs from L·θ0 down to −L·θ0 over the run.
lab::motion_model model(const lab::lab_setup& setup) {
    const double amplitude = amplitude_of(setup);
    lab::motion_model m;
    m.path_length = float(setup.length * amplitude);
    m.coordinate_min = -m.path_length;
    m.total_time = float(exact_period(setup.length, amplitude) / 2.0);
    return m;
}

float arc_at(const lab::lab_setup& setup, const lab::motion_model&, float t) {
    return float(setup.length * angle_at(setup.length, amplitude_of(setup), t));
}

// The animation area around the run's inner rectangle.
pendulum_geometry geometry_of(const lab::scene& s) {
    return lay_out_pendulum(s.x0 - 20, s.y0 - 14, s.x1 + 20, s.y1 + 14);
}

// The scene keeps the amplitude in place of the plane's angle; the world window is not used.
void lay_out(lab::scene& s, const lab::lab_setup& setup, const lab::motion_model&) {
    s.alpha = amplitude_of(setup);
    s.rx = BALL_RX;
    s.ry = BALL_RY;
}

void draw_apparatus(const lab::scene& s) {
    draw_still_parts(geometry_of(s));
}

// The thread sweeps the area, so the body's box is the whole inner rectangle: the run puts the
// still picture back under it each frame. The ball's centre is the first corner.
lab::body_image place(const lab::scene& s, float arc) {
    const pendulum_geometry g = geometry_of(s);
    const double length = s.alpha > 0 ? s.path_length / s.alpha : 1.0;
    lab::body_image b;
    b.box = {g.x0, g.y0, g.x1, g.y1};
    b.corners[0] = ball_centre(g, arc / length);
    return b;
}

void draw(const lab::scene& s, const lab::body_image& body) {
    const pendulum_geometry g = geometry_of(s);
    const double across = double(body.corners[0].x - g.pivot_x) / g.lx;
    const double down = double(body.corners[0].y - g.pivot_y) / g.ly;
    draw_swinging(g, s.alpha, std::atan2(across, down));
}

constexpr lab::apparatus pendulum = {model, arc_at, lay_out, draw_apparatus, place, draw};

} // namespace

const lab::apparatus& swing_apparatus() {
    return pendulum;
}

} // namespace swing
