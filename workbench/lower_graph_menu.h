#pragma once
// What the velocity and energy menus share: a graph built afresh from its intervals at every
// entry, the lower data area they save and put back, the count of the points a fit may use, and
// the second panel cleared when they leave.
#include "workbench/workbench_level.h"

#include <cstdint>

#include "plotter/graph_state.h"
#include "workbench/menu_start.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/processing_state.h"

namespace processing {

// The data area of the lower graph; extra_right widens it on the right, where the energy graph's
// markers reach past the frame.
screen_area lower_data_area(const plotter::graph_state& graph, std::int16_t extra_right);

// Every interval column emptied and the lower graph at its full range.
void start_new_lower_graph(interval_column_table& columns, processing_state& processing);

// The values of all columns that are not rejected.
std::int16_t count_active_points(const interval_column_table& columns);

// The second panel's box with the paper and the frame around it (2 px beyond the box on the left,
// top and bottom, 9 px on the right) filled with the screen's grey.
void clear_second_panel(const plotter::panel_frame& second_panel);

} // namespace processing
