#pragma once
// The choice of intervals on the measured graph: mean velocities, or energies, over pairs of
// measured points, gathered in the interval columns of the lower graph.
#include <cstdint>

#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_columns.h"

namespace processing {

class workbench;

// Runs the dialogue until Esc; cursor is the point index (0 .. point_count - 1) that the caller
// keeps between calls. The caller has drawn the lower graph and set the readout top. Returns 0.
std::int16_t select_intervals(workbench& bench, std::int16_t& cursor, graph_kind kind);

// Puts the columns into increasing order of their pixel column (ties keep their order); the
// energies move with them for the energy graph only.
void sort_interval_columns(interval_column_table& columns, graph_kind kind);

} // namespace processing
