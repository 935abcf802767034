/*
 * Computes the pendulum's motion starting from its exact period: elliptic_k gives the period, the
 * period sets the step, and rk4_step carries angle and rate forward from rest at the amplitude.
 * measure samples that motion at eight instants and turns the angles into noisy arcs; fit_harmonic
 * goes the other way, from arcs and times back to an amplitude and a period. Nothing is kept
 * between calls. Angles are in radians except where a parameter's name ends in _deg.
 */
#include "works/swing/swing_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "experiment/motion_model.h"

namespace swing {

namespace {

constexpr int TRIAL_PERIODS = 1000;
// (sqrt(5) - 1) / 2. Its square equals 1 minus itself, which lets fit_harmonic reuse one of its
// two inner points each time the bracket narrows.
constexpr double GOLDEN = 0.6180339887498949;

// The result holds rates of change in the fields of a state: angle carries the angular velocity,
// rate the angular acceleration.
pendulum_state derivative(const pendulum_state& s, double length) {
    return {s.rate, -(G / length) * std::sin(s.angle)};
}

pendulum_state advanced(const pendulum_state& s, const pendulum_state& d, double h) {
    return {s.angle + h * d.angle, s.rate + h * d.rate};
}

struct trial {
    double amplitude = 0;
    double residual = 0;
};

// The best amplitude for one trial period and the sum of squares it leaves; the residual summed
// term by term so that it keeps its precision near a perfect fit.
trial try_period(std::span<const double> t, std::span<const double> s, double period) {
    double sc = 0;
    double cc = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double c = std::cos(2.0 * PI * t[i] / period);
        sc += s[i] * c;
        cc += c * c;
    }
    trial result;
    // Least squares gives A = sum(s c) / sum(c c). With no points the divisor is zero and the
    // amplitude falls back to 0.
    result.amplitude = cc > 0 ? sc / cc : 0.0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double e = s[i] - result.amplitude * std::cos(2.0 * PI * t[i] / period);
        result.residual += e * e;
    }
    return result;
}

} // namespace

// Arithmetic-geometric mean: a and b close on a common limit M, and K = pi / (2 M), with a + b
// standing for 2 M. For k = 0 both start at 1, the loop is skipped and the result is pi / 2.
double elliptic_k(double k) {
    double a = 1.0;
    double b = std::sqrt(1.0 - k * k);
    while (std::abs(a - b) > 1e-15 * a) {
        const double m = (a + b) / 2.0;
        b = std::sqrt(a * b);
        a = m;
    }
    return PI / (a + b);
}

double small_angle_period(double length) {
    return 2.0 * PI * std::sqrt(length / G);
}

double exact_period(double length, double amplitude_rad) {
    return 4.0 * std::sqrt(length / G) * elliptic_k(std::sin(amplitude_rad / 2.0));
}

double period_ratio(double amplitude_deg) {
    return 2.0 / PI * elliptic_k(std::sin(amplitude_deg * DEGREE / 2.0));
}

// The correction multiplies the small-angle period, so it enters g squared. At 60 degrees it is
// 1.07285 against the exact 1.07318, so an exact period gives g of about 9.794 instead of 9.8.
double g_from_period(double length, double period, double amplitude_deg) {
    const double a2 = amplitude_deg * DEGREE * amplitude_deg * DEGREE;
    const double correction = 1.0 + a2 / 16.0 + 11.0 * a2 * a2 / 3072.0;
    return 4.0 * PI * PI * length / (period * period) * correction * correction;
}

pendulum_state rk4_step(const pendulum_state& s, double length, double h) {
    const pendulum_state k1 = derivative(s, length);
    const pendulum_state k2 = derivative(advanced(s, k1, h / 2.0), length);
    const pendulum_state k3 = derivative(advanced(s, k2, h / 2.0), length);
    const pendulum_state k4 = derivative(advanced(s, k3, h), length);
    return {s.angle + h / 6.0 * (k1.angle + 2.0 * k2.angle + 2.0 * k3.angle + k4.angle),
            s.rate + h / 6.0 * (k1.rate + 2.0 * k2.rate + 2.0 * k3.rate + k4.rate)};
}

pendulum_state integrate(double length, double amplitude_rad, double h, int steps) {
    pendulum_state s{amplitude_rad, 0.0};
    for (int i = 0; i < steps; ++i)
        s = rk4_step(s, length, h);
    return s;
}

double energy_per_mass(const pendulum_state& s, double length) {
    return length * length * s.rate * s.rate / 2.0 + G * length * (1.0 - std::cos(s.angle));
}

