/*
 * Models a ball released at rest in a viscous liquid. The balance of forces gives a terminal speed
 * and a time constant, from which speed and depth follow as closed exponentials of time.
 * make_fluid_motion fills the record the later functions read, and its order matters: the search
 * for the run time already calls depth_at, which needs both values set.
 */
#include "works/fluid/fluid_model.h"

#include <cmath>
#include <numbers>

namespace lab {

namespace {

// An upper limit only: the searches stop sooner, once the midpoint no longer falls strictly
// between the two ends.
constexpr int BISECTION_STEPS = 200;

double stokes_drag(const fluid_liquid& liquid, double radius, double speed) {
    return 6 * std::numbers::pi * liquid.viscosity * radius * speed;
}

// The speed at which the drag balances the net weight; the drag grows with the speed, and at the
// speed of Re = 1 it is still below the weight whenever Stokes' speed lies above it.
double balanced_speed(const fluid_liquid& liquid, double radius, double net_weight,
                      double stokes_speed) {
    // The speed at which the Reynolds number is exactly 1, the lower end of the bracket.
    double low = liquid.viscosity / (2 * radius * liquid.density);
    double high = stokes_speed;
    for (int k = 0; k < BISECTION_STEPS && low < high; ++k) {
        const double mid = (low + high) / 2;
        if (mid <= low || mid >= high) break;
        (drag_force(liquid, radius, mid) < net_weight ? low : high) = mid;
    }
    return (low + high) / 2;
}

} // namespace

double reynolds_number(const fluid_liquid& liquid, double radius, double speed) {
    return 2 * radius * liquid.density * speed / liquid.viscosity;
}

double drag_factor(double reynolds) {
    // Dividing by 1.15 joins the two branches without a jump: at 1 the second gives (1 + 0.15) /
    // 1.15 = 1. At 10 the factor is about 1.5.
    return reynolds <= 1 ? 1.0 : (1 + 0.15 * std::pow(reynolds, 0.687)) / 1.15;
}

double drag_force(const fluid_liquid& liquid, double radius, double speed) {
    return stokes_drag(liquid, radius, speed) * drag_factor(reynolds_number(liquid, radius, speed));
}

fluid_motion make_fluid_motion(const fluid_liquid& liquid, const fluid_ball& ball, double radius) {
    fluid_motion m;
    m.radius = radius;
    const double volume = 4.0 / 3.0 * std::numbers::pi * radius * radius * radius;
    m.mass = ball.density * volume;
    // The ball must be denser than the liquid, or the terminal velocity is not positive and the
    // divisions by it below lose their meaning.
    m.net_weight = (ball.density - liquid.density) * volume * FLUID_G;
    m.stokes_velocity =
        2 * radius * radius * (ball.density - liquid.density) * FLUID_G / (9 * liquid.viscosity);
    m.stokes_time = 2 * ball.density * radius * radius / (9 * liquid.viscosity);
    // Decided at the Stokes speed: if even that stays at or below 1, the drag factor is 1 and the
    // simple formulas hold exactly.
    if (reynolds_number(liquid, radius, m.stokes_velocity) <= 1) {
        m.terminal_velocity = m.stokes_velocity;
        m.time_constant = m.stokes_time;
    } else {
        m.terminal_velocity = balanced_speed(liquid, radius, m.net_weight, m.stokes_velocity);
        // Makes the starting acceleration, terminal velocity over time constant, equal net weight
        // over mass, as the Stokes values also do.
        m.time_constant = m.mass * m.terminal_velocity / m.net_weight;
    }
    m.reynolds = reynolds_number(liquid, radius, m.terminal_velocity);
    // depth_at(t) lies between v_t (t - tau) and v_t t, which brackets the run's end.
    double low = FLUID_MEASURED_DEPTH / m.terminal_velocity;
    double high = low + m.time_constant;
    for (int k = 0; k < BISECTION_STEPS; ++k) {
        const double mid = (low + high) / 2;
        if (mid <= low || mid >= high) break;
        (depth_at(m, mid) < FLUID_MEASURED_DEPTH ? low : high) = mid;
    }
    m.run_time = (low + high) / 2;
    return m;
}

double velocity_at(const fluid_motion& m, double t) {
    // expm1 keeps the digits that 1 - exp would lose when t is small against the time constant.
    return -m.terminal_velocity * std::expm1(-t / m.time_constant);
}

double depth_at(const fluid_motion& m, double t) {
    const double u = t / m.time_constant;
    return m.terminal_velocity * m.time_constant * (u + std::expm1(-u));
}

double fluid_point_time(const fluid_motion& m, int i) {
    // Eight points, 0 to 7, make seven equal intervals, so point 7 falls on the run's end.
    return i * m.run_time / 7;
}

double drag_work(const fluid_motion& m, double depth, double speed) {
    return m.net_weight * depth - m.mass * speed * speed / 2;
}

double stokes_viscosity(const fluid_liquid& liquid, const fluid_ball& ball, double radius,
                        double terminal_velocity) {
    // The Stokes velocity formula solved for viscosity. With a Reynolds number above 1 the ball
    // sinks slower than that formula says, so the result exceeds the liquid's own viscosity.
    return 2 * radius * radius * (ball.density - liquid.density) * FLUID_G /
           (9 * terminal_velocity);
}

} // namespace lab
