/*
 * Condenses the results tables of one experiment into a series entry, where each result is the
 * mean and the spread of one table column, with a flag for whether the column held a value.
 */
#include "works/fluid/fluid_series.h"

#include "workbench/records/result_statistics.h"

namespace lab {

namespace {

series_result result_of(std::span<const processing::result_row, processing::RESULT_CAPACITY> rows,
                        std::int16_t result_rows, processing::result_field field) {
    const processing::column_statistics s = processing::statistics_of(rows, result_rows, field);
    // With no counted value, typed is false, and the plots and the table then leave the result out
    // instead of showing a measured zero.
    return {s.mean, s.rms, s.count > 0};
}

} // namespace

fluid_entry fluid_entry_of(const processing::results_tables& results, float radius_mm,
                           float reynolds) {
    using processing::result_field;
    const processing::const_results_view t = results.view();
    const std::int16_t n = results.result_rows;
    // Velocities and the drag force come from the first field of their tables, viscosities from
    // the second.
    return {.radius_mm = radius_mm,
            .reynolds = reynolds,
            .velocity_by_displacement = result_of(t.displacement, n, result_field::first),
            .velocity_by_velocity = result_of(t.velocity, n, result_field::first),
            .drag_force = result_of(t.friction, n, result_field::first),
            .viscosity_by_displacement = result_of(t.displacement, n, result_field::second),
            .viscosity_by_velocity = result_of(t.velocity, n, result_field::second)};
}

} // namespace lab
