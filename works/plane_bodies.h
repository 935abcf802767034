#pragma once
// The bodies of the inclined plane: the three rolling bodies of the body menu and the sliding
// block, and whether a body slips at an angle.
#include <array>
#include <cstdint>
#include <string_view>

#include "experiment/lab_setup.h"
#include "platform/raster/cp866.h"

namespace lab {

struct plane_body {
    std::string_view name; // code page 866, as the menus and the header show it
    float mass;            // kg
    body body_kind;
};

// Indexed by the body menu's rows; the block, which no menu offers, is last.
inline constexpr std::array<plane_body, 4> plane_bodies = {{
    {"шар"_cp, 0.01f, body::ball},
    {"сплошной цилиндр"_cp, 0.011f, body::solid_cylinder},
    {"полый цилиндр"_cp, 0.012f, body::hollow_cylinder},
    {"брусок"_cp, 0.013f, body::plain},
}};
inline constexpr int ROLLING_BODY_COUNT = 3;
inline constexpr int BLOCK = 3;

// True when the body of body_kind slips on a plane at angle_entered (degrees): a rolling
// body once tan(angle) exceeds the friction coefficient times its no-slip factor, the block at
// every angle above 0.
bool body_slips(body body_kind, float angle_entered);

} // namespace lab
