/*
 * Checks how single points are entered into a table of interval columns. Each test starts from an
 * empty table, records points one by one and looks at the outcome returned for each. The table is
 * then compared with the expected columns, so a refused point that left a trace would show up. The
 * order of the calls matters, because columns open in the order their pixels first appear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "workbench/records/interval_recording.h"

namespace {

using processing::record_outcome;

// Rows grow downwards, so TOP is the smaller number; both limits themselves are accepted.
constexpr std::int16_t TOP = 200;
constexpr std::int16_t BOTTOM = 300;

struct entry {
    int px;
    int py;
};

// Points recorded one after the other go into the column of their pixel column, each column's
// rows kept in increasing order with their values beside them; the table only changes for a
// point that is recorded.
TEST(IntervalRecording, ColumnsByPixelRowsInOrder) {
    struct recording_case {
        const char* what;
        std::vector<entry> entries;
        std::vector<record_outcome> outcomes;
        std::vector<int> column_px;
        std::vector<std::vector<int>> rows; // of each column
    };
    using enum record_outcome;
    const recording_case cases[] = {
        {"rows sorted within a column",
         {{100, 250}, {100, 220}, {100, 280}, {100, 230}},
         {recorded, recorded, recorded, recorded},
         {100},
         {{220, 230, 250, 280}}},
        {"new pixel columns open at the end",
         {{150, 250}, {100, 250}, {150, 240}},
         {recorded, recorded, recorded},
         {150, 100},
         {{240, 250}, {250}}},
        {"a row taken twice", {{100, 250}, {100, 250}}, {recorded, same_row}, {100}, {{250}}},
        {"the plot area's edges are inside it",
         {{100, TOP - 1}, {100, TOP}, {100, BOTTOM}, {100, BOTTOM + 1}},
         {out_of_range, recorded, recorded, out_of_range},
         {100},
         {{TOP, BOTTOM}}},
        {"a 7th point",
         {{100, 201}, {100, 202}, {100, 203}, {100, 204}, {100, 205}, {100, 206}, {100, 207}},
         {recorded, recorded, recorded, recorded, recorded, recorded, column_full},
         {100},
         {{201, 202, 203, 204, 205, 206}}},
    };
    for (const recording_case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case keeps columns of an earlier case from taking part.
        processing::interval_column_table t;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const entry& e = c.entries[i];
            // The value and the abscissa are derived from the pixels, so each stored number can be
            // traced to its point: row 220 carries 22 and pixel column 100 carries 1. A value left
            // behind when rows are shifted to make room would no longer match its row.
            const auto result =
                processing::record_interval_point(t, std::int16_t(e.px), std::int16_t(e.py),
                                                  float(e.py) / 10, float(e.px) / 100, TOP, BOTTOM);
            EXPECT_EQ(result.outcome, c.outcomes[i]) << "entry " << i;
        }
        // The size checks are fatal because the loops below index by the expected sizes.
        ASSERT_EQ(t.interval_column_count, int(c.column_px.size()));
        for (std::size_t k = 0; k < c.column_px.size(); ++k) {
            EXPECT_EQ(t.interval_column_px[k], c.column_px[k]);
            EXPECT_EQ(t.interval_column_x[k], float(c.column_px[k]) / 100) << "column " << k;
            const processing::interval_column& column = t.interval_columns[k];
            ASSERT_EQ(column.count, int(c.rows[k].size())) << "column " << k;
            for (std::size_t j = 0; j < c.rows[k].size(); ++j) {
                EXPECT_EQ(column.point_py[j], c.rows[k][j]) << "column " << k << " point " << j;
                EXPECT_EQ(column.point_py_active[j], c.rows[k][j]);
                EXPECT_EQ(column.value[j], float(c.rows[k][j]) / 10);
            }
        }
    }
}

// With 20 columns in use a new pixel column is refused; an existing one still takes points.
TEST(IntervalRecording, TwentyColumnsAtMost) {
    processing::interval_column_table t;
    // Pixel columns 100 to 119 fill the table with one point each, all in row 250.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(
            processing::record_interval_point(t, std::int16_t(100 + i), 250, 1, 0, TOP, BOTTOM)
                .outcome,
            record_outcome::recorded);
    const auto refused = processing::record_interval_point(t, 50, 250, 1, 0, TOP, BOTTOM);
    EXPECT_EQ(refused.outcome, record_outcome::too_many_columns);
    EXPECT_EQ(t.interval_column_count, 20);
    // Pixel column 119 was the last one opened, so it has index 19, and row 260 becomes its second
    // point.
    const auto taken = processing::record_interval_point(t, 119, 260, 1, 0, TOP, BOTTOM);
    EXPECT_EQ(taken.outcome, record_outcome::recorded);
    EXPECT_EQ(taken.column, 19);
    EXPECT_EQ(t.interval_columns[19].count, 2);
}

} // namespace
