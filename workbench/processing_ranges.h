#pragma once
// The velocity and energy ranges that the processing graphs of a run use.
#include "experiment/records.h"

namespace processing {

// Calls f(i, j) for every pair of points j - i = 1 .. n - 3 apart, gap by gap.
template <class F> void for_each_range_pair(int n, F f) {
    for (int k = 1; k <= n - 3; ++k)
        for (int i = 0; i + k <= n - 1; ++i)
            f(i, i + k);
}

// From the measured points: the ranges over every pair of points 1 to n - 3 apart, widened by a
// fifth, saved, and the working copies kept from being empty.
void compute_processing_ranges(lab::lab_records& r);
// Puts the saved velocity range back for a new velocity graph, kept from being empty.
void restore_velocity_range(lab::lab_records& r);
// A range narrower than 1e-15 is opened up so that the plotter never divides by zero.
void widen_empty_range(float& max, float& min);

} // namespace processing
