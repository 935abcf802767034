/*
 * Files one interval value under its pixel column, keeping the rows there sorted and unique. Every
 * refusal is decided before the first write to the table.
 */
#include "workbench/records/interval_recording.h"

namespace processing {

record_result record_interval_point(interval_column_table& columns, std::int16_t px,
                                    std::int16_t py, float value, float abscissa,
                                    std::int16_t plot_y0, std::int16_t plot_y1) {
    if (py < plot_y0 || py > plot_y1) return {record_outcome::out_of_range};
    const int count = columns.interval_column_count;
    int c = 0;
    while (c < count && columns.interval_column_px[c] != px)
        ++c;
    // A full table still takes points for a pixel column it already has.
    if (c == count && count == INTERVAL_CAPACITY) return {record_outcome::too_many_columns};

    // A column that is about to be opened is empty, so only an existing one can refuse.
    if (c < count) {
        const interval_column& column = columns.interval_columns[c];
        // Compares with point_py, so the row of a rejected point stays taken.
        for (int j = 0; j < column.count; ++j)
            if (column.point_py[j] == py) return {record_outcome::same_row};
        if (column.count == COLUMN_CAPACITY) return {record_outcome::column_full};
    } else {
        columns.interval_column_px[c] = px;
        columns.interval_column_x[c] = abscissa;
        columns.interval_columns[c].count = 0;
        columns.interval_column_count = static_cast<std::int16_t>(count + 1);
    }

    interval_column& column = columns.interval_columns[c];
    int at = 0;
    while (at < column.count && column.point_py[at] < py)
        ++at;
    // Runs from the end so that no entry is overwritten before it is copied; the three arrays must
    // move together. With rows 40 and 60, row 50 gets at = 1 and 60 moves to index 2.
    for (int j = column.count; j > at; --j) {
        column.value[j] = column.value[j - 1];
        column.point_py[j] = column.point_py[j - 1];
        column.point_py_active[j] = column.point_py_active[j - 1];
    }
    column.value[at] = value;
    column.point_py[at] = py;
    column.point_py_active[at] = py;
    ++column.count;
    return {record_outcome::recorded, c};
}

} // namespace processing
