#pragma once
// The processing sub-menus of the workbench, one graph each.
#include <cstdint>

#include "workbench/records/graph_kind.h"

namespace processing {

class workbench;

// The measured displacement graph.
void approximation_menu(workbench& bench);
// The second panel's graph of `kind`, which draw_lower_graph (steps/lower_graph_panel.h) has
// drawn: its intervals chosen, their points analysed, fitted and, where the work's description
// has an entry, entered.
void lower_graph_menu(workbench& bench, graph_kind kind);

} // namespace processing
