#pragma once
// A measured point of a dependency plot: its mean with an error bar of +- its root-mean-square
// error.
#include <cstdint>

#include "plotter/plot_variables.h"

namespace lab {

inline constexpr std::int16_t ERROR_BAR_COLOUR = 0;
inline constexpr std::int16_t DISPLACEMENT_COLOUR = 12; // also the friction forces
inline constexpr std::int16_t VELOCITY_COLOUR = 10;
inline constexpr std::int16_t POINT_MARKER_SIZE = 2;

// The bar from mean - rms to mean + rms at x, then the point's marker in marker_colour over it.
void draw_error_bar(const plotter::plot_variables& plot, float x, float mean, float rms,
                    std::int16_t marker_colour);

// The marker of a measured point, also drawn in the legend.
void draw_point_marker(std::int16_t x, std::int16_t y, std::int16_t colour);

} // namespace lab
