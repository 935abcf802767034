#pragma once
// The pendulum's dependency plots: the period squared against the length, and the period over
// the small-angle one against the amplitude, with error bars and, on F5, the theory.
#include <optional>

#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "plotter/plot_variables.h"
#include "works/swing/swing_series.h"

namespace swing {

// The world ranges of the two graphs: the points with their bars and the theory drawn over them;
// none when no experiment has a period.
std::optional<plotter::plot_variables> period_squared_range(const swing_series& series);
std::optional<plotter::plot_variables> period_ratio_range(const swing_series& series);

// As the plane's plots: drawn on page 1 and shown with the strip from bottom_bar's top edge down
// copied from page 0; each F5 adds the theory, any other key shows page 0 again and returns.
void plot_swing_dependencies(const swing_series& series, const kit::window_record& bottom_bar,
                             kit::window_record& prompt_window, plotter::graph_frame_state& frame);

} // namespace swing
