#pragma once
// The theory curves drawn over the dependency plots, in the plot area of the graph's layout.
#include <cstdint>

#include "experiment/lab_setup.h"

#include "plotter/plot_variables.h"

namespace lab {

inline constexpr std::int16_t THEORY_COLOUR = 9;

// The acceleration of the rolling body over the graph's horizontal range, in 50 steps from
// (world_x_min, 0); it ends where sin(angle) reaches 1.
void draw_rolling_theory(const plotter::plot_variables& plot, body body_kind);
// The constant friction coefficient across the plot area.
void draw_friction_coefficient_theory(const plotter::plot_variables& plot);
// The friction force of the block over the graph's horizontal range, in 50 steps.
void draw_friction_force_theory(const plotter::plot_variables& plot, float body_mass);

} // namespace lab
