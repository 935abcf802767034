#pragma once
// The pendulum's table of experiments, shown after each experiment with results: the length, the
// amplitude, the period measured beside the small-angle and the exact ones, and g.
#include <cstdint>

#include "works/swing/swing_series.h"

namespace swing {

// The last 8 experiments of the series (not empty), oldest at the top, under a title box whose
// top edge is `top` and a row of the columns' names.
void show_swing_table(const swing_series& series, std::int16_t top);

} // namespace swing
