#pragma once
// The approximation of a graph by a polynomial law of degree 0 to 3: the law menu, the fit by
// least squares, the formula and coefficient windows, the legend and the curve.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "experiment/experiment.h"
#include "plotter/graph_state.h"
#include "workbench/records/fit_kind.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/mms.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/records/processing_state.h"
#include "workbench/records/work_description.h"
#include "workbench/records/work_records.h"

namespace processing {

// What a fit reads: the work's abscissa, the points (the run's or the columns'), the graphs'
// ranges and layout, the work's export and count of runs; and what it changes: the legend and
// the fit windows in processing.
struct approximation_records {
    const work_description& description;
    const lab::experiment& experiment;
    const interval_column_table& columns;
    const derived_ranges& ranges;
    const plotter::graph_state& graph;
    const work_records& work;
    processing_state& processing;
};

// Lets the student choose a law and fits it to the graph's points; points_available is compared
// with the law's minimum. After a fit coefficient_count is degree + 1; when the student leaves
// the law menu nothing changes.
void approximate_graph(const approximation_records& records, std::int16_t points_available,
                       law_coefficients& coefficients, std::int16_t& coefficient_count,
                       fit_kind kind);

} // namespace processing
