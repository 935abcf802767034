/*
 * Checks how a cursor, a column index plus a point index, travels over a table of interval
 * columns. One small table built by a helper feeds both tests. The first makes single steps
 * between columns and points and compares where they land; the second searches forward for a point
 * whose row lies in a given range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/records/column_walk.h"

namespace {

using processing::column_point;
using processing::interval_column_table;

// Columns of 2, 1 and 3 points whose rows are 100 + 10 * column + point.
interval_column_table three_columns() {
    interval_column_table t;
    // Uneven counts make a wrap or a column change land on a different point index, so a mix-up of
    // column sizes shows.
    t.interval_column_count = 3;
    const int counts[] = {2, 1, 3};
    for (int c = 0; c < 3; ++c) {
        t.interval_columns[c].count = static_cast<std::int16_t>(counts[c]);
        for (int j = 0; j < counts[c]; ++j)
            t.interval_columns[c].point_py[j] = t.interval_columns[c].point_py_active[j] =
                static_cast<std::int16_t>(100 + 10 * c + j);
    }
    return t;
}

TEST(ColumnWalk, MovesAndWrapsAcrossColumns) {
    enum class key { left, right, up, down };
    struct move {
        key k;
        column_point from;
        column_point to;
    };
    // Stepping left from the first column lands on the last point of the last one: {0, 0} gives
    // {2, 2}.
    const move moves[] = {
        {key::left, {0, 0}, {2, 2}},  {key::left, {2, 0}, {1, 0}}, {key::right, {2, 1}, {0, 0}},
        {key::right, {0, 1}, {1, 0}}, {key::up, {0, 1}, {0, 0}},   {key::up, {1, 0}, {0, 1}},
        {key::up, {0, 0}, {2, 2}},    {key::down, {0, 1}, {1, 0}}, {key::down, {2, 1}, {2, 2}},
        {key::down, {2, 2}, {0, 0}},
    };
    const interval_column_table t = three_columns();
    for (const move& m : moves) {
        SCOPED_TRACE("key " + std::to_string(int(m.k)) + " from (" + std::to_string(m.from.column) +
                     ", " + std::to_string(m.from.point) + ")");
        column_point p = m.from;
        switch (m.k) {
        case key::left:
            p = processing::previous_column(t, p);
            break;
        case key::right:
            p = processing::next_column(t, p);
            break;
        case key::up:
            p = processing::previous_point(t, p);
            break;
        case key::down:
            p = processing::next_point(t, p);
            break;
        }
        EXPECT_EQ(p.column, m.to.column);
        EXPECT_EQ(p.point, m.to.point);
    }
}

// Points out of the rows y0..y1 are skipped, rejected ones are not; with none in view the walk
// gives up and leaves the point where it was.
TEST(ColumnWalk, ForwardToAPointInView) {
    struct forward_case {
        column_point from;
        int y0, y1;
        bool found;
        column_point to;
    };
    // The search includes its starting point and both ends of the range: 122..122 still finds row
    // 122. From {2, 1} it passes row 122 and wraps to row 100.
    const forward_case cases[] = {
        {{0, 0}, 100, 200, true, {0, 0}}, {{0, 0}, 110, 200, true, {1, 0}},
        {{2, 1}, 100, 110, true, {0, 0}}, {{1, 0}, 122, 122, true, {2, 2}},
        {{0, 1}, 0, 99, false, {0, 1}},
    };
    interval_column_table t = three_columns();
    // Only the active copy becomes -1; point_py keeps 110, so the second case must still stop at
    // {1, 0}.
    t.interval_columns[1].point_py_active[0] = -1;
    for (const forward_case& f : cases) {
        SCOPED_TRACE("rows " + std::to_string(f.y0) + ".." + std::to_string(f.y1));
        column_point p = f.from;
        EXPECT_EQ(processing::forward_to_view(t, p, std::int16_t(f.y0), std::int16_t(f.y1)),
                  f.found);
        EXPECT_EQ(p.column, f.to.column);
        EXPECT_EQ(p.point, f.to.point);
    }
}

} // namespace
