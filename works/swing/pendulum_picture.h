#pragma once
// The pendulum's apparatus as a function of its state: the stand, the protractor behind the
// thread, the arc the ball has traced, the thread and the ball. The thread sweeps the whole area,
// so each frame draws the area whole on the page being drawn.
#include <span>

#include "platform/raster/screen.h"

namespace swing {

inline constexpr int PICTURE_PAPER = 15;
inline constexpr int BALL_COLOUR = 12;
inline constexpr int TRACE_COLOUR = 9;
inline constexpr int PROTRACTOR_COLOUR = 1;
inline constexpr int STAND_COLOUR = 6;
inline constexpr int BALL_RX = 6;
inline constexpr int BALL_RY = 4;
inline constexpr double WIDEST_AMPLITUDE_DEG = 60.0;

// The screen's pixels are taller than wide: a vertical length takes 0.7 of the pixels of the
// same horizontal one.
struct pendulum_geometry {
    int left = 0, top = 0, right = 0, bottom = 0; // the animation area, edges included
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;           // its inner drawing rectangle
    int pivot_x = 0, pivot_y = 0;
    int lx = 0, ly = 0; // the thread's length in pixels across and down: one for every length
};

pendulum_geometry lay_out_pendulum(int left, int top, int right, int bottom);
plat::point ball_centre(const pendulum_geometry& g, double angle_rad);
// The whole area on the page being drawn; `traced` are the ball's centres so far, joined.
void draw_pendulum(const pendulum_geometry& g, double angle_rad,
                   std::span<const plat::point> traced);
// The still parts: the stand and the protractor.
void draw_still_parts(const pendulum_geometry& g);
// What moves, let go from the amplitude: the arc traced from there to the angle, the thread and
// the ball.
void draw_swinging(const pendulum_geometry& g, double amplitude_rad, double angle_rad);

} // namespace swing
