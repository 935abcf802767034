/*
 * Turns a finished experiment into a series entry and stores it in a fixed-size list ordered from
 * oldest to newest. The two steps are separate: the first only reads the results and the work's
 * records, the second changes only the series. Callers find the newest entry at series_count - 1.
 */
#include "works/series_update.h"

#include <algorithm>

namespace lab {

namespace {

// Looks only at the rows that used_row_count allows for, so marks left further down the table
// don't count. With no rows the answer is false.
bool has_used_row(std::span<const processing::result_row, processing::RESULT_CAPACITY> rows,
                  std::int16_t result_rows) {
    const auto filled = rows.first(std::size_t(processing::used_row_count(result_rows)));
    return std::any_of(filled.begin(), filled.end(),
                       [](const processing::result_row& r) { return r.used == 1; });
}

} // namespace

series_entry experiment_entry(const processing::results_tables& results,
                              const processing::work_records& work, float plane_angle_deg) {
    const processing::const_results_view tables = results.view();
    return {.disp_mean = work.disp_mean,
            .vel_mean = work.vel_mean,
            .angle = plane_angle_deg,
            .fric_mean = work.fric_mean,
            .accel_theory = work.accel_theory,
            .disp_rms = work.disp_rms,
            .vel_rms = work.vel_rms,
            .fric_rms = work.fric_rms,
            .has_disp = has_used_row(tables.displacement, results.result_rows),
            .has_vel = has_used_row(tables.velocity, results.result_rows),
            .has_fric = has_used_row(tables.friction, results.result_rows)};
}

void add_to_series(experiment_series& s, const series_entry& e) {
    if (s.series_count >= SERIES_CAPACITY) {
        // Shifts each entry down one place, which frees the last slot; the count is then set to
        // the capacity, even if it came in larger.
        std::move(s.entries.begin() + 1, s.entries.end(), s.entries.begin());
        s.series_count = SERIES_CAPACITY;
    } else {
        // A negative count is treated as an empty series: -1 becomes 1 and the entry lands at
        // index 0.
        s.series_count = static_cast<std::int16_t>(std::max<int>(s.series_count, 0) + 1);
    }
    s.entries[std::size_t(s.series_count - 1)] = e;
}

} // namespace lab
