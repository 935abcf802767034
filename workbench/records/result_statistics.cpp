/*
 * Reduces each results table to a count, a mean and a root-mean-square error:
 * results_statistics_of calls statistics_of for each column, which passes over the rows twice,
 * first for the mean, then for the deviations from it.
 */
#include "workbench/records/result_statistics.h"

#include <cmath>

namespace processing {

column_statistics statistics_of(std::span<const result_row, RESULT_CAPACITY> table,
                                std::int16_t result_rows, result_field field) {
    auto value = [field](const result_row& row) {
        return field == result_field::first ? row.first : row.second;
    };
    auto rows = table.first(used_row_count(result_rows));
    column_statistics s;
    float sum = 0.0f;
    for (const auto& row : rows) {
        // A row within result_rows can be empty in this table, as store_result fills one table at
        // a time; it must not count as a zero.
        if (row.used != 1) continue;
        sum += value(row);
        ++s.count;
    }
    if (s.count == 0) return s;
    s.mean = sum / static_cast<float>(s.count);
    float spread = 0.0f;
    for (const auto& row : rows) {
        if (row.used != 1) continue;
        float d = s.mean - value(row);
        spread += d * d;
    }
    // The sample spread: divided by n - 1, and by 1 for a single row, whose error is then 0.
    if (s.count > 1) spread /= static_cast<float>(s.count - 1);
    // Values 2 and 4 give mean 3, squares 1 + 1, divisor 1 and an error of about 1.41.
    s.rms = std::sqrt(spread);
    return s;
}

results_statistics results_statistics_of(const_results_view tables, std::int16_t result_rows,
                                         std::span<const result_column> columns) {
    results_statistics s;
    for (const result_column& column : columns) {
        const column_statistics c =
            statistics_of(tables[column.table], result_rows, column.averaged);
        // If two columns show the same table, the later one's statistics remain.
        if (column.table == results_table::displacement)
            s.displacement = c;
        else if (column.table == results_table::velocity)
            s.velocity = c;
        else
            s.friction = c;
    }
    return s;
}

} // namespace processing
