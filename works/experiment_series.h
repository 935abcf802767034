#pragma once
// The series of experiments of one inclined-plane work: per angle, the means and errors of the
// results stored in its workbench, and the theory the student entered. Entry 0 is the oldest.
#include <array>
#include <cstdint>

namespace lab {

inline constexpr int SERIES_CAPACITY = 20;

struct experiment_series {
    std::int16_t series_count = 0;
    std::array<float, SERIES_CAPACITY> series_disp_mean{};
    std::array<float, SERIES_CAPACITY> series_vel_mean{};
    std::array<float, SERIES_CAPACITY> series_angle{}; // degree
    std::array<float, SERIES_CAPACITY> series_fric_mean{};
    std::array<float, SERIES_CAPACITY> series_accel_theory{}; // m/s^2
    std::array<float, SERIES_CAPACITY> series_disp_rms{};
    std::array<float, SERIES_CAPACITY> series_vel_rms{};
    std::array<float, SERIES_CAPACITY> series_fric_rms{};
    std::array<std::int16_t, SERIES_CAPACITY> series_has_disp{};
    std::array<std::int16_t, SERIES_CAPACITY> series_has_vel{};
    std::array<std::int16_t, SERIES_CAPACITY> series_has_fric{};
};

} // namespace lab
