#pragma once
// The curve of a fitted law over the graph: 101 points across the horizontal world range, joined
// by segments that are drawn only where both ends lie strictly inside the data area.
#include "workbench/steps/steps_level.h"

#include <cstdint>
#include <span>
#include <vector>

#include "plotter/plot_variables.h"

namespace processing {

inline constexpr int LAW_CURVE_POINTS = 101;

// y = sum of c[j] x^j, the powers of x accumulated in float; c[0] is the constant term.
float law_value(std::span<const float> c, float x);

// The abscissa of curve point i (0..100): world_x_min + 0.01 i (world_x_max - world_x_min).
float law_curve_abscissa(float world_x_min, float world_x_max, int i);

struct pixel {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const pixel&, const pixel&) = default;
};

struct curve_segment {
    pixel from;
    pixel to;
    friend bool operator==(const curve_segment&, const curve_segment&) = default;
};

// A segment is drawn only when both of its ends lie strictly inside plot_x0..plot_x1 and
// plot_y0..plot_y1: one end on the frame is enough to drop it.
bool segment_inside(const curve_segment& segment, const plotter::plot_variables& plot);

// The segments of the law's curve to draw, in order, mapped into the plot's data area.
std::vector<curve_segment> law_curve(std::span<const float> c, const plotter::plot_variables& plot);
// The same for a law whose value is not a polynomial of its coefficients.
std::vector<curve_segment> law_curve(float (*value)(std::span<const float> c, float x),
                                     std::span<const float> c, const plotter::plot_variables& plot);

} // namespace processing
