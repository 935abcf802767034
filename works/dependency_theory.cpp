/*
 * Gives the theory curves that measured accelerations and friction forces are compared with. Each
 * formula first tests whether static friction still holds and otherwise switches to the sliding
 * expression.
 */
#include "works/dependency_theory.h"

#include <cmath>

#include "experiment/physical_constants.h"

namespace lab {

bool rolling_theory_defined(float x) {
    return 1.0f - x * x > 0.0f;
}

float rolling_acceleration(float x, body body_kind) {
    const float c = std::sqrt(1.0f - x * x);
    // x / c is tan(angle). The no-slip table starts at body 1, hence the - 1, while
    // rolling_accel_factor is indexed by the body number itself.
    if (x / c <= friction_coefficient * no_slip_factor[index_of(body_kind) - 1])
        return g * rolling_accel_factor[index_of(body_kind)] * x;
    return g * (x - friction_coefficient * c);
}

float rolling_acceleration_bound(float x, body body_kind) {
    // At sin = 1 the body only slides, and x - mu * cos tends to 1.
    if (!rolling_theory_defined(x)) return g;
    return rolling_acceleration(x, body_kind);
}

float friction_force(float angle_deg, float body_mass) {
    const double alpha = angle_deg * DEGREE;
    if (std::sin(alpha) <= friction_coefficient * std::cos(alpha))
        return static_cast<float>(g * body_mass * std::sin(alpha));
    return static_cast<float>(g * body_mass * friction_coefficient * std::cos(alpha));
}

} // namespace lab
