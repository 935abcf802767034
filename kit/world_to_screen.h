#pragma once
// The mapping of world coordinates onto a screen rectangle: world y grows upwards, screen y
// downwards; a pixel is the scaled value plus 0.5, cut toward zero.
#include <cstdint>

namespace kit {

// Maps the world point (x, y) into the screen rectangle sx0..sx1 x sy0..sy1; the ranges must not
// be empty.
void world_to_screen(float x, float y, float x_max, float x_min, float y_max, float y_min,
                     std::int16_t sx0, std::int16_t sx1, std::int16_t sy0, std::int16_t sy1,
                     std::int16_t& px, std::int16_t& py);
void world_to_screen_y(float y, float y_max, float y_min, std::int16_t sy0, std::int16_t sy1,
                       std::int16_t& py);

} // namespace kit
