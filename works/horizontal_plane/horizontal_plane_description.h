#pragma once
// What the workbench knows of the block sliding to rest along the horizontal table, measured as
// the distance slid.
#include "workbench/records/work_description.h"

namespace lab::horizontal_plane {

const processing::work_description& plane_description();

} // namespace lab::horizontal_plane
