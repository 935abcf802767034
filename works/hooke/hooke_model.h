#pragma once
// Springs stretched by equal weights put on a pan one by one: the arrangement's stiffness, the
// eight measured loads, the damped settling the animation shows after each weight and the
// quantities the processing finds from the loads.
#include <array>
#include <span>

namespace lab::hooke {

inline constexpr int POINT_COUNT = 8;
// The springs' stiffness in N/m, in the order of the spring menu.
inline constexpr std::array<float, 3> SPRING_K = {10.0f, 20.0f, 40.0f};
inline constexpr float MIN_WEIGHT = 0.005f; // kg
inline constexpr float MAX_WEIGHT = 0.05f;  // kg
// The most that eight weights may stretch the arrangement, m.
inline constexpr float MAX_STRETCH = 0.3f;
// The settling after a weight is shown on a time scale of its own, eight frames a period, since
// its true period (0.05 to 1.1 s) would be lost between frames.
inline constexpr int SETTLE_FRAMES = 24;
inline constexpr int SETTLE_PERIODS = 3;
inline constexpr int SETTLE_FRAME_MS = 40;
inline constexpr int PLACE_MS = 200;
inline constexpr float SETTLE_LEFT = 0.02f; // of the swing, after the settling
inline constexpr int RUN_MS = POINT_COUNT * (PLACE_MS + SETTLE_FRAMES * SETTLE_FRAME_MS);

// In the order of the arrangement menu.
enum class arrangement { single, series, parallel };

float effective_k(float k, arrangement a);
// The heaviest weight the arrangement takes: eight of them stretch it by MAX_STRETCH at most.
float weight_limit(float k_eff);

enum class weight_check { accepted, out_of_range, overstretch };
// Both limits inclusive; not a number is out of range.
weight_check check_weight(float mass, float k_eff);

// The force of n weights, n m g, in N.
float load_force(int n, float mass);
// The extension after n weights, n m g / k_eff.
float extension(int n, float mass, float k_eff);

struct load_point {
    float force = 0;     // N, exact
    float extension = 0; // m, measured
};
// Loads n = 1..8, the extensions with the lab's noise; r holds one generator value a point.
std::array<load_point, POINT_COUNT> measured_loads(float mass, float k_eff,
                                                   std::span<const int, POINT_COUNT> r);

// x(t) = to + (from - to) e^(-gamma t) cos(omega t) after weight n is put on the pan.
struct settling {
    float from = 0;  // m, the extension under n - 1 weights
    float to = 0;    // m, under n
    float omega = 0; // rad/s, sqrt(k_eff / (n m))
    float gamma = 0; // 1/s, SETTLE_LEFT of the swing left after SETTLE_PERIODS periods
};
settling settling_after(int n, float mass, float k_eff);
float settling_at(const settling& s, float t);
// The model time of frame j (0..SETTLE_FRAMES) of the settling.
float settling_frame_time(const settling& s, int j);

// One frame of a run's animation: the weights on the pan, the extension drawn and the pause after
// it; the frame that ends a weight's settling is where its point is taken.
struct run_frame {
    int weights = 0;
    float extension = 0; // m
    int pause_ms = 0;
    bool point_taken = false;
};
inline constexpr int RUN_FRAMES = POINT_COUNT * (1 + SETTLE_FRAMES);
// For each weight the frame that puts it on the pan, still at the last extension, and the
// settling's frames.
std::array<run_frame, RUN_FRAMES> run_frames(float mass, float k_eff);

// Over the interval between two loads, the stiffness (F_b - F_a) / (x_b - x_a) at the mean force.
struct interval_stiffness {
    float mean_force = 0; // N
    float stiffness = 0;  // N/m
};
interval_stiffness stiffness_between(load_point a, load_point b);
// The spring's energy at a load, F x / 2, in J.
float spring_energy(load_point p);

} // namespace lab::hooke
