#pragma once
// One virtual experiment: the body of the lab set-up moves in the animation area on the right of
// the workbench, flicker-free on the two pages, and is measured at `count` equally spaced instants
// marked on the measured graph at the left.
#include <cstdint>

namespace lab {

// positions and times receive count >= 2 points. The workbench's menu bar and results title box
// must be on screen (lab::records().workbench_bar and results_title hold their layout).
void run_experiment(float* positions, float* times, std::int16_t count);
// Clears, frames and lays out the measured-graph panel on both pages for a run of total_time s.
void prepare_measured_graph(float total_time);

} // namespace lab
