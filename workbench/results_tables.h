#pragma once
// The results tables on the screen, with their statistics.
#include <cstdint>

#include "workbench/results_buffer.h"

namespace processing {

// Needs result_rows >= 1.
void show_results(results_tables& results, std::int16_t motion_kind);

} // namespace processing
