/*
 * Small steps around the interval columns: emptying them for a new graph, counting the points left
 * for a fit, and giving or clearing screen areas.
 */
#include "workbench/lower_graph_menu.h"

#include <algorithm>

#include "platform/raster/screen.h"

namespace processing {

screen_area lower_data_area(const plotter::graph_state& graph, std::int16_t extra_right) {
    return {graph.lower_plot_x0, graph.lower_plot_y0,
            static_cast<std::int16_t>(graph.lower_plot_x1 + extra_right), graph.lower_plot_y1};
}

// Only the counts go to zero; old values and rows stay in the arrays and are overwritten as new
// points are recorded.
void start_new_lower_graph(interval_column_table& columns, processing_state& processing) {
    processing.lower_graph_zoomed = 0;
    for (interval_column& column : columns.interval_columns)
        column.count = 0;
    columns.interval_column_count = 0;
}

std::int16_t count_active_points(const interval_column_table& columns) {
    // The clamps keep a stored count outside the array bounds from leading the loops past the end.
    const int n = std::clamp<int>(columns.interval_column_count, 0, INTERVAL_CAPACITY);
    int active = 0;
    for (int c = 0; c < n; ++c) {
        const interval_column& column = columns.interval_columns[static_cast<std::size_t>(c)];
        const int count = std::clamp<int>(column.count, 0, COLUMN_CAPACITY);
        // A row of -1 marks a rejected point: active rows 40, -1, 90 count as 2. Entries beyond
        // the count may be left over from an earlier graph, so the range stops there.
        active += static_cast<int>(std::count_if(column.point_py_active.begin(),
                                                 column.point_py_active.begin() + count,
                                                 [](std::int16_t py) { return py != -1; }));
    }
    return static_cast<std::int16_t>(active);
}

void clear_second_panel(const plotter::panel_frame& second_panel) {
    // Set before the bar, which takes no colour of its own.
    plat::set_colour(7);
    plat::bar(second_panel.left - 2, second_panel.top - 2, second_panel.right + 9,
              second_panel.bottom + 2);
}

} // namespace processing
