/*
 * Finds the velocity and energy limits of the measured points and keeps the working ranges from
 * being empty. The computation goes over the point pairs, adds margins, saves the result and only
 * then opens up empty ranges; restoring copies the saved velocity limits and repeats that last
 * step, so it needs an earlier computation.
 */
#include "workbench/records/processing_ranges.h"

#include <algorithm>
#include <cmath>

namespace processing {

void widen_empty_range(float& max, float& min) {
    if (std::fabs(max - min) >= 1e-15f) return;
    // A maximum of zero or below gets a fixed margin, as a tenth of 0 would leave the range empty;
    // otherwise 2..2 becomes 1.8..2.2.
    if (max < 1e-15f) {
        max += 0.1f;
        min -= 0.1f;
    } else {
        max += std::fabs(0.1f * max);
        min -= std::fabs(0.1f * min);
    }
}

void compute_processing_ranges(derived_ranges& r, const work_description& work,
                               const lab::lab_setup& setup, const lab::experiment& e) {
    const int n = e.point_count;
    const auto& h = e.measured_position;
    const auto& t = e.measured_time;
    bool first = true;
    for_each_range_pair(n, [&](int i, int j) {
        const float v = work.interval_over_coordinate ? (t[i] - t[j]) / (h[i] - h[j])
                                                      : (h[i] - h[j]) / (t[i] - t[j]);
        const float energy =
            work.interval_energy
                ? work.interval_energy((t[i] + t[j]) / 2, (h[i] + h[j]) / 2)
                : work.energy.range_total(setup, e, v, h[i] + h[j], (t[i] + t[j]) / 2);
        // The first pair seeds the limits, so values left in r cannot enter them.
        if (first) {
            r.velocity_min = r.velocity_max = v;
            r.energy_min = r.energy_max = energy;
            first = false;
        }
        r.velocity_min = std::min(r.velocity_min, v);
        r.velocity_max = std::max(r.velocity_max, v);
        r.energy_min = std::min(r.energy_min, energy);
        r.energy_max = std::max(r.energy_max, energy);
    });
    r.velocity_max += 0.2f * (r.velocity_max - r.velocity_min);
    // Works from the maximum already raised: 0..1 becomes 0..1.2, then -0.24..1.2.
    r.velocity_min -= 0.2f * (r.velocity_max - r.velocity_min);
    // Replaces the minimum found over the pairs, so the energy range starts at 0.
    r.energy_min = 0;
    r.energy_max *= 1.2f;
    r.saved_velocity_min = r.velocity_min;
    r.saved_velocity_max = r.velocity_max;
    r.saved_energy_max = r.energy_max;
    widen_empty_range(r.velocity_max, r.velocity_min);
    widen_empty_range(r.energy_max, r.energy_min);
}

void restore_velocity_range(derived_ranges& r) {
    r.velocity_min = r.saved_velocity_min;
    r.velocity_max = r.saved_velocity_max;
    widen_empty_range(r.velocity_max, r.velocity_min);
}

} // namespace processing
