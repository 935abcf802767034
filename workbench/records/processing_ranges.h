#pragma once
// The velocity and energy ranges that the processing graphs of a run use.
#include <cstdint>

#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "workbench/records/work_description.h"

namespace processing {

// Derived after each run; the processing menus and the point rejection narrow the working ranges
// and put the saved ones back.
struct derived_ranges {
    float velocity_min = 0;
    float velocity_max = 0;
    float saved_velocity_min = 0;
    float saved_velocity_max = 0;
    float energy_min = 0;
    float energy_max = 0;
    float saved_energy_max = 0; // the saved energy minimum is 0
    bool velocity_graph_ready = false;
    bool energy_graph_ready = false;
    // The left and bottom pixel of the measured graph's data area.
    std::int16_t measured_plot_x0 = 0;
    std::int16_t measured_plot_y1 = 0;
};

// Calls f(i, j) for every pair of points j - i = 1 .. n - 3 apart, gap by gap.
template <class F> void for_each_range_pair(int n, F f) {
    for (int k = 1; k <= n - 3; ++k)
        for (int i = 0; i + k <= n - 1; ++i)
            f(i, i + k);
}

// From the measured points: the ranges over every pair of points 1 to n - 3 apart, widened by a
// fifth, saved, and the working copies kept from being empty; the energy by the work's formulas.
void compute_processing_ranges(derived_ranges& r, const work_description& work,
                               const lab::lab_setup& setup, const lab::experiment& e);
// Puts the saved velocity range back for a new velocity graph, kept from being empty.
void restore_velocity_range(derived_ranges& r);
// A range narrower than 1e-15 is opened up so that the plotter never divides by zero.
void widen_empty_range(float& max, float& min);

} // namespace processing
