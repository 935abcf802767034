#pragma once
// The bodies of the inclined plane: the three rolling bodies of the body menu and the sliding
// block, and whether a body slips at an angle.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/raster/cp866.h"

namespace lab {

struct plane_body {
    std::string_view name; // code page 866, as the menus and the header show it
    float mass;            // kg
    std::int16_t body_kind;
};

// Indexed by the body menu's rows; the block, which no menu offers, is last.
inline constexpr std::array<plane_body, 4> plane_bodies = {{
    {"шар"_cp, 0.01f, 1},
    {"сплошной цилиндр"_cp, 0.011f, 2},
    {"полый цилиндр"_cp, 0.012f, 3},
    {"брусок"_cp, 0.013f, 0},
}};
inline constexpr int ROLLING_BODY_COUNT = 3;
inline constexpr int BLOCK = 3;

// 1 when the body of body_kind slips on a plane at angle_entered (degrees), else 0: a rolling
// body once tan(angle) exceeds the friction coefficient times its no-slip factor, the block at
// every angle above 0.
std::int16_t body_slips(std::int16_t body_kind, float angle_entered);

} // namespace lab
