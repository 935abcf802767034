#pragma once
// The series of the viscous-liquid work: per ball radius, what the student typed into each
// results table (the terminal velocity and the viscosity of both fits, the drag force) and the
// Reynolds number of the ball's motion.
#include "workbench/records/results_buffer.h"
#include "works/series/kept_series.h"

namespace lab {

struct fluid_entry {
    float radius_mm = 0;
    float reynolds = 0;
    series_result velocity_by_displacement;
    series_result velocity_by_velocity;
    series_result drag_force;
    series_result viscosity_by_displacement;
    series_result viscosity_by_velocity;

    bool outside_stokes() const { return reynolds > 1; }
    bool has_velocity() const {
        return velocity_by_displacement.typed || velocity_by_velocity.typed;
    }
};

using fluid_series = kept_series<fluid_entry>;

// The entry of one experiment from its results tables.
fluid_entry fluid_entry_of(const processing::results_tables& results, float radius_mm,
                           float reynolds);

} // namespace lab
