#pragma once
// The theory the measured dependencies of the inclined plane are compared with.
#include <cstdint>

#include "experiment/lab_setup.h"

namespace lab {

// The acceleration (m/s^2) of a body of body_kind 1..3 on a plane with sin(angle) = x: it rolls
// while tan(angle) <= friction_coefficient * its no-slip factor and slides with friction beyond.
// Defined for 0 <= x < 1 (1 - x^2 > 0): the caller stops there.
float rolling_acceleration(float x, body body_kind);
// True where rolling_acceleration is defined.
bool rolling_theory_defined(float x);
// The largest acceleration the curve reaches up to x (x >= 0): the value at x inside the domain,
// and g, the limit at its end, beyond it.
float rolling_acceleration_bound(float x, body body_kind);

// The friction force (N) on a block of body_mass kg at angle_deg: static, balancing the pull down
// the slope, while the block rests; sliding friction once it moves.
float friction_force(float angle_deg, float body_mass);

} // namespace lab
