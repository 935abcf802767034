#pragma once
// The fixed constants of the laboratory: gravity, the bodies and the inclined plane.
#include <array>

namespace lab {

inline constexpr float g = 9.8f;
inline constexpr double DEGREE = 0.017453292519943295;

// Indexed by index_of(body) (0 free-fall body or block, 1 ball, 2 solid cylinder, 3 hollow
// cylinder; the fifth entry is used by no body).
inline constexpr float friction_coefficient = 0.2f;
inline constexpr std::array<float, 5> inertia_factor = {1.0f, 1.4f, 1.5f, 2.0f, 1.0f};
// 0.66 for the solid cylinder, not 2/3.
inline constexpr std::array<float, 5> rolling_accel_factor = {1.0f, 0.7143f, 0.66f, 0.5f, 1.0f};
// Indexed by index_of(body) - 1.
inline constexpr std::array<float, 3> no_slip_factor = {3.5f, 3.0f, 2.0f};
inline constexpr float plane_angle_limit_deg = 50.0f;
inline constexpr float plane_base_cm = 70.0f;

} // namespace lab
