#pragma once
// The lab set-up of a laboratory work: what moves and how its results are processed. The work
// owns it and lends it to the workbench and the experiment run.
#include <cstdint>

namespace lab {

struct lab_setup {
    std::int16_t motion_kind = 0; // 0 free fall, 1 rolling body, 2 sliding block
    // 0 free-fall body or block, 1 ball, 2 solid cylinder, 3 hollow cylinder.
    std::int16_t body_kind = 0;
    std::int16_t body_slips = 0;         // rolling body only: it slides at this angle
    std::int16_t processing_variant = 0; // 1 friction work (block), 0 energy conservation
    float plane_angle_deg = 0;
    float body_mass = 0;                     // kg
    std::int16_t measured_caption_index = 0; // 0 time/height, 1 time/distance
};

} // namespace lab
