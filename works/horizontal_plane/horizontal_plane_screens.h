#pragma once
// The horizontal plane's screens over its series: the table of the experiments after each one,
// and the plots of the stopping distance and the friction coefficient against the initial speed.
#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/window_record.h"
#include "plotter/graph_layout.h"
#include "works/horizontal_plane/horizontal_plane_series.h"

namespace lab::horizontal_plane {

inline constexpr std::size_t TABLE_COLUMNS = 5;

// The left and right edges of the table's columns, laid out once from a row of zeros.
std::array<kit::window_record, TABLE_COLUMNS> table_columns();

// The last 8 entries of a series that has one, oldest at the top, under a title box whose top
// edge is `top`.
void show_table(const plane_series& series, std::int16_t top);

// Drawn on page 1 with the strip from bottom_bar's top edge down copied from page 0; each F5 adds
// the theory of the surfaces' mu, any other key shows page 0 again and returns.
void plot_dependencies(const plane_series& series, float surface_mu,
                       const kit::window_record& bottom_bar, kit::window_record& prompt_window,
                       plotter::graph_frame_state& frame);

} // namespace lab::horizontal_plane
