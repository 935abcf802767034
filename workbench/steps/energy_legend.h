#pragma once
// The legend of the energy graph: the formulas of the kinetic, potential and total energy of the
// body, each with the mark its values have on the graph.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "experiment/lab_setup.h"
#include "kit/window_record.h"
#include "plotter/panel_frame.h"
#include "workbench/records/screen_layout.h"
#include "workbench/records/work_description.h"

namespace processing {

// What the legend says and where it stands: the work's kinetic energy for the set-up, under the
// readout boxes of the interval selection (their top readout_top), right of the experiment panel.
struct energy_legend_place {
    const work_description& description;
    const lab::lab_setup& setup;
    const plotter::panel_frame& experiment_panel;
    std::int16_t readout_top;
};

// The legend's box, laid out only.
kit::window_record energy_legend_box(const energy_legend_place& place);

// Draws the legend unless it is on the screen already (drawn, the columns' energy_legend_drawn).
void draw_energy_legend(const energy_legend_place& place, const screen_layout& screen, bool& drawn);

// Fills the legend's place with the screen's grey when it is on the screen.
void clear_energy_legend(const energy_legend_place& place, bool& drawn);

} // namespace processing
