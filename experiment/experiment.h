#pragma once
// One experiment: the points measured by the last run.
#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/point_marks.h"

namespace lab {

inline constexpr int POINT_CAPACITY = 8;

// The marks of the measured points; the point cursors of the processing use the same.
inline constexpr std::int16_t MEASURED_MARKER_SIZE = 2;
inline constexpr kit::marker_shape MEASURED_MARKER_SHAPE = kit::marker_shape::filled_circle;
inline constexpr int MEASURED_MARKER_COLOUR = 6;

struct experiment {
    float path_length = 0; // m
    std::int16_t point_count = 0;
    std::array<float, POINT_CAPACITY> measured_time{}; // s, exactly i * T / (point_count - 1)
    // m: the height above the floor for the free fall, the distance travelled down the slope on
    // the plane; with a random relative error of at most 2 %.
    std::array<float, POINT_CAPACITY> measured_position{};
    // Where each point is marked in the measured graph.
    std::array<std::int16_t, POINT_CAPACITY> point_screen_x{};
    std::array<std::int16_t, POINT_CAPACITY> point_screen_y{};
    // A work with two bodies measures the second at the same instants (the collision's ball 2):
    // its coordinates and where they are marked, in the same column as the first body's.
    std::int16_t body_count = 1;
    std::array<float, POINT_CAPACITY> second_position{};
    std::array<std::int16_t, POINT_CAPACITY> second_screen_y{};

    // Body 0 is the first body, 1 the second.
    float position(int body, int i) const {
        return (body == 0 ? measured_position : second_position)[static_cast<std::size_t>(i)];
    }
    std::int16_t screen_y(int body, int i) const {
        return (body == 0 ? point_screen_y : second_screen_y)[static_cast<std::size_t>(i)];
    }
};

} // namespace lab
