#pragma once
// How the point cursor of the lower graph walks over the interval columns: point by point down a
// column and on into the next, column by column, wrapping at both ends.
#include <cstdint>

#include "workbench/records/interval_columns.h"

namespace processing {

// A point of the lower graph: point `point` of column `column`.
struct column_point {
    int column = 0;
    int point = 0;
    bool operator==(const column_point&) const = default;
};

// The last point of the previous column (from column 0 to the last column).
column_point previous_column(const interval_column_table& t, column_point p);
// The first point of the next column (from the last column to column 0).
column_point next_column(const interval_column_table& t, column_point p);
// The point before, or the last one of the previous column.
column_point previous_point(const interval_column_table& t, column_point p);
// The point after, or the first one of the next column.
column_point next_point(const interval_column_table& t, column_point p);

// A point is in view while its row lies in y0..y1, the lower plot area.
bool in_view(const interval_column_table& t, column_point p, std::int16_t y0, std::int16_t y1);
// From p on (p itself first), point after point, the first point in view; false, and p left
// alone, when no point is.
bool forward_to_view(const interval_column_table& t, column_point& p, std::int16_t y0,
                     std::int16_t y1);

} // namespace processing
