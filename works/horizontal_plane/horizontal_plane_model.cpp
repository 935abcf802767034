/*
 * Computes uniformly decelerated motion from V0 and mu. make_slide fixes the stopping time and
 * distance once, and the position, speed and sampling functions read them from the slide. Products
 * are taken in double and narrowed to float at the end.
 */
#include "works/horizontal_plane/horizontal_plane_model.h"

#include <algorithm>

#include "experiment/motion_model.h"
#include "experiment/physical_constants.h"

namespace lab::horizontal_plane {

bool speed_accepted(float v0) {
    return v0 >= MIN_SPEED && v0 <= MAX_SPEED;
}

slide make_slide(float v0, float mu) {
    // mu must not be zero, since both results divide by this. With mu 0.15, V0 3 m/s and g about
    // 9.8, it is 1.47 m/s^2: the stop comes after 2.04 s and 3.06 m.
    const double deceleration = static_cast<double>(mu) * g;
    return {v0, mu, static_cast<float>(v0 / deceleration),
            static_cast<float>(static_cast<double>(v0) * v0 / (2 * deceleration))};
}

float distance_at(const slide& s, float t) {
    // At rest from the stop on, exactly at the stopping distance whatever the rounding of the time.
    if (t >= s.stop_time) return s.stop_distance;
    // A time before the launch counts as 0, giving distance 0.
    const double tc = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(s.stop_time));
    return static_cast<float>(s.v0 * tc - static_cast<double>(s.mu) * g * tc * tc / 2);
}

float speed_at(const slide& s, float t) {
    if (t >= s.stop_time) return 0;
    const double tc = std::clamp(static_cast<double>(t), 0.0, static_cast<double>(s.stop_time));
    // Just before the stop rounding could make the difference slightly negative.
    return static_cast<float>(std::max(0.0, s.v0 - static_cast<double>(s.mu) * g * tc));
}

std::array<float, POINT_COUNT> point_times(const slide& s) {
    std::array<float, POINT_COUNT> t{};
    // The last time equals stop_time exactly, so the eighth distance before noise is
    // stop_distance.
    for (int i = 0; i < POINT_COUNT; ++i)
        t[i] = static_cast<float>(static_cast<double>(s.stop_time) * i / (POINT_COUNT - 1));
    return t;
}

std::array<float, POINT_COUNT> measured_distances(const slide& s,
                                                  std::span<const int, POINT_COUNT> r) {
    const auto t = point_times(s);
    std::array<float, POINT_COUNT> x{};
    for (int i = 0; i < POINT_COUNT; ++i)
        x[i] = measured_coordinate(distance_at(s, t[i]), r[i]);
    return x;
}

float friction_force(float mu, float mass) {
    return static_cast<float>(static_cast<double>(mu) * mass * g);
}

interval_value interval_between(float t_a, float x_a, float t_b, float x_b, float mass) {
    interval_value v;
    v.mid_time = (t_a + t_b) / 2;
    // The two times must differ.
    v.velocity = (x_b - x_a) / (t_b - t_a);
    v.mean_distance = (x_a + x_b) / 2;
    v.kinetic = mass * v.velocity * v.velocity / 2;
    return v;
}

} // namespace lab::horizontal_plane
