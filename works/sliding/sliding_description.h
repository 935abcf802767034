#pragma once
// What the workbench knows of the sliding of a block down the inclined plane with friction,
// measured as the distance travelled down the slope.
#include "workbench/records/work_description.h"

namespace lab {

const processing::work_description& sliding_description();

} // namespace lab
