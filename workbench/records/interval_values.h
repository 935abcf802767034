#pragma once
// What one interval between two measured points gives the velocity and energy graphs.
#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/work_description.h"

namespace processing {

struct interval_values {
    // The mid-time of the interval (s); for an energy graph over the path, the mean distance of
    // its two points (m).
    float abscissa = 0;
    float velocity = 0;  // m/s: negative in the free fall, where the coordinate is a falling height
    float kinetic = 0;   // J, energy graph only
    float potential = 0; // J, energy graph only
    float total = 0;     // J, energy graph only

    // The value the graph plots at the abscissa: the velocity, or the total energy.
    float plotted(graph_kind kind) const { return kind == graph_kind::velocity ? velocity : total; }
};

// The interval from measured point `first` to point `second` (any order, not the same point);
// the energies by the work's formulas.
interval_values compute_interval(const work_description& work, const lab::lab_setup& setup,
                                 const lab::experiment& e, int first, int second, graph_kind kind);

} // namespace processing
