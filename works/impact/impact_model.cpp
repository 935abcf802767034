/*
 * Computes the collision in closed form: make_impact_model fixes the velocities and times, and
 * positions_at and the measuring functions read them. The derive and theory functions give the
 * same physics from typed values and from the mass ratio.
 */
#include "works/impact/impact_model.h"

#include <cmath>

#include "experiment/motion_model.h"

namespace lab {

// Mass grows as the cube of the radius: 0.5 kg gives 0.05 * cbrt(5), about 0.0855 m.
float ball_radius(float m) {
    return IMPACT_R1 * static_cast<float>(std::cbrt(double(m) / double(IMPACT_M1)));
}

bool ball2_mass_in_range(float m2) {
    return m2 >= IMPACT_M2_MIN && m2 <= IMPACT_M2_MAX;
}

impact_model make_impact_model(float m2, float e) {
    impact_model m;
    m.m2 = m2;
    m.e = e;
    m.r2 = ball_radius(m2);
    m.rest2 = IMPACT_GAP + m.r1 + m.r2;
    m.impact_time = IMPACT_GAP / m.v1;
    const double total = double(m.m1) + double(m2);
    m.u1 = static_cast<float>((double(m.m1) - double(e) * m2) * m.v1 / total);
    m.u2 = static_cast<float>((1.0 + e) * m.m1 * m.v1 / total);
    // Twice the 0.6 s to the impact, which puts it midway between points 3 and 4.
    m.total_time = 2 * m.impact_time;
    return m;
}

ball_positions positions_at(const impact_model& m, float t) {
    if (t <= m.impact_time) return {m.v1 * t, m.rest2};
    const float after = t - m.impact_time;
    return {IMPACT_GAP + m.u1 * after, m.rest2 + m.u2 * after};
}

float measured_time(const impact_model& m, int i) {
    return static_cast<float>(i) * m.total_time / float(IMPACT_POINTS - 1);
}

impact_point measured_point(const impact_model& m, int i, int r_ball1, int r_ball2) {
    const float t = measured_time(m, i);
    const ball_positions x = positions_at(m, t);
    return {t, {measured_coordinate(x.x1, r_ball1), measured_coordinate(x.x2, r_ball2)}};
}

std::optional<impact_derived> derive_impact(float m1, float m2, float v1, float u1, float u2) {
    // v1 divides both ratios below.
    if (v1 == 0) return std::nullopt;
    const double before = double(m1) * v1;
    // The factor 1/2 is left out here and after the impact, as it cancels in the ratio.
    const double energy_before = double(m1) * v1 * v1;
    return impact_derived{
        static_cast<float>(before),
        static_cast<float>(double(m1) * u1 + double(m2) * u2),
        static_cast<float>((double(m1) * u1 * u1 + double(m2) * u2 * u2) / energy_before),
        static_cast<float>((double(u2) - u1) / v1),
    };
}

float theory_u1_ratio(float k, float e) {
    return (1 - e * k) / (1 + k);
}
float theory_u2_ratio(float k, float e) {
    return (1 + e) / (1 + k);
}
float theory_energy_ratio(float k, float e) {
    return 1 - (1 - e * e) * k / (1 + k);
}

} // namespace lab
