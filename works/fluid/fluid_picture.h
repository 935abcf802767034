#pragma once
// The apparatus of the viscous-liquid work: a glass cylinder of liquid with a ring every 5 cm
// down to 0.5 m, and the ball, drawn from the model's depth into the animation area's inner
// rectangle (the surface at its top, 0.55 m at its bottom).
#include <array>

#include "platform/raster/screen.h"

namespace lab {

struct fluid_scene {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the inner rectangle of the animation area
    int liquid_colour = 11;
    int ball_colour = 8;
};

inline constexpr int FLUID_CYLINDER_HALF_WIDTH = 30; // pixels inside the glass
inline constexpr int FLUID_CENTRE_FROM_RIGHT = 60;   // pixels left of the inner rectangle's right
inline constexpr int FLUID_RING_COUNT = 10;
// In the order of the model's tables: glycerine, castor oil, motor oil; steel, lead, glass.
inline constexpr std::array<int, 3> FLUID_LIQUID_COLOURS = {11, 14, 6};
inline constexpr std::array<int, 3> FLUID_BALL_COLOURS = {8, 0, 9};
inline constexpr int FLUID_RING_COLOUR = 1;
inline constexpr int FLUID_LIT_RING_COLOUR = 12;
// A real ball of a few millimetres would be a pixel: it is drawn at least this large.
inline constexpr int FLUID_SMALLEST_BALL_PX = 3;

int fluid_centre_x(const fluid_scene& s);
int fluid_depth_y(const fluid_scene& s, double depth);
int fluid_ring_y(const fluid_scene& s, int ring); // ring 1..10, at ring * 5 cm
// How many rings the ball's centre has passed at a depth.
int fluid_rings_passed(double depth);
int fluid_ball_px(const fluid_scene& s, double radius);

// The glass, the liquid and the rings, the first `lit` of them lit, on the drawing page.
void draw_fluid_cylinder(const fluid_scene& s, int lit);
void draw_fluid_ring(const fluid_scene& s, int ring, bool lit);

struct fluid_box {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The ball's box at a depth of its top below the surface: it starts just under the surface.
fluid_box fluid_ball_box(const fluid_scene& s, double depth, int ball_px);
void draw_fluid_ball(const fluid_scene& s, const fluid_box& box);

} // namespace lab
