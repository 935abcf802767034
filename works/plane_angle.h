#pragma once
// The angle of the plane as the student enters it, and as the plane takes it.
#include "experiment/physical_constants.h"

namespace lab {

// 0 to 50 degrees, both limits included.
constexpr bool angle_accepted(float angle_entered) {
    return angle_entered >= 0.0f && angle_entered <= plane_angle_limit_deg;
}

// Below 0.01 degree the plane lies flat: the experiment, the series and its plots take 0.
constexpr float plane_angle_from(float angle_entered) {
    return angle_entered < 0.01f ? 0.0f : angle_entered;
}

} // namespace lab
