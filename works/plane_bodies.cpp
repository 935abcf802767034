/*
 * Decides slipping by comparing the tangent of the plane's angle with a friction limit.
 */
#include "works/plane_bodies.h"

#include <cmath>

#include "experiment/physical_constants.h"

namespace lab {

bool body_slips(body body_kind, float angle_entered) {
    const std::size_t i = index_of(body_kind);
    // Factors are stored from index 0 for bodies numbered from 1.
    if (i < 1 || i > no_slip_factor.size()) return angle_entered > 0;
    const double alpha = angle_entered * DEGREE;
    const float limit = friction_coefficient * no_slip_factor[i - 1];
    return std::sin(alpha) / std::cos(alpha) > limit;
}

} // namespace lab
