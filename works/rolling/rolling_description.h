#pragma once
// What the workbench knows of the rolling of a ball or a cylinder down the inclined plane, measured
// as the distance travelled down the slope.
#include "workbench/records/work_description.h"

namespace lab {

const processing::work_description& rolling_description();

} // namespace lab
