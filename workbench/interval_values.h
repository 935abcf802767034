#pragma once
// What one interval between two measured points gives the velocity and energy graphs.
#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "workbench/graph_kind.h"

namespace processing {

struct interval_values {
    // The mid-time of the interval (s); for the energy graph of the friction work, the mean
    // distance of its two points (m).
    float abscissa = 0;
    float velocity = 0;  // m/s: negative in the free fall, where the coordinate is a falling height
    float kinetic = 0;   // J, energy graph only
    float potential = 0; // J, energy graph only
    float total = 0;     // J, energy graph only

    // The value the graph plots at the abscissa: the velocity, or the total energy.
    float plotted(graph_kind kind) const { return kind == graph_kind::velocity ? velocity : total; }
};

// True for a rolling body that slides at this angle: the friction at its contact spins it up
// more slowly than rolling would.
bool rolls_slipping(const lab::lab_setup& setup);

// The rotational energy, J, of a slipping rolling body at time t of its run: the friction torque
// mu*m*g*cos(alpha)*r gives it the angular acceleration mu*m*g*cos(alpha)*r / I from rest, so
// omega = that * t and the energy is I*omega^2/2 (0 for every other body).
float slipping_rotation_energy(const lab::lab_setup& setup, float t);

// The interval from measured point `first` to point `second` (any order, not the same point).
interval_values compute_interval(const lab::lab_setup& setup, const lab::experiment& e, int first,
                                 int second, graph_kind kind);

} // namespace processing
