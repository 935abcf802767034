/*
 * Turns the slope still left below the body into height through the sine of the angle: with a path
 * of 2 m and a sum of 1 m, 1.5 m remains.
 */
#include "works/plane_energy.h"

#include <cmath>

#include "experiment/physical_constants.h"

namespace lab {

namespace {

float sin_angle(const lab_setup& setup) {
    return static_cast<float>(std::sin(setup.plane_angle_deg * DEGREE));
}

} // namespace

float plane_potential(const lab_setup& setup, const experiment& e, float sum) {
    return (e.path_length - sum / 2) * sin_angle(setup) * setup.body_mass * g;
}

float plane_height_energy(const lab_setup& setup, const experiment& e, float sum) {
    return (e.path_length - sum / 2) * sin_angle(setup) * 9.8f;
}

} // namespace lab
