#pragma once
// One body of a work that measures several at the same instants: its marker in the measured
// graph, its name in the graph's legend and in the export, and its mass.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "experiment/lab_setup.h"
#include "kit/point_marks.h"
#include "plotter/plot_variables.h"

namespace lab {

struct measured_body {
    std::string_view legend; // code page 866
    kit::marker_shape shape = kit::marker_shape::filled_circle;
    std::int16_t colour = 0;
    std::string_view export_name;
    float (*mass)(const lab_setup& setup) = nullptr;
};

inline constexpr std::int16_t BODY_MARKER_SIZE = 2;

// Which marker is which body: 4 pixels inside the measured graph's plot area, a row per body
// with its marker and its name in the marker's colour, on the drawing page. It stands in the
// upper left corner unless a marker of `points` (t, x: the points the run will mark) would fall
// under it or next to it; then as high at the left edge as it is clear of them all, or else at
// the right edge.
void draw_body_legend(const plotter::plot_variables& graph, std::span<const measured_body> bodies,
                      std::span<const std::array<float, 2>> points = {});

// The body's marker at the measured point (t, x) of the graph, on the drawing page.
void mark_body(const plotter::plot_variables& graph, const measured_body& body, float t, float x);

// The pixel of a measured point in the laid-out graph.
std::array<std::int16_t, 2> graph_pixel(const plotter::plot_variables& graph, float t, float x);

} // namespace lab
