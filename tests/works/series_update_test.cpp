/*
 * Checks how an experiment's results become a series entry and how entries enter a full series.
 * The first test adds made-up entries whose values all follow from their angle, so the angle alone
 * tells what a place in the series must hold. The second builds entries from result tables and
 * work records, where the flags come from the tables and the numbers from the records.
 */
#include <gtest/gtest.h>

#include "workbench/records/results_buffer.h"
#include "workbench/records/work_records.h"
#include "works/series_update.h"

namespace {

// Each number is the angle over a divisor of its own, so a field swapped with another or left
// behind in a move shows up. Angle 9 gives disp_mean 0.9, vel_mean 0.45 and fric_mean 0.225;
// has_disp is set as 9 is odd, has_fric as it divides by 3. The designated initialisers have to
// keep the order in which series_entry declares its members.
lab::series_entry entry_at(float angle) {
    return {.disp_mean = angle / 10,
            .vel_mean = angle / 20,
            .angle = angle,
            .fric_mean = angle / 40,
            .accel_theory = angle / 5,
            .disp_rms = angle / 100,
            .vel_rms = angle / 200,
            .fric_rms = angle / 400,
            .has_disp = int(angle) % 2 == 1,
            .has_vel = true,
            .has_fric = int(angle) % 3 == 0};
}

// Rebuilds the expected entry from its angle and compares exactly: both sides come from the same
// arithmetic and a move must not change a value, so no tolerance is needed.
void expect_entry(const lab::experiment_series& s, int i, float angle) {
    SCOPED_TRACE("entry " + std::to_string(i) + ", angle " + std::to_string(angle));
    const lab::series_entry e = entry_at(angle);
    EXPECT_EQ(s.entries[i].angle, e.angle);
    EXPECT_EQ(s.entries[i].disp_mean, e.disp_mean);
    EXPECT_EQ(s.entries[i].vel_mean, e.vel_mean);
    EXPECT_EQ(s.entries[i].fric_mean, e.fric_mean);
    EXPECT_EQ(s.entries[i].accel_theory, e.accel_theory);
    EXPECT_EQ(s.entries[i].disp_rms, e.disp_rms);
    EXPECT_EQ(s.entries[i].vel_rms, e.vel_rms);
    EXPECT_EQ(s.entries[i].fric_rms, e.fric_rms);
    EXPECT_EQ(s.entries[i].has_disp, e.has_disp);
    EXPECT_EQ(s.entries[i].has_vel, e.has_vel);
    EXPECT_EQ(s.entries[i].has_fric, e.has_fric);
}

// Twenty entries fill the series in order; the 21st drops the oldest, and every entry moves
// whole, so it keeps its values together.
TEST(SeriesUpdate, TheTwentyFirstExperimentDropsTheOldest) {
    lab::experiment_series s;
    for (int k = 1; k <= 20; ++k)
        lab::add_to_series(s, entry_at(float(k)));
    ASSERT_EQ(s.series_count, 20);
    for (int i = 0; i < 20; ++i)
        expect_entry(s, i, float(i + 1));

    // Angle 1 is gone and the rest moved down one place, so place i now holds angle i + 2, with 21
    // in the last.
    lab::add_to_series(s, entry_at(21.0f));
    ASSERT_EQ(s.series_count, 20);
    for (int i = 0; i < 20; ++i)
        expect_entry(s, i, float(i + 2));

    // A second entry past the limit shows that the dropping goes on: the series now runs from 3 to
    // 22.
    lab::add_to_series(s, entry_at(22.0f));
    EXPECT_EQ(s.series_count, 20);
    expect_entry(s, 0, 3.0f);
    expect_entry(s, 19, 22.0f);
}

// The has-flags say whether any filled row of a table was used; rows past result_rows do not
// count. The means and errors are those of the work's last report.
TEST(SeriesUpdate, EntryOfAnExperiment) {
    // All seven values differ, so a mean or error copied into the wrong field is noticed.
    processing::work_records work;
    work.disp_mean = 1.5f;
    work.disp_rms = 0.1f;
    work.vel_mean = 1.4f;
    work.vel_rms = 0.2f;
    work.fric_mean = 0.02f;
    work.fric_rms = 0.003f;
    work.accel_theory = 1.7f;
    struct row_case {
        const char* name;
        std::int16_t result_rows;
        int used_row; // the one row with used flags, -1 none
        std::int16_t disp, vel, fric;
        lab::series_entry expected_flags;
    };
    // In the last case the used flags stand in row 2 while result_rows is 2, so only rows 0 and 1
    // count and no flag is expected.
    const row_case cases[] = {
        {"displacement only", 1, 0, 1, 0, 0, {.has_disp = 1, .has_vel = 0, .has_fric = 0}},
        {"velocity only, in the second row", 2, 1, 0, 1, 0, {.has_disp = 0, .has_vel = 1}},
        {"all three", 3, 2, 1, 1, 1, {.has_disp = 1, .has_vel = 1, .has_fric = 1}},
        {"a used row past result_rows", 2, 2, 1, 1, 1, {}},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE(c.name);
        // New tables for each case, so that flags set for one do not carry over to the next.
        processing::results_tables results;
        results.result_rows = c.result_rows;
        if (c.used_row >= 0) {
            results.displacement_results[c.used_row].used = c.disp;
            results.velocity_results[c.used_row].used = c.vel;
            results.friction_results[c.used_row].used = c.fric;
        }
        const lab::series_entry e = lab::experiment_entry(results, work, 25.0f);
        EXPECT_EQ(e.has_disp, c.expected_flags.has_disp);
        EXPECT_EQ(e.has_vel, c.expected_flags.has_vel);
        EXPECT_EQ(e.has_fric, c.expected_flags.has_fric);
        // The numbers are expected in every case, even where no flag is set: they are copied
        // whatever the flags say.
        EXPECT_EQ(e.angle, 25.0f);
        EXPECT_EQ(e.disp_mean, 1.5f);
        EXPECT_EQ(e.disp_rms, 0.1f);
        EXPECT_EQ(e.vel_mean, 1.4f);
        EXPECT_EQ(e.vel_rms, 0.2f);
        EXPECT_EQ(e.fric_mean, 0.02f);
        EXPECT_EQ(e.fric_rms, 0.003f);
        EXPECT_EQ(e.accel_theory, 1.7f);
    }
}

} // namespace
