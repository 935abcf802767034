#pragma once
// The ranges the lower graph is zoomed to: those of the points not rejected, with room around them.
#include "workbench/steps/steps_level.h"

#include <optional>

#include "workbench/records/interval_columns.h"

namespace processing {

struct value_range {
    float min = 0;
    float max = 0;
};

// The smallest and largest value of the points not rejected; none when every point is rejected.
std::optional<value_range> active_value_range(const interval_column_table& t);

// The velocity graph: a fifth of the span above the values and, from the new span, another fifth
// below them; values all alike get a tenth of their size either way, or 0.1 when they are not
// above 1e-15.
value_range zoomed_velocity_range(value_range active);
// The energy graph: from 0 to a fifth above the largest energy; -0.1..0.1 when that is nought.
value_range zoomed_energy_range(float active_max);

} // namespace processing
