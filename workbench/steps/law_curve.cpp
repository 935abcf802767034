/*
 * Turns a law, given as a function and its coefficients, into line segments in screen pixels. The
 * law is sampled at evenly spaced abscissas across the plot's world range, each sample is
 * converted to a pixel, and neighbouring pixels are joined if both lie inside the plot. Nothing is
 * drawn here; the caller gets the segments from left to right.
 */
#include "workbench/steps/law_curve.h"

#include "kit/world_to_screen.h"

namespace processing {

// Coefficients run from the constant term upwards, with the power of x built up along the way: {2,
// 3, 1} at x = 2 gives 2 + 6 + 4 = 12. An empty span gives 0.
float law_value(std::span<const float> c, float x) {
    float y = 0.0f;
    float power = 1.0f;
    for (float coefficient : c) {
        y += coefficient * power;
        power *= x;
    }
    return y;
}

// Each step is a hundredth of the range: from 0 to 5, i = 20 gives 1.
float law_curve_abscissa(float world_x_min, float world_x_max, int i) {
    return world_x_min + 0.01f * static_cast<float>(i) * (world_x_max - world_x_min);
}

namespace {

// Pixels on the frame itself count as outside, so a curve cannot paint over it.
bool strictly_inside(pixel p, const plotter::plot_variables& plot) {
    return plot.plot_x0 < p.x && p.x < plot.plot_x1 && plot.plot_y0 < p.y && p.y < plot.plot_y1;
}

pixel curve_point(float (*value)(std::span<const float>, float), std::span<const float> c,
                  const plotter::plot_variables& plot, int i) {
    float x = law_curve_abscissa(plot.world_x_min, plot.world_x_max, i);
    pixel p;
    kit::world_to_screen(x, value(c, x), plot.world_x_max, plot.world_x_min, plot.world_y_max,
                         plot.world_y_min, plot.plot_x0, plot.plot_x1, plot.plot_y0, plot.plot_y1,
                         p.x, p.y);
    return p;
}

} // namespace

bool segment_inside(const curve_segment& segment, const plotter::plot_variables& plot) {
    return strictly_inside(segment.from, plot) && strictly_inside(segment.to, plot);
}

std::vector<curve_segment> law_curve(std::span<const float> c,
                                     const plotter::plot_variables& plot) {
    return law_curve(law_value, c, plot);
}

std::vector<curve_segment> law_curve(float (*value)(std::span<const float> c, float x),
                                     std::span<const float> c,
                                     const plotter::plot_variables& plot) {
    std::vector<curve_segment> segments;
    pixel previous = curve_point(value, c, plot, 0);
    for (int i = 1; i < LAW_CURVE_POINTS; ++i) {
        pixel next = curve_point(value, c, plot, i);
        curve_segment segment{previous, next};
        // A segment with either end outside is left out whole, not cut at the frame, so the curve
        // may stop slightly short of it.
        if (segment_inside(segment, plot)) segments.push_back(segment);
        // Moves on even after a dropped segment, so a curve that leaves the plot and returns
        // resumes without a line across the gap.
        previous = next;
    }
    return segments;
}

} // namespace processing
