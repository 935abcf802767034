#pragma once
// The variables a graph's layout gives every part that plots into it: the world range of the
// graph (its minima rounded by the plotter) and its data area and axes in pixels.
#include <cstdint>

namespace plotter {

struct plot_variables {
    float world_x_min = 0;
    float world_x_max = 0;
    float world_y_min = 0;
    float world_y_max = 0;
    std::int16_t plot_x0 = 0;
    std::int16_t plot_x1 = 0;
    std::int16_t plot_y0 = 0;
    std::int16_t plot_y1 = 0;
    std::int16_t axis_x = 0;
    std::int16_t axis_y = 0;
};

} // namespace plotter
