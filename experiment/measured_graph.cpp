/*
 * Prepares the left side of the workbench for a run: it places two panels, paints the upper one
 * and has the plotter fit a graph into it. The plotter is called first to lay the graph out and
 * then to draw it on each page, so both pages carry the same picture. The returned plot is the one
 * later points must be converted with, or they would miss the axes.
 */
#include "experiment/measured_graph.h"

#include <array>

#include "platform/raster/screen.h"
#include "plotter/graph_captions.h"
#include "plotter/graph_frame.h"

namespace lab {

namespace {

// The plotter's display options of the workbench graphs; the first two are the integer digits and
// the decimals of the tick numbers.
constexpr std::array<std::int16_t, 4> display_options = {1, 1, 1, 1};

} // namespace

panel_layout lay_out_panels(const kit::window_record& results_title) {
    // Both panels share what is left of a 350-line screen. A box starting at y 50 gives (350 - 50
    // - 50) / 2 - 10 = 115 lines of height each.
    const int h = (350 - results_title.y1 - 50) / 2 - 10;
    panel_layout p;
    p.experiment_panel.left = results_title.x1;
    p.experiment_panel.right = results_title.x2;
    p.experiment_panel.top = static_cast<std::int16_t>(results_title.y2 + 4);
    p.experiment_panel.bottom = static_cast<std::int16_t>(p.experiment_panel.top + h);
    p.second_panel.left = results_title.x1;
    p.second_panel.right = results_title.x2;
    p.second_panel.top = static_cast<std::int16_t>(p.experiment_panel.bottom + 6);
    p.second_panel.bottom = static_cast<std::int16_t>(p.second_panel.top + h);
    return p;
}

measured_graph prepare_measured_graph(plotter::graph_frame_state& frame,
                                      const kit::window_record& results_title,
                                      std::int16_t measured_caption_index, float total_time,
                                      float path_length, float coordinate_min) {
    // The index is used as given, so it must be a valid one for the plotter's measured captions.
    return prepare_measured_graph(frame, results_title,
                                  plotter::measured_captions()[measured_caption_index], total_time,
                                  path_length, coordinate_min);
}

measured_graph prepare_measured_graph(plotter::graph_frame_state& frame,
                                      const kit::window_record& results_title,
                                      const plotter::graph_caption_record& captions,
                                      float total_time, float path_length, float coordinate_min) {
    measured_graph graph;
    graph.panels = lay_out_panels(results_title);
    plotter::plot_variables plot;
    plot.world_x_min = 0;
    // A tenth of headroom keeps the last point off the border: a run of 2 s gets an axis up to
    // 2.2. A minimum of 0 stays 0, and a negative one moves further down.
    plot.world_x_max = 1.1f * total_time;
    plot.world_y_min = 1.1f * coordinate_min;
    plot.world_y_max = 1.1f * path_length;

    const plotter::panel_frame& p = graph.panels.experiment_panel;
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plat::set_colour(15);
        plat::bar(p.left, p.top, p.right, p.bottom);
        plat::set_colour(9);
        // The border lies outside the panel, 2 pixels thick, so it takes no room from the graph.
        plat::rectangle(p.left - 1, p.top - 1, p.right + 1, p.bottom + 1);
        plat::rectangle(p.left - 2, p.top - 2, p.right + 2, p.bottom + 2);
    }

    plot.plot_x0 = plot.axis_x = 70;
    // The layout pass takes the preset left edge of 70 and returns the completed plot, which the
    // drawing passes below need.
    plot = plotter::draw_graph_frame(frame, plot, p.left, p.top, p.right, p.bottom, captions,
                                     display_options[0], display_options[1], 0, 9, 15,
                                     plotter::FRAME_LAYOUT, 1);
    for (int page : {0, 1}) {
        plat::set_drawing_page(page);
        plotter::draw_graph_frame(frame, plot, p.left, p.top, p.right, p.bottom, captions,
                                  display_options[0], display_options[1], 0, 9, 15,
                                  plotter::FRAME_DRAW, 1);
    }
    graph.plot = plot;
    return graph;
}

} // namespace lab
