#pragma once
// What the workbench knows of the ball sinking in a viscous liquid, measured as its depth under
// the surface: the terminal velocity and the viscosity from the fits, the drag force from the
// work of the drag over the path.
#include "workbench/records/work_description.h"

namespace lab {

const processing::work_description& fluid_description();

} // namespace lab
