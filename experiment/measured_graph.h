#pragma once
// The measured-graph panel at the left of the workbench, under its results title box, and the
// second panel under it.
#include <cstdint>

#include "kit/message_box.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_layout.h"
#include "plotter/panel_frame.h"
#include "plotter/plot_variables.h"

namespace lab {

struct panel_layout {
    plotter::panel_frame experiment_panel;
    plotter::panel_frame second_panel;
};

// What a run lays out besides its points: the two panels and the measured graph's layout.
struct measured_graph {
    panel_layout panels;
    plotter::plot_variables plot;
};

// Two panels of equal height under the results title box, as wide as the box.
panel_layout lay_out_panels(const kit::window_record& results_title);

// Clears, frames and lays out the measured-graph panel on both pages for a run of total_time s
// over coordinates from coordinate_min to path_length m, captioned by measured_caption_index.
measured_graph prepare_measured_graph(plotter::graph_frame_state& frame,
                                      const kit::window_record& results_title,
                                      std::int16_t measured_caption_index, float total_time,
                                      float path_length, float coordinate_min = 0);
// The same with captions of the run's own.
measured_graph prepare_measured_graph(plotter::graph_frame_state& frame,
                                      const kit::window_record& results_title,
                                      const plotter::graph_caption_record& captions,
                                      float abscissa_span, float path_length,
                                      float coordinate_min = 0);

} // namespace lab
