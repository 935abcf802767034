/*
 * Turns two measured points into one point of the lower graph: the mean velocity between them and,
 * for the energy graph, the energies. compute_interval adds slipping_rotation_energy when
 * rolls_slipping holds; otherwise the inertia factor scales the translational term. No state is
 * kept between calls.
 */
#include "workbench/interval_values.h"

#include <cmath>

#include "experiment/motion_model.h"
#include "experiment/physical_constants.h"

namespace processing {

bool rolls_slipping(const lab::lab_setup& setup) {
    return setup.motion_kind == 1 && setup.body_slips != 0;
}

float slipping_rotation_energy(const lab::lab_setup& setup, float t) {
    if (!rolls_slipping(setup)) return 0;
    const float m = setup.body_mass;
    const float r = lab::BALL_RADIUS;
    // The inertia factor is 1 + I / (m r^2).
    const float inertia = (lab::inertia_factor[setup.body_kind] - 1) * m * r * r;
    const float cos_angle = static_cast<float>(std::cos(setup.plane_angle_deg * lab::DEGREE));
    const float angular_acceleration =
        lab::friction_coefficient * m * lab::g * cos_angle * r / inertia;
    const float omega = angular_acceleration * t;
    return 0.5f * inertia * omega * omega;
}

interval_values compute_interval(const lab::lab_setup& setup, const lab::experiment& e, int first,
                                 int second, graph_kind kind) {
    const float t_first = e.measured_time[first];
    const float x_first = e.measured_position[first];
    const float x_second = e.measured_position[second];
    // The two times must differ because dt divides below; swapping the points flips both signs and
    // leaves the velocity the same.
    const float dt = e.measured_time[second] - t_first;
    interval_values r;
    r.abscissa = t_first + 0.5f * dt;
    r.velocity = (x_second - x_first) / dt;
    // The energies stay 0 here and the abscissa stays a time, even for variant 1.
    if (kind == graph_kind::velocity) return r;

    const float m = setup.body_mass;
    const float sum = x_second + x_first;
    if (rolls_slipping(setup))
        r.kinetic =
            0.5f * m * r.velocity * r.velocity + slipping_rotation_energy(setup, r.abscissa);
    else
        r.kinetic = 0.5f * lab::inertia_factor[setup.body_kind] * m * r.velocity * r.velocity;
    if (setup.motion_kind == 0) {
        // The mean height times m g, g / 2 = 4.9 folded in.
        r.potential = std::fabs(sum) * m * 4.9f;
    } else {
        const float sin_angle = static_cast<float>(std::sin(setup.plane_angle_deg * lab::DEGREE));
        // Distance left from the interval's midpoint, turned into height: a path of 1.0 with
        // points at 0.2 and 0.4 leaves 0.7.
        r.potential = (e.path_length - sum / 2) * sin_angle * m * lab::g;
    }
    r.total = r.potential + r.kinetic;
    // Replaced last, since slipping_rotation_energy above needs the abscissa as a time.
    if (setup.processing_variant == 1) r.abscissa = sum / 2;
    return r;
}

} // namespace processing
