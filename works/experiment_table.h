#pragma once
// The table of the experiments of a series, shown after each experiment.
#include <cstdint>

#include "works/experiment_series.h"

namespace lab {

// The last 8 entries of the series (series_count >= 1), oldest at the top, under a title box
// whose top edge is `top`; variant is processing_variant (0 rolling: the angle with the theory and
// two accelerations; 1 sliding: the angle, two friction coefficients and the friction force).
void show_experiment_table(const experiment_series& series, std::int16_t variant, std::int16_t top);

} // namespace lab
