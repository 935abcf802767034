#pragma once
// Series of experiments written by hand for the tests of the dependency plots, and the lab set-ups
// of the rolling and the sliding work.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "experiment/lab_setup.h"
#include "works/experiment_series.h"

namespace works_test {

inline constexpr double DEG = 0.017453292519943295;

// One experiment: its angle and the results stored, each as mean and root-mean-square error.
struct entry {
    float angle;
    std::optional<std::array<float, 2>> disp; // mean, rms
    std::optional<std::array<float, 2>> vel;
    std::optional<std::array<float, 2>> fric;
};

inline lab::experiment_series series_of(std::initializer_list<entry> entries) {
    lab::experiment_series s;
    for (const entry& e : entries) {
        const int i = s.series_count++;
        s.entries[i].angle = e.angle;
        if (e.disp) {
            s.entries[i].has_disp = 1;
            s.entries[i].disp_mean = (*e.disp)[0];
            s.entries[i].disp_rms = (*e.disp)[1];
        }
        if (e.vel) {
            s.entries[i].has_vel = 1;
            s.entries[i].vel_mean = (*e.vel)[0];
            s.entries[i].vel_rms = (*e.vel)[1];
        }
        if (e.fric) {
            s.entries[i].has_fric = 1;
            s.entries[i].fric_mean = (*e.fric)[0];
            s.entries[i].fric_rms = (*e.fric)[1];
        }
    }
    return s;
}

inline lab::lab_setup rolling(std::int16_t body_kind) {
    lab::lab_setup s;
    s.motion_kind = lab::motion::rolling;
    s.body_kind = static_cast<lab::body>(body_kind);
    s.body_mass = 0.01f;
    return s;
}

inline lab::lab_setup sliding() {
    lab::lab_setup s;
    s.motion_kind = lab::motion::sliding;
    s.body_kind = lab::body::plain;
    s.body_mass = 0.013f;
    return s;
}

// The ball at 10, 20 and 30 degrees: displacement results at every angle, velocity results at the
// first and the last.
inline const lab::experiment_series& ball_series() {
    static const lab::experiment_series s = series_of({
        {10, std::array{1.2f, 0.3f}, std::array{1.9f, 0.2f}, {}},
        {20, std::array{2.4f, 0.4f}, {}, {}},
        {30, std::array{3.5f, 0.5f}, std::array{2.6f, 0.2f}, {}},
    });
    return s;
}

} // namespace works_test
