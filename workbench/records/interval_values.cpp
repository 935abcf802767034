/*
 * Turns two measured points into the velocity between them and, for the energy graph, the energies
 * at their mid-time.
 */
#include "workbench/records/interval_values.h"

namespace processing {

interval_values compute_interval(const work_description& work, const lab::lab_setup& setup,
                                 const lab::experiment& e, int first, int second, graph_kind kind) {
    const float t_first = e.measured_time[first];
    const float x_first = e.measured_position[first];
    const float x_second = e.measured_position[second];
    const float dt = e.measured_time[second] - t_first;
    interval_values r;
    r.abscissa = t_first + 0.5f * dt;
    // Swapping the points flips both differences, so the sign stays: times 0.2 and 0.6 s with
    // positions 1.0 and 0.2 m give -2 m/s either way.
    r.velocity =
        work.interval_over_coordinate ? dt / (x_second - x_first) : (x_second - x_first) / dt;
    if (kind == graph_kind::velocity) return r;

    const float sum = x_second + x_first;
    if (work.interval_energy) {
        r.total = r.potential = work.interval_energy(r.abscissa, sum / 2);
        if (work.energy_over_path) r.abscissa = sum / 2;
        return r;
    }
    r.kinetic = work.energy.kinetic(setup, r.velocity, r.abscissa);
    // Takes the sum of both positions, not their mean.
    r.potential = work.energy.potential(setup, e, sum);
    r.total =
        work.energy.total ? work.energy.total(r.potential, r.kinetic) : r.potential + r.kinetic;
    // Replaced last, since the kinetic formula above takes the mid-time.
    if (work.energy_over_path) r.abscissa = sum / 2;
    return r;
}

} // namespace processing
