#include <gtest/gtest.h>

#include <string>

#include "support/lab_fixture.h"
#include "support/screen_check.h"
#include "works/experiment_series.h"
#include "works/experiment_table.h"

namespace {

using screen_check::area_has_other_than;
using screen_check::area_is;
using screen_check::live_page;
using screen_check::pattern_is;

// Under a header that ends on row 28: the title box 82..558 x 29..51, then rows 32 pixels high,
// each one below the last. Rolling columns 5..305, 305..461, 461..617; sliding columns 5..137,
// 137..261, 261..385, 385..525.
constexpr int TOP = 29;
constexpr int FIRST_ROW = 51;
constexpr int ROW_PITCH = 33;

int row_top(int r) {
    return FIRST_ROW + r * ROW_PITCH;
}

class ExperimentTable : public lab_test::lab_screen {
  protected:
    // Entries with every result, at angles 1, 2, ... degrees.
    static lab::experiment_series full_series(int count) {
        lab::experiment_series s;
        s.series_count = static_cast<std::int16_t>(count);
        for (int i = 0; i < count; ++i) {
            s.entries[i].angle = float(i + 1);
            s.entries[i].accel_theory = 0.1f * float(i + 1);
            s.entries[i].disp_mean = 0.2f * float(i + 1);
            s.entries[i].vel_mean = 0.3f * float(i + 1);
            s.entries[i].fric_mean = 0.01f * float(i + 1);
            s.entries[i].has_disp = s.entries[i].has_vel = s.entries[i].has_fric = 1;
        }
        return s;
    }
};

// A cell the experiment stored nothing for is blue inside its row frame; one with a value is a
// blue box with light grey text.
::testing::AssertionResult cell_is(const screen_check::picture& p, int x1, int x2, int row,
                                   bool has_value) {
    const int top = row_top(row) + 1;
    const int bottom = row_top(row) + 31;
    if (!has_value) return area_is(p, x1, top, x2, bottom, 1);
    bool text = false;
    for (int y = top; y <= bottom; ++y)
        for (int x = x1; x <= x2; ++x) {
            if (p.at(x, y) != 1 && p.at(x, y) != 7)
                return ::testing::AssertionFailure()
                       << "pixel " << screen_check::pixel_name(x, y) << " is colour " << p.at(x, y)
                       << " in a cell of blue and light grey";
            text = text || p.at(x, y) == 7;
        }
    if (text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no text (colour 7) in the cell " << x1 << ".." << x2 << " of row " << row;
}

// Ten rolling entries show the last eight, entries 2..9 oldest at the top: the two oldest stored
// no velocity result and the third no displacement result, so only the third's empty cell shows.
TEST_F(ExperimentTable, RollingShowsTheLastEightInThreeColumns) {
    lab::experiment_series s = full_series(10);
    s.entries[0].has_vel = s.entries[1].has_vel = 0;
    s.entries[2].has_disp = 0;
    lab::show_experiment_table(s, 0, TOP);
    const auto p = live_page(0);

    EXPECT_TRUE(area_is(p, 82, 29, 558, 29, 1));
    EXPECT_TRUE(area_is(p, 82, 51, 558, 51, 15)) << "the first row's frame over the title's edge";
    EXPECT_TRUE(area_has_other_than(p, 83, 30, 557, 50, 1));
    EXPECT_TRUE(area_is(p, 0, 29, 81, 50, 7));

    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const int top = row_top(r);
        const int bottom = top + 32;
        // The white frame round the whole row, grey beyond it.
        EXPECT_TRUE(area_is(p, 5, top, 617, top, 15));
        EXPECT_TRUE(area_is(p, 5, bottom, 617, bottom, 15));
        EXPECT_TRUE(area_is(p, 5, top, 5, bottom, 15));
        EXPECT_TRUE(area_is(p, 617, top, 617, bottom, 15));
        EXPECT_TRUE(area_is(p, 618, top + 1, 639, bottom, 7));
        EXPECT_TRUE(area_is(p, 0, top, 4, bottom, 7));
        EXPECT_TRUE(cell_is(p, 6, 304, r, true));
        EXPECT_TRUE(cell_is(p, 306, 460, r, r != 0));
        EXPECT_TRUE(cell_is(p, 462, 616, r, true));
    }
    // Row 0 ends on row 83, row 1 starts on row 84: two white lines.
    EXPECT_TRUE(pattern_is(p, 4, row_top(1) - 1, {"7FFF", "7FFF", "7F11", "7F11"}, 0, 0));
    EXPECT_TRUE(area_is(p, 0, row_top(8) + 1, 639, 349, 7)) << "an eighth row at most";
}

// A sliding table has four columns, the angle cell without the theory, the friction force last;
// fewer than eight entries show them all.
TEST_F(ExperimentTable, SlidingShowsTheFrictionForceInAFourthColumn) {
    lab::experiment_series s = full_series(3);
    s.entries[1].has_fric = 0;
    s.entries[2].has_disp = 0;
    lab::show_experiment_table(s, 1, TOP);
    const auto p = live_page(0);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const int top = row_top(r);
        EXPECT_TRUE(area_is(p, 5, top, 525, top, 15));
        EXPECT_TRUE(area_is(p, 525, top, 525, top + 32, 15));
        EXPECT_TRUE(area_is(p, 526, top + 1, 639, top + 32, 7));
        EXPECT_TRUE(cell_is(p, 6, 136, r, true));
        EXPECT_TRUE(cell_is(p, 138, 260, r, r != 2));
        EXPECT_TRUE(cell_is(p, 262, 384, r, true));
        EXPECT_TRUE(cell_is(p, 386, 524, r, r != 1));
    }
    EXPECT_TRUE(area_is(p, 0, row_top(3) + 1, 639, 349, 7));
}

} // namespace
