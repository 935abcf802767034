/*
 * Checks how results are filed into the three parallel tables, where one row index stands for one
 * experiment. A store goes to the current row while the recorded flag is set; with the flag clear,
 * it first opens a new row and sets the flag. The tests therefore clear the flag to begin another
 * experiment, then look at the row count, the flag and the contents of the tables. Deletion has to
 * move all three tables together and keep the flag true to whether the newest row still belongs to
 * the current experiment.
 */
#include <gtest/gtest.h>

#include <string>

#include "workbench/records/results_rows.h"
#include "workbench/results_fixture.h"

namespace {

using processing::result_row;
using processing::results_table;

void expect_row(const result_row& row, const result_row& expected, const std::string& what) {
    EXPECT_EQ(row.used, expected.used) << what;
    EXPECT_FLOAT_EQ(row.first, expected.first) << what;
    EXPECT_FLOAT_EQ(row.second, expected.second) << what;
}

// Passes the fixture's row count and flag along with its tables, since a store can change both;
// calls made one after another on a fixture thus build on each other.
void store(results_fixture& f, results_table slot, float value, float g = 0.0f) {
    processing::store_result(f.tables(), f.rows, f.recorded, slot, value, g);
}

TEST(ResultsRows, OneRowPerExperimentWithTheStoredFields) {
    results_fixture f;
    // V0 and g read off the displacement law; g typed with its sign.
    store(f, results_table::displacement, 1.5f, -9.7f);
    EXPECT_EQ(f.rows, 1);
    EXPECT_EQ(f.recorded, 1);
    expect_row(f.displacement[0], {1, 1.5f, 9.7f}, "displacement");
    // The velocity processing of the same experiment fills the same row.
    store(f, results_table::velocity, 1.4f, 9.9f);
    EXPECT_EQ(f.rows, 1);
    expect_row(f.velocity[0], {1, 1.4f, 9.9f}, "velocity");
    // The friction force is kept without its sign, g (0 here) as it is.
    store(f, results_table::friction, -0.02f);
    expect_row(f.friction[0], {1, 0.02f, 0.0f}, "friction");
    // Storing again overwrites that table's fields of the row.
    store(f, results_table::displacement, -1.6f, 9.8f);
    EXPECT_EQ(f.rows, 1);
    expect_row(f.displacement[0], {1, -1.6f, 9.8f}, "displacement again");
    expect_row(f.displacement[1], {0, 0, 0}, "no second row");

    // The next experiment opens the next row.
    f.recorded = 0;
    store(f, results_table::velocity, 2.0f);
    EXPECT_EQ(f.rows, 2);
    expect_row(f.velocity[1], {1, 2.0f, 0.0f}, "second experiment");
    expect_row(f.displacement[1], {0, 0, 0}, "its displacement row");
}

// The eleventh experiment finds the tables full, so the oldest row drops out and the others move
// up by one: row 0 ends with experiment 2 and row 9 with experiment 11.
TEST(ResultsRows, ElevenExperimentsKeepTheLastTen) {
    results_fixture f;
    for (int e = 1; e <= 11; ++e) {
        f.recorded = 0;
        store(f, results_table::displacement, static_cast<float>(e));
        // Velocity and friction are stored for some experiments only, so their gaps must travel
        // with the displacement rows. Experiment 11 has neither, while experiment 10 had a
        // velocity in row 9 before the move; the reopened row must therefore be emptied in all the
        // tables.
        if (e % 2 == 0) store(f, results_table::velocity, 100.0f + e);
        if (e % 3 == 0) store(f, results_table::friction, 200.0f + e);
    }
    EXPECT_EQ(f.rows, 10);
    EXPECT_EQ(f.recorded, 1);
    for (int i = 0; i < 10; ++i) {
        int e = i + 2; // experiment of row i
        std::string what = "row " + std::to_string(i);
        expect_row(f.displacement[i], {1, float(e), 0}, what + " displacement");
        EXPECT_EQ(f.velocity[i].used, e % 2 == 0 ? 1 : 0) << what << " velocity";
        if (e % 2 == 0) {
            EXPECT_FLOAT_EQ(f.velocity[i].first, 100.0f + e) << what;
        }
        EXPECT_EQ(f.friction[i].used, e % 3 == 0 ? 1 : 0) << what << " friction";
        if (e % 3 == 0) {
            EXPECT_FLOAT_EQ(f.friction[i].first, 200.0f + e) << what;
        }
    }
}

// A set flag normally means that the newest row is reused, but with a row count of 0 there is
// none. Row 0 must be opened instead of an index of -1 being returned.
TEST(ResultsRows, NoRowAtAllIsOpenedWhateverTheFlag) {
    results_fixture f;
    f.recorded = 1;
    EXPECT_EQ(processing::allocate_result_row(f.tables(), f.rows, f.recorded), 0);
    EXPECT_EQ(f.rows, 1);
}

struct deletion_case {
    const char* name;
    int rows;
    std::int16_t recorded;
    int deleted;
    // Stays 1 only when the flag was set and an earlier row than the newest was deleted.
    std::int16_t recorded_after;
};

TEST(ResultsRows, DeletingMovesTheLaterRowsUp) {
    const deletion_case cases[] = {
        {"first of three", 3, 1, 0, 1},
        {"middle of three", 3, 0, 1, 0},
        // The current experiment's row is the newest: once it is deleted the next value opens a
        // new row rather than overwrite the experiment before.
        {"newest of three, current experiment's", 3, 1, 2, 0},
        {"newest of three, no current row", 3, 0, 2, 0},
        {"the only row", 1, 1, 0, 0},
        {"first of ten", 10, 1, 0, 1},
        {"last of ten", 10, 0, 9, 0},
    };
    for (const auto& c : cases) {
        results_fixture f;
        for (int i = 0; i < c.rows; ++i)
            f.set(i, {1, float(i), 0}, {std::int16_t(i % 2), 10.0f + i, 0}, {1, 20.0f + i, 0});
        f.rows = static_cast<std::int16_t>(c.rows);
        f.recorded = c.recorded;
        ASSERT_TRUE(processing::delete_result_row(f.tables(), f.rows, f.recorded, c.deleted))
            << c.name;
        EXPECT_EQ(f.rows, c.rows - 1) << c.name;
        EXPECT_EQ(f.recorded, c.recorded_after) << c.name;
        for (int i = 0; i < c.rows - 1; ++i) {
            // Rows before the deleted one stay and later ones come from one place below. With row
            // 1 of three deleted, row 0 keeps 0 and row 1 now holds what was in row 2.
            int from = i < c.deleted ? i : i + 1;
            std::string what = std::string(c.name) + ", row " + std::to_string(i);
            expect_row(f.displacement[i], {1, float(from), 0}, what);
            expect_row(f.velocity[i], {std::int16_t(from % 2), 10.0f + from, 0}, what);
            expect_row(f.friction[i], {1, 20.0f + from, 0}, what);
        }
        // The place freed at the end must be marked unused in each table, or the last row would
        // remain there as a duplicate.
        EXPECT_EQ(f.displacement[c.rows - 1].used, 0) << c.name;
        EXPECT_EQ(f.velocity[c.rows - 1].used, 0) << c.name;
        EXPECT_EQ(f.friction[c.rows - 1].used, 0) << c.name;
    }
}

TEST(ResultsRows, DeletedCurrentRowIsNotReplacedByAnEarlierOne) {
    results_fixture f;
    store(f, results_table::displacement, 1.0f, 9.7f);
    f.recorded = 0;
    store(f, results_table::displacement, 1.1f, 9.9f);
    // Row 1 is the newest and belongs to the current experiment, so deleting it also clears the
    // flag. The next store then opens row 1 again; with the flag left set it would overwrite row 0
    // and the count would stay at 1.
    ASSERT_TRUE(processing::delete_result_row(f.tables(), f.rows, f.recorded, 1));
    store(f, results_table::displacement, 1.2f, 9.8f);
    EXPECT_EQ(f.rows, 2);
    expect_row(f.displacement[0], {1, 1.0f, 9.7f}, "the first experiment's row");
    expect_row(f.displacement[1], {1, 1.2f, 9.8f}, "the current experiment's new row");
}

TEST(ResultsRows, DeletingARowThatIsNotThereChangesNothing) {
    results_fixture f;
    f.set(0, {1, 1.0f, 9.7f});
    f.rows = 1;
    f.recorded = 1;
    // One index below the range, one equal to the row count, and one past the ten rows the tables
    // hold.
    for (int r : {-1, 1, 10}) {
        EXPECT_FALSE(processing::delete_result_row(f.tables(), f.rows, f.recorded, r)) << r;
        EXPECT_EQ(f.rows, 1);
        EXPECT_EQ(f.recorded, 1);
        expect_row(f.displacement[0], {1, 1.0f, 9.7f}, "row 0");
    }
}

} // namespace
