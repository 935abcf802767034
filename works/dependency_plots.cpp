#include "works/dependency_plots.h"

namespace lab {

// Not built yet: returns at once.
void plot_dependencies(const experiment_series&, std::int16_t, std::int16_t,
                       const kit::window_record&, plotter::graph_frame_state&) {}

} // namespace lab
