/*
 * Holds the physics of the experiment: the stiffness of joined springs, the weights allowed, the
 * force and extension under n weights, and the damped swing after each weight is added. Loads and
 * extensions follow from n m g and n m g / k, and both the measured points and the animation are
 * built on them. Quantities are in SI units, worked out in double and returned as float.
 */
#include "works/hooke/hooke_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "experiment/motion_model.h"
#include "experiment/physical_constants.h"

namespace lab::hooke {

static_assert(RUN_MS <= LONGEST_ANIMATION_MS);

// The same force stretches two springs in series twice as far and is shared between two in
// parallel: k = 20 gives 10 and 40 N/m.
float effective_k(float k, arrangement a) {
    switch (a) {
    case arrangement::series:
        return k / 2;
    case arrangement::parallel:
        return 2 * k;
    case arrangement::single:
        break;
    }
    return k;
}

float weight_limit(float k_eff) {
    // Solves POINT_COUNT m g / k = MAX_STRETCH for m, so the full load just reaches the largest
    // stretch.
    const double stretch_limit = static_cast<double>(MAX_STRETCH) * k_eff / (POINT_COUNT * g);
    return static_cast<float>(std::min(static_cast<double>(MAX_WEIGHT), stretch_limit));
}

weight_check check_weight(float mass, float k_eff) {
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(mass >= MIN_WEIGHT && mass <= MAX_WEIGHT)) return weight_check::out_of_range;
    return mass <= weight_limit(k_eff) ? weight_check::accepted : weight_check::overstretch;
}

float load_force(int n, float mass) {
    return static_cast<float>(static_cast<double>(n) * mass * g);
}

float extension(int n, float mass, float k_eff) {
    return static_cast<float>(static_cast<double>(n) * mass * g / k_eff);
}

std::array<load_point, POINT_COUNT> measured_loads(float mass, float k_eff,
                                                   std::span<const int, POINT_COUNT> r) {
    std::array<load_point, POINT_COUNT> p{};
    for (int i = 0; i < POINT_COUNT; ++i) {
        const int n = i + 1;
        p[i].force = load_force(n, mass);
        // Only the extension gets a measuring error, one element of r for each point; the force
        // stays exact.
        p[i].extension = measured_coordinate(extension(n, mass, k_eff), r[i]);
    }
    return p;
}

// n must be at least 1 and the mass above zero, as both divide. The swing starts from the rest
// position under n - 1 weights, which is zero for the first.
settling settling_after(int n, float mass, float k_eff) {
    settling s;
    s.from = extension(n - 1, mass, k_eff);
    s.to = extension(n, mass, k_eff);
    const double omega = std::sqrt(static_cast<double>(k_eff) / (n * static_cast<double>(mass)));
    s.omega = static_cast<float>(omega);
    // Chosen so that the amplitude falls to the SETTLE_LEFT share after SETTLE_PERIODS periods,
    // whatever the load.
    s.gamma = static_cast<float>(omega * std::log(1.0 / SETTLE_LEFT) /
                                 (2 * std::numbers::pi * SETTLE_PERIODS));
    return s;
}

float settling_at(const settling& s, float t) {
    const double swing = static_cast<double>(s.from) - s.to;
    return static_cast<float>(s.to + swing * std::exp(-static_cast<double>(s.gamma) * t) *
                                         std::cos(static_cast<double>(s.omega) * t));
}

// Frames are spaced by phase, not by seconds: each load gets the same number of frames although
// heavier ones swing more slowly.
float settling_frame_time(const settling& s, int j) {
    return static_cast<float>(2 * std::numbers::pi * SETTLE_PERIODS * j /
                              (static_cast<double>(s.omega) * SETTLE_FRAMES));
}

std::array<run_frame, RUN_FRAMES> run_frames(float mass, float k_eff) {
    std::array<run_frame, RUN_FRAMES> frames{};
    std::size_t k = 0;
    for (int n = 1; n <= POINT_COUNT; ++n) {
        const settling s = settling_after(n, mass, k_eff);
        // Each weight takes one still frame and SETTLE_FRAMES moving ones, so RUN_FRAMES must
        // equal POINT_COUNT * (1 + SETTLE_FRAMES) for k to fill the array exactly.
        frames[k++] = {n, s.from, PLACE_MS, false};
        for (int j = 1; j <= SETTLE_FRAMES; ++j)
            frames[k++] = {n, settling_at(s, settling_frame_time(s, j)), SETTLE_FRAME_MS,
                           j == SETTLE_FRAMES};
    }
    return frames;
}

// Gives the middle force and the slope: 1 N at 0.1 m and 3 N at 0.3 m give 2 N and 10 N/m. The
// extensions must differ, as their difference divides.
interval_stiffness stiffness_between(load_point a, load_point b) {
    return {(a.force + b.force) / 2, (b.force - a.force) / (b.extension - a.extension)};
}

float spring_energy(load_point p) {
    return p.force * p.extension / 2;
}

} // namespace lab::hooke
