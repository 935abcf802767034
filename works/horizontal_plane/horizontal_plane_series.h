#pragma once
// The horizontal plane's series of experiments over the initial speed: what each left, the rows
// of its table and the points of its two plots.
#include <array>
#include <vector>

#include "works/series/kept_series.h"
#include "works/series/table_cell.h"

namespace lab::horizontal_plane {

struct plane_entry {
    float v0 = 0;            // m/s
    float stop_distance = 0; // m, the eighth measured distance
    float surface_mu = 0;    // the chosen surfaces'
    series_result mu_displacement, mu_velocity, force;
};

using plane_series = kept_series<plane_entry>;

// V0 and s, mu from the displacement, mu from the velocities, F, mu of the surfaces.
std::array<table_cell, 5> table_row(const plane_entry& e);

// s against V0^2, each one measurement; the theory's slope 1/(2 mu g).
std::vector<plot_point> distance_points(const plane_series& s);
float distance_slope(float mu);
// The typed mu against V0 with its error, from the displacement's or the velocities' results.
enum class mu_source { displacement, velocity };
std::vector<plot_point> mu_points(const plane_series& s, mu_source source);

} // namespace lab::horizontal_plane
