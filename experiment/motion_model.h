#pragma once
// Uniformly accelerated motion of the body of the current lab set-up, and the noisy measurement
// of its coordinate.
#include "experiment/lab_setup.h"

namespace lab {

inline constexpr int FRAMES_PER_POINT = 5;
inline constexpr float FREE_FALL_HEIGHT = 0.8f; // m
inline constexpr float BALL_RADIUS = 0.02f;     // m, also the cylinders'
inline constexpr float BLOCK_HALF_SIZE = 0.04f; // m
inline constexpr float ACCELERATION_FLOOR = 1e-10f;
// The longest an experiment's animation, its final pause included, may last on the real clock.
inline constexpr int LONGEST_ANIMATION_MS = 15000;
inline constexpr int FINAL_PAUSE_MS = 300;

struct motion_model {
    float path_length = 0;  // m
    float acceleration = 0; // m/s^2
    float total_time = 0;   // s; 1.0 for a body that cannot move
    // The lowest the measured coordinate goes: below 0 for a swing to either side of its rest.
    float coordinate_min = 0; // m
};

// The free fall from FREE_FALL_HEIGHT; the rolling body (by body_kind, and whether it slips) and
// the sliding block on the plane at plane_angle_deg.
motion_model free_fall_model(const lab_setup& setup);
motion_model rolling_model(const lab_setup& setup);
motion_model sliding_model(const lab_setup& setup);
// The model of the set-up's motion.
motion_model make_motion_model(const lab_setup& setup);
// The coordinate at time t: the height above the floor for the free fall (path_length down to
// 0), the distance travelled down the slope otherwise (0 up to path_length).
float coordinate_at(const motion_model& m, lab::motion motion, float t);
// Time of frame k of a run of `frames` frames.
float frame_time(int k, int frames, float total_time);
// How the animation of a run of `frames` frames plays: each frame waits 200 ms for every second
// of the motion, divided by the speed-up, the smallest whole factor that keeps the animation
// within LONGEST_ANIMATION_MS; the measured times stay the true ones.
struct animation_pace {
    int speedup = 1;
    int frame_pause_ms = 0;
};
animation_pace pace_of(float total_time, int frames);
// A coordinate with a relative error of (r mod 201 - 100) * 0.0002, at most 2 %; r is a value of
// the pseudo-random generator.
float measured_coordinate(float c, int r);

} // namespace lab
