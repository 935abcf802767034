#pragma once
// Hooke's law's experiment: the stand with its springs, loaded weight by weight in a stepped run,
// measured as the extension against the force.
#include "experiment/apparatus.h"

namespace lab::hooke {

// The set-up gives the arrangement (arrangement_index), its stiffness and the weight (body_mass).
const apparatus& hooke_apparatus();

} // namespace lab::hooke
