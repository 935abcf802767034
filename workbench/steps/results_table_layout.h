#pragma once
// Where the results tables screen puts its cells. The table's columns stand side by side from
// x 5 under the menu bar: the row numbers, then a column per results table, each as wide as its
// widest cell; five row slots follow the titles. Under them the mean line and the error line,
// each with its label in front: a 25-character label does not fit in front of the columns of an
// 80-character screen, so the labels and the statistics cells make a grid of their own, its cells
// in the columns' order. Neighbouring cells share their border line. The key hints stand at the
// bottom of the screen.
#include "workbench/steps/steps_level.h"

#include <array>
#include <cstdint>
#include <span>

#include "kit/window_record.h"
#include "workbench/records/result_column.h"
#include "workbench/records/result_statistics.h"
#include "workbench/records/results_buffer.h"

namespace processing {

inline constexpr int PAGE_ROWS = 5;
inline constexpr std::int16_t TABLE_LEFT = 5;
// The margin and the gap of every cell's box.
inline constexpr std::int16_t CELL_MARGIN = 4;
inline constexpr std::int16_t CELL_GAP = 2;

// A line of cells: its top and bottom border rows.
struct cell_band {
    std::int16_t top = 0;
    std::int16_t bottom = 0;
};

struct results_table_layout {
    int value_columns = 2; // the work's columns
    // Column c spans column_x[c]..column_x[c + 1]; column 0 holds the row numbers.
    std::array<std::int16_t, 5> column_x{};
    cell_band titles;
    std::array<cell_band, PAGE_ROWS> rows;
    // Cell c of a statistics line spans statistics_x[c]..statistics_x[c + 1]; cell 0 is the label.
    std::array<std::int16_t, 5> statistics_x{};
    cell_band mean;
    cell_band error;
    kit::window_record hints;

    std::int16_t right() const { return column_x[value_columns + 1]; }
};

// The statistics of the table a column shows (all 0 for the friction table of a kind without it).
const column_statistics& table_statistics(const results_statistics& statistics,
                                          results_table table);

// top is the row under the menu bar. The widths fit every row and statistic given and a zero in
// every format (an empty column is as wide as a filled one).
results_table_layout lay_out_results_table(const_results_view tables, std::int16_t result_rows,
                                           const results_statistics& statistics,
                                           std::span<const result_column> columns,
                                           std::int16_t top);

} // namespace processing
