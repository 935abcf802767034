#pragma once
// The energy of a body on the inclined plane, which the rolling and the sliding works share: its
// height above the plane's foot at the mean of two measured distances down the slope.
#include "experiment/experiment.h"
#include "experiment/lab_setup.h"

namespace lab {

// m g h, J, at the mean of two distances whose sum is `sum`.
float plane_potential(const lab_setup& setup, const experiment& e, float sum);
// g h, J/kg, the same, as the lower graph's range is sized.
float plane_height_energy(const lab_setup& setup, const experiment& e, float sum);

} // namespace lab
