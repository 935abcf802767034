#pragma once
// Hooke's law's plot: the stiffness each processing found against the arrangement's stiffness,
// with error bars, and on F5 the line k = k_eff.
#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "works/hooke/hooke_series.h"

namespace lab::hooke {

// The series is not empty. Drawn on page 1 with the strip from bottom_bar's top edge down copied
// from page 0; each F5 adds the theory, any other key shows page 0 again and returns.
void plot_stiffness(const spring_series& series, const kit::window_record& bottom_bar,
                    kit::window_record& prompt_window, plotter::graph_frame_state& frame);

// The plot's range: 0 to 1.1 times the largest k_eff or k (with its error) on both axes.
float plot_span(const spring_series& series);

} // namespace lab::hooke
