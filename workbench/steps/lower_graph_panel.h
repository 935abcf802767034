#pragma once
// The second panel's graph, velocity or energy, laid out and drawn over its current range.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "plotter/graph_state.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/records/work_description.h"

namespace processing {

// keep_axis keeps the axis column of the measured graph; each graph takes the work's captions
// (the interval graph the velocity's where the work has none) and the energy graph its abscissa
// (a path when energy_over_path).
void draw_lower_graph(plotter::graph_state& graph, const derived_ranges& ranges,
                      const work_description& description, graph_kind kind, std::int16_t keep_axis);

} // namespace processing
