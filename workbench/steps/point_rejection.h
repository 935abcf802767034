#pragma once
// The rejection of points of the velocity or energy graph, and its zoom to the points still
// active.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "experiment/lab_setup.h"
#include "plotter/graph_state.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/records/processing_state.h"
#include "workbench/records/screen_layout.h"
#include "workbench/records/work_description.h"

namespace processing {

// What the rejection and its zoom read (the work, its set-up for the energy legend) and change:
// the lower graph redrawn over a new range, the columns' points rejected or taken back, the
// screen's cursor, the readout top and the zoom's state in processing.
struct rejection_records {
    const work_description& description;
    const lab::lab_setup& setup;
    plotter::graph_state& graph;
    derived_ranges& ranges;
    interval_column_table& columns;
    screen_layout& screen;
    processing_state& processing;
};

// Walks a cursor over the points of the lower graph until Esc; Enter rejects the point under it
// or takes the rejection back, F2 zooms to the active points and F3 back. The caller has drawn
// the graph, set the readout top and made sure there is at least one column. Returns 0.
std::int16_t reject_points(const rejection_records& records, graph_kind kind);

// restore 0: zooms the lower graph to its active points; 1: back to the full range (nothing when
// it is not zoomed). Redraws the graph and its points.
void rescale_lower_graph(const rejection_records& records, graph_kind kind, std::int16_t restore);

} // namespace processing
