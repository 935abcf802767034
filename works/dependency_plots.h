#pragma once
// The plots of a series against the angle: the acceleration, or the friction force and the
// friction coefficient, with their error bars and, on request, the theory.
#include <cstdint>

#include "experiment/lab_setup.h"
#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "works/experiment_series.h"

namespace lab {

// series_count >= 1; setup gives the motion, body_kind and body_mass. The plots are
// drawn on page 1 and shown with the strip from bottom_bar's top edge down (the work's bottom
// menu bar) copied from page 0; each F5 adds the theory, any other key shows page 0 again and
// returns. prompt_window is the work's prompt record; frame is the plotter's memory between its
// calls, the workbench's.
void plot_dependencies(const experiment_series& series, const lab_setup& setup,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame);

} // namespace lab
