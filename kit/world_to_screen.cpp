#include "kit/world_to_screen.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// Pixels far off the screen still come out as 16-bit values, never as an overflow.
std::int16_t to_pixel(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
}

} // namespace

void world_to_screen(float x, float y, float x_max, float x_min, float y_max, float y_min,
                     std::int16_t sx0, std::int16_t sx1, std::int16_t sy0, std::int16_t sy1,
                     std::int16_t& px, std::int16_t& py) {
    px = to_pixel(sx0 + std::trunc((x - x_min) / (x_max - x_min) * float(sx1 - sx0) + 0.5f));
    world_to_screen_y(y, y_max, y_min, sy0, sy1, py);
}

void world_to_screen_y(float y, float y_max, float y_min, std::int16_t sy0, std::int16_t sy1,
                       std::int16_t& py) {
    py = to_pixel(sy1 - std::trunc(float(sy1 - sy0) / (y_max - y_min) * (y - y_min) + 0.5f));
}

} // namespace kit
