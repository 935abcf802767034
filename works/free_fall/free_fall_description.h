#pragma once
// What the workbench knows of the free fall: a ball falls from a height, measured as its height
// above the floor.
#include "workbench/records/work_description.h"

namespace lab {

const processing::work_description& free_fall_description();

} // namespace lab
