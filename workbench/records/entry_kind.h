#pragma once
// What the value entry asks for and where the number typed goes (workbench/steps/value_entry.h).
#include <cstdint>

namespace processing {

enum class entry_kind : std::int16_t {
    start_speed_and_g = 0,    // V0 and g, into the current experiment's row
    acceleration = 1,         // a, into the row
    friction_coefficient = 2, // mu, into the row
    plane_length = 3,         // asked, kept nowhere
    plane_angle = 4,          // the angle before an experiment (angle_entered)
    rolling_theory = 5,       // the theoretical acceleration of a rolling body (accel_theory)
    sliding_theory = 6,       // that of the block without friction (accel_theory)
    friction_force = 7,       // F, into the row
    terminal_velocity_and_viscosity = 8, // v_t and eta, into the row
    drag_force = 9,                      // F of a liquid's drag, into the row
    ball_radius = 10,                    // mm, before an experiment (angle_entered)
    stiffness = 11,                      // k of a spring, into the row
    period_and_g = 12,                   // T and g, into the row
    total_energy = 13,                   // W, into the row
    // The collision's: the velocities of ball 1 before and after the impact and of ball 2 after
    // it, into the row of the entry's table; the mass of ball 2 before an experiment, kg
    // (angle_entered).
    ball1_before = 14,
    ball1_after = 15,
    ball2_after = 16,
    ball2_mass = 17,
    start_speed_and_mu = 18, // V0 and mu, into the row
    start_speed = 19,        // the block's initial speed before an experiment (series_value)
};

} // namespace processing
