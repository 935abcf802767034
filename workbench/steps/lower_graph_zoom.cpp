/*
 * Works out the vertical limits of the zoomed lower graph in two steps: a scan for the extremes of
 * the points not rejected, then a margin that depends on the kind of graph. An empty result of the
 * scan tells the caller not to zoom.
 */
#include "workbench/steps/lower_graph_zoom.h"

#include <algorithm>
#include <cmath>

#include "workbench/records/processing_ranges.h"

namespace processing {

std::optional<value_range> active_value_range(const interval_column_table& t) {
    std::optional<value_range> r;
    const int columns = std::clamp<int>(t.interval_column_count, 0, INTERVAL_CAPACITY);
    for (int c = 0; c < columns; ++c) {
        const interval_column& column = t.interval_columns[static_cast<std::size_t>(c)];
        const int count = std::clamp<int>(column.count, 0, COLUMN_CAPACITY);
        for (int j = 0; j < count; ++j) {
            if (column.point_py_active[static_cast<std::size_t>(j)] == -1) continue;
            const float v = column.value[static_cast<std::size_t>(j)];
            // The first active point sets both ends, so values far from zero do not stretch the
            // range down to it.
            if (!r)
                r = value_range{v, v};
            else
                r = value_range{std::min(r->min, v), std::max(r->max, v)};
        }
    }
    return r;
}

value_range zoomed_velocity_range(value_range active) {
    float max = active.max;
    float min = active.min;
    if (std::fabs(max - min) < 1e-15f) {
        widen_empty_range(max, min);
    } else {
        // Values 10..20 give a maximum of 22, then a minimum of 10 - 0.2 * 12 = 7.6.
        max += 0.2f * (max - min);
        min -= 0.2f * (max - min); // of the span already widened above: 24 % of the values' span
    }
    return {min, max};
}

value_range zoomed_energy_range(float active_max) {
    // A largest energy of 5 gives the range 0..6.
    value_range r{0, 1.2f * active_max};
    if (std::fabs(r.max) < 1e-15f) {
        r.max += 0.1f;
        r.min = -0.1f;
    }
    return r;
}

} // namespace processing
