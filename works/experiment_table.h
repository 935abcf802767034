#pragma once
// The table of the experiments of a series, shown after each experiment.
#include <cstdint>

#include "works/experiment_series.h"

namespace lab {

// The last 8 entries of the series (series_count >= 1); variant is processing_variant.
void show_experiment_table(const experiment_series& series, std::int16_t variant);

} // namespace lab
