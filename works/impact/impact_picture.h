#pragma once
// The picture of the collision: the groove with its ruler, and the two balls on it, placed from
// the measured coordinates of the model.
#include "works/impact/impact_model.h"

namespace lab {

inline constexpr int BALL1_COLOUR = 12;
inline constexpr int BALL2_COLOUR = 9;
inline constexpr int GROOVE_COLOUR = 0;
inline constexpr int GROOVE_STOP_HEIGHT = 8;
inline constexpr int RULER_DROP = 4; // pixels from the groove's floor down to the ruler

// The inner drawing rectangle of the animation area and where the groove's floor lies in it.
struct groove_scene {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int floor_y = 0;
    // The pixel column of the coordinate x (m), the groove's ends mapped onto x0 and x1.
    int pixel_x(float x) const;
};

struct ball_box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// From the animation area (its outer rectangle, as the workbench lays it out).
groove_scene make_groove_scene(int anim_left, int anim_top, int anim_right, int anim_bottom);
// A ball of the given radius (m) with its centre at coordinate x, resting on the floor.
ball_box place_ball(const groove_scene& s, float x, float radius);
void draw_groove(const groove_scene& s);
void draw_ball(const ball_box& b, int colour);
struct ball_boxes {
    ball_box ball1, ball2;
};
// Both balls where the model has them at time t. Rounded to pixels they could overlap by a pixel
// near the impact: the ball that moves then gives way (ball 1 before the impact, ball 2 after
// it), and plasticine balls, stuck together, are drawn touching.
ball_boxes place_balls(const groove_scene& s, const impact_model& m, float t);
void draw_balls(const groove_scene& s, const impact_model& m, float t);

} // namespace lab
