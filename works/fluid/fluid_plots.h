#pragma once
// The plots of the viscous-liquid work's series: the terminal velocity against the square of the
// radius, and the viscosity against the radius, with their error bars and, on F5, Stokes' law.
#include "experiment/lab_setup.h"
#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "works/fluid/fluid_series.h"

namespace lab {

// Drawn on page 1 with the strip from bottom_bar's top edge down copied from page 0; each F5
// adds the theory, any other key shows page 0 again and returns. setup gives the liquid and the
// ball; prompt_window is the work's prompt record, frame the plotter's memory (the workbench's).
void plot_fluid_series(const fluid_series& series, const lab_setup& setup,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame);

// The theory: the terminal velocity per square metre of radius, m/s per m^2, by Stokes' law.
double stokes_slope(const lab_setup& setup);

} // namespace lab
