#include "experiment/motion_model.h"

#include <cmath>

#include "experiment/physical_constants.h"

namespace lab {

motion_model make_motion_model(const lab_setup& setup) {
    motion_model m;
    const double alpha = setup.plane_angle_deg * DEGREE;
    const float s = static_cast<float>(std::sin(alpha));
    const float c = static_cast<float>(std::cos(alpha));
    if (setup.motion == motion::free_fall) {
        m.path_length = FREE_FALL_HEIGHT;
        m.acceleration = g;
    } else {
        m.path_length = static_cast<float>(plane_base_cm / c * 0.01);
        if (setup.motion == motion::rolling && !setup.body_slips) {
            m.acceleration = s * rolling_accel_factor[index_of(setup.body_kind)] * g;
        } else {
            m.acceleration = (s - c * friction_coefficient) * g;
            if (setup.motion == motion::sliding && m.acceleration < 0) m.acceleration = 0;
        }
    }
    m.total_time = m.acceleration > ACCELERATION_FLOOR
                       ? static_cast<float>(std::sqrt(2.0 * m.path_length / m.acceleration))
                       : 1.0f;
    return m;
}

float coordinate_at(const motion_model& m, lab::motion motion, float t) {
    const float travelled = m.acceleration > ACCELERATION_FLOOR ? m.acceleration * t * t / 2 : 0;
    return motion == motion::free_fall ? m.path_length - travelled : travelled;
}

float frame_time(int k, int frames, float total_time) {
    return static_cast<float>(k) / static_cast<float>(frames - 1) * total_time;
}

animation_pace pace_of(float total_time, int frames) {
    animation_pace p;
    const int natural = static_cast<int>(200 * total_time);
    p.frame_pause_ms = natural;
    while (frames * p.frame_pause_ms + FINAL_PAUSE_MS > LONGEST_ANIMATION_MS) {
        ++p.speedup;
        p.frame_pause_ms = natural / p.speedup;
    }
    return p;
}

float measured_coordinate(float c, int r) {
    return c * (1.0f + static_cast<float>(r % 201 - 100) * 0.0002f);
}

} // namespace lab
