#pragma once
// How a run of the viscous-liquid work plays: the frames on the model's true clock, the rings
// the ball has passed, and the pace that keeps the slowest ball within the animation's limit.
#include "experiment/motion_model.h"
#include "works/fluid/fluid_model.h"

namespace lab {

inline constexpr int FLUID_POINTS = 8;
inline constexpr int FLUID_FRAMES = (FLUID_POINTS - 1) * FRAMES_PER_POINT + 1;

struct fluid_frame {
    double time = 0;  // s, the true one
    double depth = 0; // m
    int lit = 0;      // rings passed
    bool measured = false;
};

fluid_frame fluid_frame_at(const fluid_motion& m, int k);
// The pace of ramp's runs applied to the run's time.
animation_pace fluid_pace(const fluid_motion& m);

} // namespace lab
