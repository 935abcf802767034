/*
 * Draws the second panel through the plotter, choosing captions and limits by the kind of graph.
 * The limits are passed as they stand in ranges, so a caller that zooms must change them first.
 */
#include "workbench/steps/lower_graph_panel.h"

#include "plotter/graph_captions.h"
#include "plotter/graph_panel.h"

namespace processing {

void draw_lower_graph(plotter::graph_state& graph, const derived_ranges& ranges,
                      const work_description& description, graph_kind kind,
                      std::int16_t keep_axis) {
    // An energy graph needs energy_captions to be set, as it has no fallback.
    if (kind == graph_kind::velocity)
        plotter::draw_graph_panel(graph, false, keep_axis, ranges.measured_plot_x0,
                                  description.interval_captions ? *description.interval_captions
                                                                : plotter::velocity_caption(),
                                  ranges.velocity_max, ranges.velocity_min);
    else
        plotter::draw_graph_panel(graph, description.energy_over_path, keep_axis,
                                  ranges.measured_plot_x0, *description.energy_captions,
                                  ranges.energy_max, ranges.energy_min);
}

} // namespace processing
