#pragma once
// The mathematical pendulum: its exact period, the full non-linear motion by RK4, the eight
// measured points of half a period, the harmonic law fitted to them and the energies.
#include <array>
#include <optional>
#include <span>

namespace swing {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double DEGREE = PI / 180.0; // rad
inline constexpr double G = 9.8;             // m/s²
inline constexpr double MIN_LENGTH = 0.1;    // m
inline constexpr double MAX_LENGTH = 2.0;    // m
inline constexpr float BALL_MASS = 0.05f;    // kg
inline constexpr std::array<float, 5> AMPLITUDES_DEG = {5.0f, 10.0f, 20.0f, 40.0f, 60.0f};
// Every measured instant, one fourteenth of the period apart, falls on a step.
inline constexpr int STEPS_PER_PERIOD = 2800;
inline constexpr int POINT_COUNT = 8;
inline constexpr int STEPS_PER_POINT = STEPS_PER_PERIOD / 14;
// The animation shows the half period, paced by the clock as the ramp works' runs are
// (lab::pace_of), the points on every fifth frame.
inline constexpr int FRAMES_PER_POINT = 5;
inline constexpr int FRAMES = (POINT_COUNT - 1) * FRAMES_PER_POINT + 1;

// The complete elliptic integral of the first kind of modulus k (0 <= k < 1).
double elliptic_k(double k);
double small_angle_period(double length);
double exact_period(double length, double amplitude_rad);
// T / T_small for an amplitude in degrees: the exact curve of the plot against the amplitude.
double period_ratio(double amplitude_deg);

// g from a measured period, with the amplitude's correction to the fourth power of the amplitude
// (what the calculator can reckon): 4 pi^2 L / T^2 (1 + a^2/16 + 11 a^4/3072)^2.
double g_from_period(double length, double period, double amplitude_deg);

struct pendulum_state {
    double angle = 0; // rad
    double rate = 0;  // rad/s
};

// One RK4 step of angle'' = -(g / length) sin(angle).
pendulum_state rk4_step(const pendulum_state& s, double length, double h);
// The state after `steps` steps of h from rest at the amplitude.
pendulum_state integrate(double length, double amplitude_rad, double h, int steps);
// Energy per unit mass: length^2 rate^2 / 2 + g length (1 - cos angle).
double energy_per_mass(const pendulum_state& s, double length);
// The angle at time t from the release, with steps of at most T / STEPS_PER_PERIOD.
double angle_at(double length, double amplitude_rad, double t);

// The instant of an animation frame: frame FRAMES - 1 is the half period.
double frame_time(int frame, double period);

struct measured_points {
    std::array<float, POINT_COUNT> time{}; // s, exactly i T / 14
    std::array<float, POINT_COUNT> arc{};  // m, length * angle with the noise of the ramp works
    float period = 0;                      // s, the exact one
};
// The noise of point i comes from random[i], a value of the pseudo-random generator.
measured_points measure(double length, double amplitude_deg,
                        std::span<const int, POINT_COUNT> random);

struct harmonic_law {
    double amplitude = 0; // A of s = A cos(2 pi t / T)
    double period = 0;    // T
};
// Least squares: A linear for a given period, the period by a search over 1.2 .. 10 times the
// latest time (three points of the start left after rejection span a seventh of the period);
// none for fewer than 3 points.
std::optional<harmonic_law> fit_harmonic(std::span<const double> t, std::span<const double> s);
double harmonic_value(const harmonic_law& law, double t);

double kinetic_energy(double mass, double velocity);
double potential_energy(double mass, double length, double arc);

// The energies over the interval between two measured points: the kinetic one of the mean
// velocity, the potential one at the mean of the two arcs, as the ramp works take the mean height.
struct interval_energy {
    double velocity = 0; // m/s, the mean over the interval
    double kinetic = 0;
    double potential = 0;
    double total = 0;
};
interval_energy energy_over(double mass, double length, double t1, double s1, double t2, double s2);

} // namespace swing
