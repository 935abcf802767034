#pragma once
// The results tables of the workbench, one row per processed experiment, and their display with
// the statistics.
#include <array>
#include <cstdint>

namespace processing {

inline constexpr int RESULT_CAPACITY = 10;

struct result_row {
    std::int16_t used = 0;
    float first = 0;
    float second = 0;
};

// Row i of the three tables belongs to the same experiment.
struct results_tables {
    std::array<result_row, RESULT_CAPACITY> displacement_results{};
    std::array<result_row, RESULT_CAPACITY> velocity_results{};
    std::array<result_row, RESULT_CAPACITY> friction_results{};
    std::int16_t result_rows = 0;
    std::int16_t result_recorded = 0; // the current run has its row
};

// Needs result_rows >= 1.
void show_results(results_tables& results, std::int16_t motion_kind);

} // namespace processing
