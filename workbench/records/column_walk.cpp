/*
 * Moves a cursor over the points of the interval table as one closed ring and finds the next point
 * whose row lies in a given band. The point steps hand over to the column steps at a column's end,
 * and the forward search repeats the point step until the view test passes. The table is only
 * read, with its counts clamped to the array sizes.
 */
#include "workbench/records/column_walk.h"

#include <algorithm>

namespace processing {

namespace {

// At least 1 even for an empty table, because the column steps take a remainder by it.
int column_count(const interval_column_table& t) {
    return std::clamp<int>(t.interval_column_count, 1, INTERVAL_CAPACITY);
}

int point_count(const interval_column_table& t, int column) {
    return std::clamp<int>(t.interval_columns[static_cast<std::size_t>(column)].count, 0,
                           COLUMN_CAPACITY);
}

// An empty column still gives point 0, which in_view then turns down.
int last_point(const interval_column_table& t, int column) {
    return std::max(point_count(t, column) - 1, 0);
}

} // namespace

column_point previous_column(const interval_column_table& t, column_point p) {
    const int n = column_count(t);
    // Adding n - 1 keeps the dividend from going negative: column 0 of 5 gives 4 % 5 = 4.
    const int c = (p.column + n - 1) % n;
    return {c, last_point(t, c)};
}

column_point next_column(const interval_column_table& t, column_point p) {
    return {(p.column + 1) % column_count(t), 0};
}

column_point previous_point(const interval_column_table& t, column_point p) {
    if (p.point > 0) return {p.column, p.point - 1};
    return previous_column(t, p);
}

column_point next_point(const interval_column_table& t, column_point p) {
    if (p.point + 1 < point_count(t, p.column)) return {p.column, p.point + 1};
    return next_column(t, p);
}

bool in_view(const interval_column_table& t, column_point p, std::int16_t y0, std::int16_t y1) {
    if (p.column >= column_count(t) || p.point >= point_count(t, p.column)) return false;
    // Reads point_py, not point_py_active, so a rejected point still counts as in view.
    const std::int16_t py = t.interval_columns[static_cast<std::size_t>(p.column)]
                                .point_py[static_cast<std::size_t>(p.point)];
    return y0 <= py && py <= y1;
}

bool forward_to_view(const interval_column_table& t, column_point& p, std::int16_t y0,
                     std::int16_t y1) {
    column_point q = p;
    // Every point is passed at most once before the walk is back where it started.
    for (int steps = 0; steps <= INTERVAL_CAPACITY * COLUMN_CAPACITY; ++steps) {
        if (in_view(t, q, y0, y1)) {
            p = q;
            return true;
        }
        q = next_point(t, q);
    }
    return false;
}

} // namespace processing
