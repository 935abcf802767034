/*
 * Decides slipping by comparing the slope's tangent with a limit set per body.
 */
#include "works/plane_bodies.h"

#include <cmath>

#include "experiment/physical_constants.h"

namespace lab {

std::int16_t body_slips(std::int16_t body_kind, float angle_entered) {
    // Kinds without a factor, 0 included, stop here, which keeps the index below in range.
    if (body_kind < 1 || body_kind > int(no_slip_factor.size())) return angle_entered > 0 ? 1 : 0;
    const double alpha = angle_entered * DEGREE;
    const float limit = friction_coefficient * no_slip_factor[std::size_t(body_kind - 1)];
    return std::sin(alpha) / std::cos(alpha) > limit ? 1 : 0;
}

} // namespace lab
