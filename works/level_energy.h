#pragma once
// The energy of a body that moves on the level, the horizontal plane's block as the collision's
// first ball: its kinetic energy m V^2 / 2 alone, nothing stored in a height.
#include "workbench/records/work_description.h"

namespace lab {

processing::energy_formulas level_energy();

} // namespace lab
