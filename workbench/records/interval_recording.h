#pragma once
// Putting the value of an interval into the interval columns, by its pixel on the lower graph.
#include <cstdint>

#include "workbench/records/interval_columns.h"

namespace processing {

enum class record_outcome : std::int16_t {
    recorded,
    out_of_range,     // the row lies above or below the plot area
    too_many_columns, // a new pixel column, and all 20 are in use
    column_full,      // the column holds 6 points already
    same_row,         // the column has a point on this row
};

struct record_result {
    record_outcome outcome = record_outcome::recorded;
    int column = -1; // the column the point went into, when recorded
};

// Records (value, py) in the column of pixel column px, opening a new column (with the abscissa)
// at the end when there is none; the points of a column stay in increasing order of row. Nothing
// changes unless the outcome is `recorded`.
record_result record_interval_point(interval_column_table& columns, std::int16_t px,
                                    std::int16_t py, float value, float abscissa,
                                    std::int16_t plot_y0, std::int16_t plot_y1);

} // namespace processing
