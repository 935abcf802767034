#include "workbench/records/results_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace processing {

namespace {

constexpr std::array<results_table, 3> all_tables = {
    results_table::displacement, results_table::velocity, results_table::friction};

} // namespace

int allocate_result_row(results_view tables, std::int16_t& result_rows, bool& result_recorded) {
    // With no row at all there is nothing to write into, whatever the flag says.
    if (!result_recorded || used_row_count(result_rows) == 0) {
        result_recorded = true;
        if (result_rows >= RESULT_CAPACITY) {
            result_rows = RESULT_CAPACITY;
            for (results_table t : all_tables) {
                auto table = tables[t];
                std::shift_left(table.begin(), table.end(), 1);
                table.back().used = 0;
            }
        } else {
            result_rows = static_cast<std::int16_t>(used_row_count(result_rows) + 1);
        }
    }
    return result_rows - 1;
}

int store_result(results_view tables, std::int16_t& result_rows, bool& result_recorded,
                 results_table slot, float value, float g) {
    int r = allocate_result_row(tables, result_rows, result_recorded);
    result_row& row = tables[slot][r];
    row.used = 1;
    if (slot == results_table::friction) {
        row.first = std::fabs(value);
        row.second = g;
    } else {
        row.first = value;
        row.second = std::fabs(g);
    }
    return r;
}

bool delete_result_row(results_view tables, std::int16_t& result_rows, bool& result_recorded,
                       int r) {
    int rows = used_row_count(result_rows);
    if (r < 0 || r >= rows) return false;
    for (results_table t : all_tables) {
        auto table = tables[t];
        std::shift_left(table.begin() + r, table.begin() + rows, 1);
        table[rows - 1].used = 0;
    }
    result_rows = static_cast<std::int16_t>(rows - 1);
    // The current experiment's row is always the newest: once it is gone, the next value entered
    // opens a new row instead of overwriting an earlier experiment's.
    if (result_rows == 0 || r == rows - 1) result_recorded = false;
    return true;
}

} // namespace processing