double angle_at(double length, double amplitude_rad, double t) {
    const double longest = exact_period(length, amplitude_rad) / STEPS_PER_PERIOD;
    // Rounded up so that no step exceeds `longest`; the 1e-9 keeps rounding noise from adding a
    // step when t is a whole number of them. Half a period gives 1400 steps. Zero steps must
    // return early, because t is divided by them.
    const int steps = int(std::ceil(t / longest - 1e-9));
    if (steps <= 0) return amplitude_rad;
    return integrate(length, amplitude_rad, t / steps, steps).angle;
}

double frame_time(int frame, double period) {
    // Frame 5 gives T / 2 * 5 / 35 = T / 14, the instant of point 1.
    return period / 2.0 * frame / (FRAMES - 1);
}

measured_points measure(double length, double amplitude_deg,
                        std::span<const int, POINT_COUNT> random) {
    const double amplitude = amplitude_deg * DEGREE;
    const double period = exact_period(length, amplitude);
    const double h = period / STEPS_PER_PERIOD;
    measured_points points;
    points.period = float(period);
    pendulum_state s{amplitude, 0.0};
    // The state runs on from point to point, 200 steps apart, so point 7 comes after 1400 steps,
    // at half a period.
    for (int i = 0; i < POINT_COUNT; ++i) {
        if (i > 0)
            for (int k = 0; k < STEPS_PER_POINT; ++k)
                s = rk4_step(s, length, h);
        const auto n = std::size_t(i);
        points.time[n] = float(period * i / 14.0);
        points.arc[n] = lab::measured_coordinate(float(length * s.angle), random[n]);
    }
    return points;
}

std::optional<harmonic_law> fit_harmonic(std::span<const double> t, std::span<const double> s) {
    if (t.size() < 3 || s.size() != t.size()) return std::nullopt;
    double latest = 0;
    for (double ti : t)
        latest = std::max(latest, ti);
    if (latest <= 0) return std::nullopt;
    // The trial periods lie about 0.0088 of the latest time apart. With all eight points the
    // latest time is T / 2 and the true period is 2 times it; with the first three it is T / 7 and
    // the period is 7 times it.
    const double lo = 1.2 * latest;
    const double step = (10.0 * latest - lo) / (TRIAL_PERIODS - 1);
    int best = 0;
    double best_residual = try_period(t, s, lo).residual;
    for (int i = 1; i < TRIAL_PERIODS; ++i) {
        const double r = try_period(t, s, lo + step * i).residual;
        if (r < best_residual) {
            best_residual = r;
            best = i;
        }
    }
    // The bracket reaches one grid step either side of the best trial, held inside the range at
    // its ends.
    double a = lo + step * std::max(best - 1, 0);
    double b = lo + step * std::min(best + 1, TRIAL_PERIODS - 1);
    double x1 = b - GOLDEN * (b - a);
    double x2 = a + GOLDEN * (b - a);
    double r1 = try_period(t, s, x1).residual;
    double r2 = try_period(t, s, x2).residual;
    // x1 < x2 lie inside the bracket and r1, r2 are their residuals. The part beyond the worse
    // point is dropped, the better point is reused, and one new residual is computed per round.
    while (b - a > 1e-12 * b) {
        if (r1 <= r2) {
            b = x2;
            x2 = x1;
            r2 = r1;
            x1 = b - GOLDEN * (b - a);
            r1 = try_period(t, s, x1).residual;
        } else {
            a = x1;
            x1 = x2;
            r1 = r2;
            x2 = a + GOLDEN * (b - a);
            r2 = try_period(t, s, x2).residual;
        }
    }
    const double period = (a + b) / 2.0;
    return harmonic_law{try_period(t, s, period).amplitude, period};
}

double harmonic_value(const harmonic_law& law, double t) {
    return law.amplitude * std::cos(2.0 * PI * t / law.period);
}

double kinetic_energy(double mass, double velocity) {
    return mass * velocity * velocity / 2.0;
}

double potential_energy(double mass, double length, double arc) {
    return mass * G * length * (1.0 - std::cos(arc / length));
}

interval_energy energy_over(double mass, double length, double t1, double s1, double t2,
                            double s2) {
    interval_energy e;
    // t1 and t2 must differ, since their difference divides.
    e.velocity = (s2 - s1) / (t2 - t1);
    e.kinetic = kinetic_energy(mass, e.velocity);
    e.potential = potential_energy(mass, length, (s1 + s2) / 2.0);
    e.total = e.kinetic + e.potential;
    return e;
}

} // namespace swing
