/*
 * Condenses a finished experiment into one entry and stores it in a series held as parallel
 * arrays, oldest first. The entry pairs the report's statistics with flags found by scanning the
 * results tables. One index across the arrays stands for one experiment, so they must be shifted
 * and written together.
 */
#include "works/series_update.h"

#include <algorithm>

namespace lab {

namespace {

std::int16_t has_used_row(std::span<const processing::result_row, processing::RESULT_CAPACITY> rows,
                          std::int16_t result_rows) {
    // The count must not exceed RESULT_CAPACITY, as first() requires; rows within it may still be
    // unused, and an empty range gives 0.
    const auto filled = rows.first(std::size_t(processing::used_row_count(result_rows)));
    return std::any_of(filled.begin(), filled.end(),
                       [](const processing::result_row& r) { return r.used == 1; })
               ? 1
               : 0;
}

// Moves every entry one place towards the oldest; the oldest is lost.
template <typename T, std::size_t N> void drop_oldest(std::array<T, N>& a) {
    // Moving forwards is correct for this overlap because each target precedes its source; the
    // last slot keeps its old value until the caller overwrites it.
    std::move(a.begin() + 1, a.end(), a.begin());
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
        drop_oldest(s.series_disp_mean);
        drop_oldest(s.series_vel_mean);
        drop_oldest(s.series_angle);
        drop_oldest(s.series_fric_mean);
        drop_oldest(s.series_accel_theory);
        drop_oldest(s.series_disp_rms);
        drop_oldest(s.series_vel_rms);
        drop_oldest(s.series_fric_rms);
        drop_oldest(s.series_has_disp);
        drop_oldest(s.series_has_vel);
        drop_oldest(s.series_has_fric);
        // Brings a count above the capacity back, so the new entry lands in the slot just freed.
        s.series_count = SERIES_CAPACITY;
    } else {
        // A negative count is taken as an empty series: -2 becomes 1, and the entry goes to index
        // 0.
        s.series_count = static_cast<std::int16_t>(std::max<int>(s.series_count, 0) + 1);
    }
    const std::size_t i = std::size_t(s.series_count - 1);
    s.series_disp_mean[i] = e.disp_mean;
    s.series_vel_mean[i] = e.vel_mean;
    s.series_angle[i] = e.angle;
    s.series_fric_mean[i] = e.fric_mean;
    s.series_accel_theory[i] = e.accel_theory;
    s.series_disp_rms[i] = e.disp_rms;
    s.series_vel_rms[i] = e.vel_rms;
    s.series_fric_rms[i] = e.fric_rms;
    s.series_has_disp[i] = e.has_disp;
    s.series_has_vel[i] = e.has_vel;
    s.series_has_fric[i] = e.has_fric;
}

} // namespace lab
