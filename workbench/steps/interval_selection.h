#pragma once
// The choice of intervals on the measured graph: mean velocities, or energies, over pairs of
// measured points, gathered in the interval columns of the lower graph.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "plotter/graph_state.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/records/screen_layout.h"
#include "workbench/records/work_description.h"

namespace processing {

// What the selection reads (the work, the run, the graphs' ranges and layout), where its readouts
// start, and what it changes: the columns it fills and the screen's cursor.
struct interval_selection_records {
    const work_description& description;
    const lab::lab_setup& setup;
    const lab::experiment& experiment;
    const derived_ranges& ranges;
    const plotter::graph_state& graph;
    std::int16_t readout_top;
    interval_column_table& columns;
    screen_layout& screen;
};

// Runs the dialogue until Esc; cursor is the point index (0 .. point_count - 1) that the caller
// keeps between calls. The caller has drawn the lower graph. Returns 0.
std::int16_t select_intervals(const interval_selection_records& records, std::int16_t& cursor,
                              graph_kind kind);

// Puts the columns into increasing order of their pixel column (ties keep their order); the
// energies move with them for the energy graph only.
void sort_interval_columns(interval_column_table& columns, graph_kind kind);

} // namespace processing
