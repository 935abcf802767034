#pragma once
// The lab set-up of a laboratory work: what moves, at which angle, with which mass. The work owns
// it and lends it to the workbench and the experiment run; how its results are processed is the
// work's description (workbench/work_description.h).
#include <cstddef>
#include <cstdint>

namespace lab {

// How the body moves, which chooses the motion model and the experiment's picture.
enum class motion : std::int16_t { free_fall, rolling, sliding };

// What moves: the free-fall body or the block (plain), or one of the rolling bodies.
enum class body : std::int16_t { plain = 0, ball = 1, solid_cylinder = 2, hollow_cylinder = 3 };

// The body's index into the bodies' constants (experiment/physical_constants.h).
constexpr std::size_t index_of(body b) {
    return static_cast<std::size_t>(b);
}

struct lab_setup {
    lab::motion motion_kind = motion::free_fall;
    body body_kind = body::plain;
    bool body_slips = false; // rolling body only: it slides at this angle
    float plane_angle_deg = 0;
    float body_mass = 0;                     // kg
    std::int16_t measured_caption_index = 0; // 0 time/height, 1 time/distance
    // The pendulum's thread and the amplitude it is let go from.
    float length = 0;        // m
    float amplitude_deg = 0; // degree
    // The viscous-liquid work's: the liquid and the ball (indices of its tables), the ball's
    // radius.
    std::int16_t liquid_index = 0;
    std::int16_t ball_index = 0;
    float ball_radius = 0; // m
    // Hooke's law's: the spring and the arrangement (indices of its menus), the arrangement's
    // stiffness; the weight of one load is body_mass.
    std::int16_t spring_index = 0;
    std::int16_t arrangement_index = 0;
    float stiffness = 0; // N/m
    // The collision's: the mass of the ball at rest and the balls' coefficient of restitution.
    float second_mass = 0; // kg
    float restitution = 0;
    // The horizontal plane's: the block's speed as it leaves the launcher, and the kinetic
    // friction coefficient of the surfaces chosen.
    float start_speed = 0; // m/s
    float friction_mu = 0;
};

} // namespace lab
