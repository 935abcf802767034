#pragma once
// The calculator's program-wide state, one instance per program, made on first use.
#include <cstdint>

#include "platform/raster/screen.h"

namespace calc {

struct calc_point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

struct calc_area {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};

// Top-left corner of the window; each program's entry sets it (ramp (0, 25), the launcher (0, 0)).
calc_point& calc_position();
// 1 while the window is on the screen.
std::int16_t& calculator_shown();
// The screen under the window, saved when it opened while not shown; empty otherwise.
plat::saved_image& calc_saved_background();
// Where the evaluator's messages go (moving to x, y) and what the line editor clears.
calc_area& calc_message_area();

} // namespace calc
