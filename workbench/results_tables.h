#pragma once
// The results tables of the workbench with their statistics.
#include <cstdint>

namespace processing {

// Needs result_rows >= 1.
void show_results(std::int16_t motion_kind);

} // namespace processing
