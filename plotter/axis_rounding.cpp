/*
 * Rounds a value by scaling its magnitude up to whole units of the n-th decimal, adjusting that
 * integer, scaling it back and restoring the sign.
 */
#include "plotter/axis_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plotter {

namespace {

float scale_up(float value, int n) {
    for (int i = 0; i < n; ++i)
        value *= 10.0f;
    return value;
}

float scale_down(float value, int n) {
    for (int i = 0; i < n; ++i)
        value *= 0.1f;
    return value;
}

// The 16-bit truncation of the original arithmetic; out-of-range values wrap instead of being
// undefined.
std::int16_t truncate_16(float t) {
    double clamped = std::clamp(static_cast<double>(t), -2.0e9, 2.0e9);
    return static_cast<std::int16_t>(static_cast<std::int32_t>(clamped));
}

} // namespace

void round_down_decimals(float& value, int n) {
    float t = scale_up(std::fabs(value), n);
    int k = truncate_16(t);
    // With n = 1, -1.25 gives t = 12.5 and k = 12, then 13, so the result is -1.3.
    if (value < 0) ++k;
    float rounded = scale_down(static_cast<float>(k), n);
    value = value < 0 ? -rounded : rounded;
}

void round_to_five_units(float& value, int n) {
    float t = scale_up(std::fabs(value), n);
    int k = truncate_16(t);
    if (value >= 0) {
        k = k / 5 * 5;
    } else {
        // A cut fraction counts as a started unit: with n = 1, -1.0625 gives 10.625, cut to 10,
        // raised to 11 and then to 15, so -1.5; without this step it would stop at -1.0.
        if (t != static_cast<float>(k)) ++k;
        if (k % 5 != 0) k += 5 - k % 5;
    }
    float rounded = scale_down(static_cast<float>(k), n);
    value = value < 0 ? -rounded : rounded;
}

} // namespace plotter
