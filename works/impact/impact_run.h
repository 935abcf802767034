#pragma once
// One run of the collision: the balls move along the groove in the animation area, flicker-free
// on the two pages, and both are measured at eight instants, each marked in the measured graph in
// its own colour and shape as it is taken.
#include <array>
#include <cstdint>
#include <span>

#include "experiment/measured_body.h"
#include "kit/point_marks.h"
#include "kit/window_record.h"
#include "platform/raster/cp866.h"
#include "plotter/plot_variables.h"
#include "works/impact/impact_model.h"

namespace lab {

inline constexpr int IMPACT_FRAMES_PER_POINT = 5;
inline constexpr int IMPACT_FRAMES = (IMPACT_POINTS - 1) * IMPACT_FRAMES_PER_POINT + 1;
inline constexpr std::int16_t BALL1_MARKER_COLOUR = 4;
inline constexpr std::int16_t BALL2_MARKER_COLOUR = 1;
inline constexpr kit::marker_shape BALL1_MARKER = kit::marker_shape::filled_circle;
inline constexpr kit::marker_shape BALL2_MARKER = kit::marker_shape::triangle;
inline constexpr std::int16_t IMPACT_MARKER_SIZE = BODY_MARKER_SIZE;

inline float ball1_mass(const lab_setup& setup) {
    return setup.body_mass;
}
inline float ball2_mass(const lab_setup& setup) {
    return setup.second_mass;
}

// The two balls as the measured graph, its legend and the export know them.
inline constexpr std::array<measured_body, 2> IMPACT_BODIES = {{
    {"шар 1"_cp, BALL1_MARKER, BALL1_MARKER_COLOUR, "ball1", ball1_mass},
    {"шар 2"_cp, BALL2_MARKER, BALL2_MARKER_COLOUR, "ball2", ball2_mass},
}};

struct impact_area {
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
};

using impact_points = std::array<impact_point, IMPACT_POINTS>;

// Draws the groove, the balls at rest and the legend of the bodies (ball 1, ball 2) in the measured
// graph on both pages, waits for
// a key under the area (the start prompt, in prompt), plays the run (200 ms a frame for every
// second of it, 1.2 s: 8.6 s with the final pause) and ends with page 0 shown and drawn on, the
// balls where the run left them. The noise takes two values of the random generator per instant,
// ball 1's first.
impact_points run_impact(const impact_model& m, const impact_area& area,
                         const plotter::plot_variables& graph, kit::window_record& prompt,
                         std::span<const measured_body, 2> bodies);

} // namespace lab
