#pragma once
// The marks of the lower graph's points: the velocity or total energy of an interval, and on the
// energy graph its kinetic and potential energy beside it. The energy legend shows the same marks.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "kit/point_marks.h"
#include "workbench/records/screen_layout.h"

namespace processing {

inline constexpr std::int16_t VALUE_MARK_COLOUR = 12; // velocity or total energy
inline constexpr std::int16_t KINETIC_MARK_COLOUR = 10;
inline constexpr std::int16_t POTENTIAL_MARK_COLOUR = 9;

// A mark of the lower graph: half-size interval_marker_size, the shape of the measured points.
inline void draw_interval_mark(const screen_layout& screen, std::int16_t x, std::int16_t y,
                               std::int16_t colour) {
    kit::draw_marker(x, y, screen.interval_marker_size, screen.marker_shape, colour);
}

} // namespace processing
