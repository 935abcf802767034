#pragma once
// The viscous-liquid work's experiment as the run plays it: the cylinder, and the ball sinking to
// the tenth ring on the model's clock, the rings it passed lit.
#include "experiment/apparatus.h"

namespace lab {

const apparatus& fluid_apparatus();

} // namespace lab
