#pragma once
// The state of the workbench's graphs: the layout of the graph drawn last, the measured graph's
// layout kept for the processing graphs, the two panels and the lower plot area of the second
// one, and the plotter's memory between its calls. The workbench owns one.
#include <cstdint>

#include "plotter/graph_layout.h"
#include "plotter/panel_frame.h"
#include "plotter/plot_variables.h"

namespace plotter {

struct graph_state {
    plot_variables plot;          // the graph laid out last
    plot_variables measured_plot; // the measured graph's layout, restored after other graphs
    panel_frame experiment_panel;
    panel_frame second_panel;
    // The graph of the second panel, as draw_graph_panel laid it out.
    std::int16_t lower_axis_y = 0;
    std::int16_t lower_plot_x0 = 0;
    std::int16_t lower_plot_x1 = 0;
    std::int16_t lower_plot_y0 = 0;
    std::int16_t lower_plot_y1 = 0;
    graph_frame_state frame;
};

} // namespace plotter
