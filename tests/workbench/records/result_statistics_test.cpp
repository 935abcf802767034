/*
 * Checks processing::results_statistics_of, which averages one chosen field of each results table
 * and gives its sample error. The result columns of a work name the table and the averaged field,
 * so each test takes them from described_work and passes them in with a fixture's tables and a row
 * count. The first test pins those column choices; the later ones rely on them when they put the
 * meaningful number in the first or second field of a row.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "workbench/described_works.h"
#include "workbench/records/result_statistics.h"
#include "workbench/results_fixture.h"

namespace {

using processing::result_row;
using processing::results_table;

// The width of 9 pads a positive value with one leading space, so 9.8 becomes " 9.80e+00"; the
// expected strings must keep that space. Comparing text also absorbs float rounding beyond three
// digits.
std::string e92(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%9.2e", static_cast<double>(v));
    return buffer;
}

// The free fall averages g, the second field; the plane works the first, the friction force too.
TEST(ResultStatistics, AveragedFieldByWorkAndTable) {
    using processing::result_field;
    for (std::int16_t kind : {0, 1, 2})
        for (const processing::result_column& column : described_work(kind).result_columns)
            EXPECT_EQ(column.averaged, kind == 0 ? result_field::second : result_field::first)
                << "kind " << kind << ", table " << static_cast<int>(column.table);
    EXPECT_EQ(described_work(0).result_columns.size(), 2u);
    EXPECT_EQ(described_work(1).result_columns.size(), 2u);
    // Asserted, not just expected, because the next line indexes the third column.
    ASSERT_EQ(described_work(2).result_columns.size(), 3u);
    EXPECT_EQ(described_work(2).result_columns[2].table, results_table::friction);
}

struct statistics_case {
    const char* name;
    std::int16_t kind;
    std::vector<result_row> rows; // the displacement table
    // Given apart from rows.size() so that a case can claim fewer or more rows than it fills.
    std::int16_t result_rows;
    // Rows that are both marked used and below result_rows; the mean and the error divide by
    // numbers based on this count, not on result_rows.
    int count;
    const char* mean; // as %9.2e prints it
    const char* rms;
};

TEST(ResultStatistics, MeanAndSampleError) {
    // The rolling case worked through: 1, 2, 3, 4 have mean 2.5 and squared deviations summing to
    // 5, and the root of 5 / 3 is 1.29. With one value or none there is no n - 1 to divide by, and
    // the error is expected to be 0.
    const statistics_case cases[] = {
        // The error divides by n - 1 and is not divided by the square root of n.
        {"free fall, g only",
         0,
         {{1, 1.0f, 9.7f}, {1, 1.1f, 9.9f}},
         2,
         2,
         " 9.80e+00",
         " 1.41e-01"},
        {"single row", 0, {{1, 1.5f, 9.7f}}, 1, 1, " 9.70e+00", " 0.00e+00"},
        {"no row", 0, {}, 0, 0, " 0.00e+00", " 0.00e+00"},
        {"rolling, first field",
         1,
         {{1, 1.0f, 50.0f}, {1, 2.0f, 0}, {1, 3.0f, 0}, {1, 4.0f, 0}},
         4,
         4,
         " 2.50e+00",
         " 1.29e+00"},
        {"sliding, first field", 2, {{1, 0.2f, 0}, {1, 0.3f, 0}}, 2, 2, " 2.50e-01", " 7.07e-02"},
        {"unused rows left out",
         0,
         {{1, 0, 9.0f}, {0, 0, 100.0f}, {1, 0, 10.0f}},
         3,
         2,
         " 9.50e+00",
         " 7.07e-01"},
        {"rows past result_rows left out",
         1,
         {{1, 2.0f, 0}, {1, 4.0f, 0}, {1, 99.0f, 0}},
         2,
         2,
         " 3.00e+00",
         " 1.41e+00"},
        {"every row unused", 1, {{0, 2.0f, 0}, {0, 4.0f, 0}}, 2, 0, " 0.00e+00", " 0.00e+00"},
        {"result_rows past the capacity", 1, {{1, 1.0f, 0}}, 12, 1, " 1.00e+00", " 0.00e+00"},
    };
    for (const auto& c : cases) {
        results_fixture f;
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            f.displacement[i] = c.rows[i];
        auto s = processing::results_statistics_of(f.tables(), c.result_rows,
                                                   described_work(c.kind).result_columns);
        EXPECT_EQ(s.displacement.count, c.count) << c.name;
        EXPECT_EQ(e92(s.displacement.mean), c.mean) << c.name;
        EXPECT_EQ(e92(s.displacement.rms), c.rms) << c.name;
        // The velocity table stays empty in each case, so a count here would mean that
        // displacement rows leaked into it.
        EXPECT_EQ(s.velocity.count, 0) << c.name;
    }
}

TEST(ResultStatistics, EachTableItsOwnRowsAndFrictionForTheSlidingBlockOnly) {
    results_fixture f;
    // Each table has a different row unused, so a shared count or a shared used flag would give
    // wrong means. Friction uses rows 0 and 2: (0.5 + 0.7) / 2 = 0.6, while the 7 and 9 in the
    // second field must not be averaged.
    f.set(0, {1, 0.20f, 0}, {0, 0, 0}, {1, 0.5f, 7.0f});
    f.set(1, {1, 0.30f, 0}, {1, 0.25f, 0}, {0, 0, 0});
    f.set(2, {0, 0, 0}, {1, 0.35f, 0}, {1, 0.7f, 9.0f});
    auto sliding =
        processing::results_statistics_of(f.tables(), 3, described_work(2).result_columns);
    EXPECT_EQ(sliding.displacement.count, 2);
    EXPECT_FLOAT_EQ(sliding.displacement.mean, 0.25f);
    EXPECT_EQ(sliding.velocity.count, 2);
    EXPECT_FLOAT_EQ(sliding.velocity.mean, 0.30f);
    ASSERT_TRUE(sliding.friction.has_value());
    EXPECT_EQ(sliding.friction->count, 2);
    EXPECT_FLOAT_EQ(sliding.friction->mean, 0.6f);
    EXPECT_EQ(e92(sliding.friction->rms), " 1.41e-01");
    // The same tables still hold friction rows, so the missing statistics come from the columns of
    // the work and not from a lack of data.
    for (std::int16_t kind : {0, 1})
        EXPECT_FALSE(
            processing::results_statistics_of(f.tables(), 3, described_work(kind).result_columns)
                .friction.has_value())
            << "kind " << kind;
}

} // namespace
