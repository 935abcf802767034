#pragma once
// The processing sub-menus of the workbench, one graph each.
#include <cstdint>

#include "workbench/records/graph_kind.h"

namespace processing {

class workbench;

// The measured displacement graph.
void approximation_menu(workbench& bench);
// The second panel's graph of `kind`, which draw_lower_graph has drawn: its intervals chosen,
// their points analysed, fitted and, where the work's description has an entry, entered.
void lower_graph_menu(workbench& bench, graph_kind kind);
// Lays out and draws the second panel's graph of `kind` over its current range; keep_axis keeps
// the axis column of the measured graph.
void draw_lower_graph(workbench& bench, graph_kind kind, std::int16_t keep_axis);

} // namespace processing
