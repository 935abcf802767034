#pragma once
// The legend of the energy graph: the formulas of the kinetic, potential and total energy of the
// body, each with the mark its values have on the graph.
#include "kit/window_record.h"

namespace processing {

class workbench;

// Where the legend stands: under the readout boxes of the interval selection, centred right of
// the experiment panel (laid out only).
kit::window_record energy_legend_box(const workbench& bench);

// Draws the legend unless it is on the screen already (energy_legend_drawn).
void draw_energy_legend(workbench& bench);

// Fills the legend's place with the screen's grey when it is on the screen.
void clear_energy_legend(workbench& bench);

} // namespace processing
