#pragma once
// The second panel of the workbench, under the measured graph: the velocity and energy graphs.
#include <cstdint>

#include "plotter/graph_captions.h"
#include "plotter/graph_state.h"

namespace plotter {

// Clears and frames the second panel and lays out and draws a graph frame in it over the measured
// graph's time range (or its path range, over_path), the vertical range y_min..y_max, the
// vertical axis at axis_column when keep_axis is set. The layout becomes graph.plot and the lower
// plot area.
void draw_graph_panel(graph_state& graph, bool over_path, std::int16_t keep_axis,
                      std::int16_t axis_column, const graph_caption_record& captions, float y_max,
                      float y_min);

} // namespace plotter
