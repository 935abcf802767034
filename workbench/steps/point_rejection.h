#pragma once
// The rejection of points of the velocity or energy graph, and its zoom to the points still
// active.
#include <cstdint>

#include "workbench/records/graph_kind.h"

namespace processing {

class workbench;

// Walks a cursor over the points of the lower graph until Esc; Enter rejects the point under it
// or takes the rejection back, F2 zooms to the active points and F3 back. The caller has drawn
// the graph, set the readout top and made sure there is at least one column. Returns 0.
std::int16_t reject_points(workbench& bench, graph_kind kind);

// restore 0: zooms the lower graph to its active points; 1: back to the full range (nothing when
// it is not zoomed). Redraws the graph and its points.
void rescale_lower_graph(workbench& bench, graph_kind kind, std::int16_t restore);

} // namespace processing
