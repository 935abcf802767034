#pragma once
// The plots of the collision's series against m2/m1: the velocities after the impact over v1,
// and the share of kinetic energy kept, with their error bars and, on F5, the theory for the
// balls' coefficient of restitution.
#include <optional>

#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "plotter/plot_variables.h"
#include "works/impact/impact_series.h"

namespace lab {

inline constexpr float IMPACT_PLOT_K_MAX = 5.5f;
inline constexpr int U1_POINT_COLOUR = 12; // also the energy ratio
inline constexpr int U2_POINT_COLOUR = 10;

// The world ranges (only those are set): k over 0 .. 5.5 for both; the velocity graph spans the
// theory for e and the points with their bars, the energy graph 0 .. 1.1 or the points' reach;
// each widened by a tenth of its span where the points or the theory reach.
plotter::plot_variables impact_velocity_range(const impact_series& series, float e);
plotter::plot_variables impact_energy_range(const impact_series& series);

struct impact_graphs {
    plotter::plot_variables velocities, energy; // as their frames were laid out
};

// Both graphs with their titles, points and legend, on the drawing page.
impact_graphs draw_impact_graphs(const impact_series& series, float e,
                                 plotter::graph_frame_state& frame);
// The three theory curves over the graphs, in 64 steps of their horizontal range.
void draw_impact_theory(const impact_graphs& graphs, float e);

// series.count >= 1. Drawn on page 1 and shown with the strip from bottom_bar's top edge down
// copied from page 0; each F5 adds the theory, any other key shows page 0 again and returns.
void plot_impact_dependencies(const impact_series& series, float e,
                              const kit::window_record& bottom_bar,
                              kit::window_record& prompt_window, plotter::graph_frame_state& frame);

} // namespace lab
