/*
 * Computes the motion that the animation and the measurements follow. A model function picks path
 * and acceleration from the set-up, timed adds the duration, and coordinate_at then evaluates the
 * position at a given moment.
 */
#include "experiment/motion_model.h"

#include <cmath>

#include "experiment/physical_constants.h"

namespace lab {

namespace {

// The time to travel the path from rest; 1 s for a body that cannot move.
motion_model timed(motion_model m) {
    // From s = a * t^2 / 2: a fall of 0.8 m at 9.8 m/s^2 takes about 0.40 s. The floor also keeps
    // zero and negative accelerations out of the root.
    m.total_time = m.acceleration > ACCELERATION_FLOOR
                       ? static_cast<float>(std::sqrt(2.0 * m.path_length / m.acceleration))
                       : 1.0f;
    return m;
}

// The slope of the plane at the set-up's angle, its base fixed.
struct slope {
    float s, c; // sine and cosine of the angle
    float path_length;
};

slope slope_of(const lab_setup& setup) {
    const double alpha = setup.plane_angle_deg * DEGREE;
    const float s = static_cast<float>(std::sin(alpha));
    const float c = static_cast<float>(std::cos(alpha));
    // The slope is the hypotenuse over the fixed base, so it grows with the angle: 70 cm at 30
    // degrees gives about 0.81 m.
    return {s, c, static_cast<float>(plane_base_cm / c * 0.01)};
}

} // namespace

motion_model free_fall_model(const lab_setup&) {
    return timed({.path_length = FREE_FALL_HEIGHT, .acceleration = g});
}

motion_model rolling_model(const lab_setup& setup) {
    const slope p = slope_of(setup);
    // A negative result needs no clamp here, because timed and coordinate_at treat it as rest.
    const float a = setup.body_slips ? (p.s - p.c * friction_coefficient) * g
                                     : p.s * rolling_accel_factor[index_of(setup.body_kind)] * g;
    return timed({.path_length = p.path_length, .acceleration = a});
}

motion_model sliding_model(const lab_setup& setup) {
    const slope p = slope_of(setup);
    float a = (p.s - p.c * friction_coefficient) * g;
    // Friction holds the block while the tangent of the angle is below 0.2, about 11 degrees.
    if (a < 0) a = 0;
    return timed({.path_length = p.path_length, .acceleration = a});
}

motion_model make_motion_model(const lab_setup& setup) {
    switch (setup.motion_kind) {
    case motion::rolling:
        return rolling_model(setup);
    case motion::sliding:
        return sliding_model(setup);
    case motion::free_fall:
        break;
    }
    return free_fall_model(setup);
}

float coordinate_at(const motion_model& m, lab::motion motion, float t) {
    const float travelled = m.acceleration > ACCELERATION_FLOOR ? m.acceleration * t * t / 2 : 0;
    return motion == motion::free_fall ? m.path_length - travelled : travelled;
}

float frame_time(int k, int frames, float total_time) {
    // The first frame is at 0 and the last at total_time; frames must be at least 2 to avoid
    // dividing by zero.
    return static_cast<float>(k) / static_cast<float>(frames - 1) * total_time;
}

animation_pace pace_of(float total_time, int frames) {
    animation_pace p;
    const int natural = static_cast<int>(200 * total_time);
    p.frame_pause_ms = natural;
    // For 5 s and 50 frames the pause starts at 1000 ms and the factor rises to 4, giving 250 ms
    // and 12800 ms in all.
    while (frames * p.frame_pause_ms + FINAL_PAUSE_MS > LONGEST_ANIMATION_MS) {
        ++p.speedup;
        p.frame_pause_ms = natural / p.speedup;
    }
    return p;
}

float measured_coordinate(float c, int r) {
    // A non-negative r gives factors from 0.98 (r = 0) through 1 (r = 100) to 1.02 (r = 200).
    return c * (1.0f + static_cast<float>(r % 201 - 100) * 0.0002f);
}

} // namespace lab
