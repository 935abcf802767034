#pragma once
// The mean and the root-mean-square error of each results table, as the results tables screen
// shows them and the report writes them.
#include <cstdint>
#include <optional>
#include <span>

#include "workbench/records/result_column.h"
#include "workbench/records/results_buffer.h"

namespace processing {

struct column_statistics {
    int count = 0;  // used rows taken
    float mean = 0; // 0 when count is 0
    float rms = 0;  // the spread divided by count - 1 (by 1 for one row); 0 when count is 0
};

// Over the rows among the first result_rows whose used flag is 1, in float.
column_statistics statistics_of(std::span<const result_row, RESULT_CAPACITY> table,
                                std::int16_t result_rows, result_field field);

struct results_statistics {
    column_statistics displacement;
    column_statistics velocity;
    std::optional<column_statistics> friction; // for a work with a friction column only
};

// Each of the columns over its table's rows, by the field it averages.
results_statistics results_statistics_of(const_results_view tables, std::int16_t result_rows,
                                         std::span<const result_column> columns);

} // namespace processing
