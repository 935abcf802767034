#pragma once
// The span of the values a graph of a series shows, and the graph's range made from it.
#include "plotter/plot_variables.h"

namespace lab {

struct value_span {
    float min = 0;
    float max = 0;
    bool set = false; // false until the first value is taken

    // Widens the span to take low .. high in.
    void take(float low, float high);
};

// The world range over x_min .. x_max horizontally and the span vertically.
plotter::plot_variables world_range(float x_min, float x_max, const value_span& y);

} // namespace lab
