#pragma once
// The plots of a series against the angle: the acceleration, or the friction force and the
// friction coefficient, with their error bars and, on request, the theory.
#include <cstdint>

#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "works/experiment_series.h"

namespace lab {

// series_count >= 1; variant is processing_variant. bottom_bar is the layout of the work's
// bottom menu bar (its top edge bounds the plots); frame is the plotter's memory between its
// calls, the workbench's. Returns when the student leaves the plots.
void plot_dependencies(const experiment_series& series, std::int16_t body_kind,
                       std::int16_t variant, const kit::window_record& bottom_bar,
                       plotter::graph_frame_state& frame);

} // namespace lab
