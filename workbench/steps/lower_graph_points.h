#pragma once
// The points of the lower graph as the zoom draws them: their rows in the graph's current range,
// their marks, and the cross over the rejected ones.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "plotter/graph_state.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/records/screen_layout.h"

namespace processing {

// A point's mark is drawn only when its row lies strictly inside the lower plot area, 3 px clear of
// its top, so neither the mark nor a cross over it leaves the area.
bool point_drawn(const plotter::graph_state& g, std::int16_t py);

// Puts the cross of a rejected point over (px, py) in exclusive-or, so a second put takes it away;
// nothing for a point whose mark is not drawn.
void put_rejection_cross(const plotter::graph_state& graph, const screen_layout& screen,
                         std::int16_t px, std::int16_t py);

// Maps every point of the columns onto the lower plot area in the graph's current range (the
// rows of the points not rejected follow), and marks those drawn: on the energy graph the total
// with the kinetic and potential energy of its column, unless parts_marked is off (an energy of
// one quantity).
void redraw_lower_points(const plotter::graph_state& graph, const derived_ranges& ranges,
                         interval_column_table& columns, const screen_layout& screen,
                         graph_kind kind, bool parts_marked = true);

} // namespace processing
