#pragma once
// The lab set-up of a laboratory work: what moves, at which angle, with which mass. The work owns
// it and lends it to the workbench and the experiment run; how its results are processed is the
// work's description (workbench/work_description.h).
#include <cstdint>

namespace lab {

// How the body moves, which chooses the motion model and the experiment's picture.
enum class motion : std::int16_t { free_fall, rolling, sliding };

struct lab_setup {
    lab::motion motion = motion::free_fall;
    // 0 free-fall body or block, 1 ball, 2 solid cylinder, 3 hollow cylinder: an index into the
    // bodies' constants (experiment/physical_constants.h).
    std::int16_t body_kind = 0;
    bool body_slips = false; // rolling body only: it slides at this angle
    float plane_angle_deg = 0;
    float body_mass = 0;                     // kg
    std::int16_t measured_caption_index = 0; // 0 time/height, 1 time/distance
};

} // namespace lab
