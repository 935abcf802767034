#include "works/fluid/fluid_animation.h"

#include "works/fluid/fluid_picture.h"

namespace lab {

fluid_frame fluid_frame_at(const fluid_motion& m, int k) {
    fluid_frame f;
    f.measured = k % FRAMES_PER_POINT == 0;
    // A measured frame's time is the point's own, so the two never differ by a rounding.
    f.time = f.measured ? fluid_point_time(m, k / FRAMES_PER_POINT)
                        : k * m.run_time / (FLUID_FRAMES - 1);
    f.depth = depth_at(m, f.time);
    f.lit = fluid_rings_passed(f.depth);
    return f;
}

animation_pace fluid_pace(const fluid_motion& m) {
    return pace_of(static_cast<float>(m.run_time), FLUID_FRAMES);
}

} // namespace lab
