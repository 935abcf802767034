#pragma once
// A block launched along a horizontal table that slides to rest under kinetic friction: its
// motion, the eight measured points and the quantities the processing finds from them.
#include <array>
#include <span>

namespace lab::horizontal_plane {

inline constexpr int POINT_COUNT = 8;
// Kinetic friction coefficients of the pairs of surfaces, in the order of the surfaces menu.
inline constexpr std::array<float, 3> SURFACE_MU = {0.30f, 0.20f, 0.15f};
inline constexpr std::array<float, 3> BLOCK_MASSES = {0.1f, 0.2f, 0.5f}; // kg
inline constexpr float MIN_SPEED = 0.5f;                                 // m/s
inline constexpr float MAX_SPEED = 3.0f;                                 // m/s
// The table stands for this many stopping distances, so the stop lies at 10/11 of the ruler.
inline constexpr float TABLE_SCALE = 1.1f;

// Both limits inclusive; not a number is refused.
bool speed_accepted(float v0);

struct slide {
    float v0 = 0;            // m/s
    float mu = 0;            // kinetic friction coefficient
    float stop_time = 0;     // s, V0 / (mu g)
    float stop_distance = 0; // m, V0^2 / (2 mu g)
};

slide make_slide(float v0, float mu);
// The distance slid at time t; the block rests at the stop after stop_time.
float distance_at(const slide& s, float t);
float speed_at(const slide& s, float t);
// t_i = i * stop_time / 7: from the launch to the stop.
std::array<float, POINT_COUNT> point_times(const slide& s);
// The distances at the point times with the lab's noise; r holds one generator value a point.
std::array<float, POINT_COUNT> measured_distances(const slide& s,
                                                  std::span<const int, POINT_COUNT> r);
// The magnitude of the friction force, mu m g, in N.
float friction_force(float mu, float mass);

// What an interval between two measured points gives the lower graphs: the mean velocity, which
// for this motion is the speed at the interval's mid-time, and the kinetic energy with it at the
// interval's mean distance.
struct interval_value {
    float mid_time = 0;      // s
    float velocity = 0;      // m/s
    float mean_distance = 0; // m
    float kinetic = 0;       // J
};
interval_value interval_between(float t_a, float x_a, float t_b, float x_b, float mass);

} // namespace lab::horizontal_plane
