#pragma once
// The viscous-liquid work's experiment as the run plays it: the cylinder, and the ball sinking to
// the tenth ring on the model's clock, the rings it passed lit.
#include "experiment/apparatus.h"
#include "works/fluid/fluid_model.h"

namespace lab {

const apparatus& fluid_apparatus();

// The motion of the set-up's ball in its liquid.
fluid_motion fluid_motion_of(const lab_setup& setup);

} // namespace lab
