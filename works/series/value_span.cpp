/*
 * Collects the lowest and highest value of a graph and hands them on as its vertical world range;
 * a span that took nothing gives 0 .. 0.
 */
#include "works/series/value_span.h"

#include <algorithm>

namespace lab {

void value_span::take(float low, float high) {
    // Without the flag the initial zeros would count as values: taking 3 .. 5 first would give 0
    // .. 5.
    if (!set) {
        min = low;
        max = high;
        set = true;
    }
    min = std::min(min, low);
    max = std::max(max, high);
}

plotter::plot_variables world_range(float x_min, float x_max, const value_span& y) {
    plotter::plot_variables plot;
    plot.world_x_min = x_min;
    plot.world_x_max = x_max;
    plot.world_y_min = y.min;
    plot.world_y_max = y.max;
    return plot;
}

} // namespace lab
