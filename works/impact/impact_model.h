#pragma once
// The collision of two balls in a groove: ball 1 runs into ball 2 at rest, both move on after the
// impact with the velocities that momentum and the coefficient of restitution give.
#include <array>
#include <optional>
#include <string_view>

#include "platform/raster/cp866.h"

namespace lab {

inline constexpr float IMPACT_M1 = 0.1f;      // kg, ball 1
inline constexpr float IMPACT_V1 = 0.5f;      // m/s, ball 1 before the impact
inline constexpr float IMPACT_GAP = 0.3f;     // m, run of ball 1 to the contact
inline constexpr float IMPACT_R1 = 0.05f;     // m, radius of ball 1
inline constexpr float IMPACT_M2_MIN = 0.02f; // kg
inline constexpr float IMPACT_M2_MAX = 0.5f;  // kg
inline constexpr int IMPACT_POINTS = 8;       // half before the impact, half after it
inline constexpr float GROOVE_START = -0.1f;  // m, the drawn groove in the measured coordinate
inline constexpr float GROOVE_END = 1.0f;

struct impact_material {
    std::string_view name; // code page 866, as the material menu shows it
    float restitution;
};

inline constexpr std::array<impact_material, 3> impact_materials = {{
    {" стальные"_cp, 0.95f},
    {" деревянные"_cp, 0.6f},
    {" пластилиновые"_cp, 0.0f}, // they stick together
}};

struct impact_model {
    float m1 = IMPACT_M1, m2 = IMPACT_M1; // kg
    float v1 = IMPACT_V1;                 // m/s
    float e = 0;                          // coefficient of restitution
    float r1 = IMPACT_R1, r2 = IMPACT_R1; // m
    float rest2 = 0;                      // m, where ball 2 rests: the gap and both radii
    float impact_time = 0;                // s
    float u1 = 0, u2 = 0;                 // m/s, after the impact
    float total_time = 0;                 // s, the run
};

// Coordinates are the distances of the balls' centres from the place where ball 1 starts.
struct ball_positions {
    float x1 = 0, x2 = 0;
};

struct impact_point {
    float t = 0;
    ball_positions x;
};

// The radius of a ball of mass m of the same material (and density) as ball 1.
float ball_radius(float m);
bool ball2_mass_in_range(float m2);
impact_model make_impact_model(float m2, float e);
ball_positions positions_at(const impact_model& m, float t);
// Instant i (0 .. IMPACT_POINTS - 1): the impact lies midway between the middle two.
float measured_time(const impact_model& m, int i);
// Both balls measured at instant i, each coordinate with the lab's noise of its own random value
// (a relative error of (r mod 201 - 100) * 0.0002); the time is exact.
impact_point measured_point(const impact_model& m, int i, int r_ball1, int r_ball2);

// What a row of typed velocities says, with the masses of its experiment; nothing when v1 is 0.
struct impact_derived {
    float momentum_before = 0; // kg m/s
    float momentum_after = 0;
    float energy_ratio = 0; // kinetic energy after over before
    float restitution = 0;  // (u2 - u1) / v1
};
std::optional<impact_derived> derive_impact(float m1, float m2, float v1, float u1, float u2);
// The theory of the plots, against k = m2 / m1.
float theory_u1_ratio(float k, float e);
float theory_u2_ratio(float k, float e);
float theory_energy_ratio(float k, float e);

} // namespace lab
