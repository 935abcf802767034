#pragma once
// A ball let go at rest at the surface of a viscous liquid: Stokes' law while the ball's Reynolds
// number stays at or below 1, the sphere's drag correlation above it, the added mass neglected.
#include <array>

namespace lab {

struct fluid_liquid {
    double viscosity = 0; // Pa*s
    double density = 0;   // kg/m^3
};

struct fluid_ball {
    double density = 0; // kg/m^3
};

// In the order of the choice menus: glycerine, castor oil, motor oil; steel, lead, glass.
inline constexpr std::array<fluid_liquid, 3> FLUID_LIQUIDS = {
    {{1.48, 1260}, {0.99, 960}, {0.25, 880}}};
inline constexpr std::array<fluid_ball, 3> FLUID_BALLS = {{{7800}, {11340}, {2500}}};

inline constexpr double FLUID_G = 9.8;               // m/s^2
inline constexpr double FLUID_MEASURED_DEPTH = 0.5;  // m, the tenth ring
inline constexpr double FLUID_RING_SPACING = 0.05;   // m
inline constexpr double FLUID_CYLINDER_DEPTH = 0.55; // m, as drawn
inline constexpr double FLUID_RADIUS_MIN_MM = 0.5;
inline constexpr double FLUID_RADIUS_MAX_MM = 3.0;

struct fluid_motion {
    double radius = 0;          // m
    double mass = 0;            // kg
    double net_weight = 0;      // N, the weight less the buoyancy
    double stokes_velocity = 0; // m/s, 2 r^2 (rho_b - rho_f) g / (9 eta)
    double stokes_time = 0;     // s, 2 rho_b r^2 / (9 eta)
    double terminal_velocity = 0;
    double time_constant = 0; // s, mass * terminal_velocity / net_weight
    double reynolds = 0;      // of the terminal velocity
    double run_time = 0;      // s, when the ball reaches FLUID_MEASURED_DEPTH
};

double reynolds_number(const fluid_liquid& liquid, double radius, double speed);
// How much the drag exceeds Stokes' 6 pi eta r v at a Reynolds number: 1 up to Re = 1, then
// (1 + 0.15 Re^0.687) / 1.15, which meets it there.
double drag_factor(double reynolds);
double drag_force(const fluid_liquid& liquid, double radius, double speed);

fluid_motion make_fluid_motion(const fluid_liquid& liquid, const fluid_ball& ball, double radius);
double velocity_at(const fluid_motion& m, double t);
double depth_at(const fluid_motion& m, double t);
// Instant i of the 8 measured points, from the release to the measured depth.
double fluid_point_time(const fluid_motion& m, int i);
// The work of the drag over a path: the net weight's work to the mean depth of an interval less
// the kinetic energy at the interval's velocity.
double drag_work(const fluid_motion& m, double depth, double speed);
// The viscosity that Stokes' law gives for a terminal velocity.
double stokes_viscosity(const fluid_liquid& liquid, const fluid_ball& ball, double radius,
                        double terminal_velocity);

} // namespace lab
