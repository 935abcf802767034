#pragma once
// The horizontal plane as a work's experiment: the block's slide from the launcher to its stop,
// its distance measured, and the table it slides on.
#include "experiment/apparatus.h"

namespace lab::horizontal_plane {

// Reads the set-up's start_speed and friction_mu.
const lab::apparatus& plane_apparatus();

} // namespace lab::horizontal_plane
