#pragma once
// What the workbench knows of the pendulum: the arc of the ball measured over half a period,
// fitted by the harmonic law for the period and g, and its energy over the intervals.
#include "workbench/records/work_description.h"

namespace swing {

const processing::work_description& swing_description();

} // namespace swing
