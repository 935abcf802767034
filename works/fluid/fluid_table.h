#pragma once
// The table of the viscous-liquid work's experiments: the last eight radii with their Reynolds
// numbers, the terminal velocities, the drag force and the viscosity; an experiment outside
// Stokes' law is marked, and a note under the table says what the mark means.
#include <cstdint>

#include "works/fluid/fluid_series.h"

namespace lab {

// The rows of the last eight experiments under a title box with its top at `top`.
void show_fluid_table(const fluid_series& series, std::int16_t top);

} // namespace lab
