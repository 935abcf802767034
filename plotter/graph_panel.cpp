/*
 * Clears and borders the second panel, then lays out and draws a graph frame in it, with the
 * horizontal range taken from the measured graph. measured_plot has to hold that graph's layout
 * before the call.
 */
#include "plotter/graph_panel.h"

#include "platform/raster/screen.h"
#include "plotter/graph_frame.h"

namespace plotter {

void draw_graph_panel(graph_state& graph, bool over_path, std::int16_t keep_axis,
                      std::int16_t axis_column, const graph_caption_record& captions, float y_max,
                      float y_min) {
    const panel_frame f = graph.second_panel;
    plat::set_colour(15);
    plat::bar(f.left, f.top, f.true_right(), f.bottom);
    plat::set_colour(1);
    plat::rectangle(f.left - 1, f.top - 1, f.true_right() + 1, f.bottom + 1);
    plat::rectangle(f.left - 2, f.top - 2, f.true_right() + 2, f.bottom + 2);
    plot_variables& plot = graph.plot;
    plot.world_y_min = y_min;
    plot.world_y_max = y_max;
    plot.plot_x0 = axis_column;
    if (over_path) {
        // The measured graph has the path on its vertical axis, so its vertical range becomes the
        // horizontal one here.
        plot.world_x_min = graph.measured_plot.world_y_min;
        plot.world_x_max = graph.measured_plot.world_y_max;
    } else {
        plot.world_x_min = graph.measured_plot.world_x_min;
        plot.world_x_max = graph.measured_plot.world_x_max;
    }
    // The layout has to run first: its result replaces plot, which the drawing then reads and
    // returns unchanged.
    for (frame_mode mode : {FRAME_LAYOUT, FRAME_DRAW})
        plot = draw_graph_frame(graph.frame, plot, f.left, f.top, f.right, f.bottom, captions, 1, 1,
                                0, 9, 15, mode, keep_axis);
    graph.lower_axis_y = plot.axis_y;
    graph.lower_plot_x0 = plot.plot_x0;
    graph.lower_plot_x1 = plot.plot_x1;
    graph.lower_plot_y0 = plot.plot_y0;
    graph.lower_plot_y1 = plot.plot_y1;
}

} // namespace plotter
