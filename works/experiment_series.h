#pragma once
// The series of experiments of one inclined-plane work: per angle, the means and errors of the
// results stored in its workbench, and the theory the student entered. Entry 0 is the oldest.
#include <array>
#include <cstdint>

namespace lab {

inline constexpr int SERIES_CAPACITY = 20;

// What one experiment of the series left.
struct series_entry {
    float disp_mean = 0;
    float vel_mean = 0;
    float angle = 0; // degree
    float fric_mean = 0;
    float accel_theory = 0; // m/s^2
    float disp_rms = 0;
    float vel_rms = 0;
    float fric_rms = 0;
    // Whether its displacement, velocity and friction tables held a used row.
    bool has_disp = false;
    bool has_vel = false;
    bool has_fric = false;
};

struct experiment_series {
    std::int16_t series_count = 0;
    std::array<series_entry, SERIES_CAPACITY> entries{};
};

} // namespace lab
