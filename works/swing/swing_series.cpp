/*
 * Turns a series entry into the numbers the table and the plots show, with the theory taken from
 * the pendulum model. Periods are in seconds and amplitudes in degrees, converted to radians where
 * the model wants them.
 */
#include "works/swing/swing_series.h"

#include "works/swing/swing_model.h"

namespace swing {

namespace {} // namespace

bool length_accepted(float length) {
    return length >= float(MIN_LENGTH) && length <= float(MAX_LENGTH);
}

table_values theory_of(const series_entry& entry) {
    return {float(small_angle_period(entry.length)),
            float(exact_period(entry.length, entry.amplitude_deg * DEGREE))};
}

float period_squared(const series_entry& entry) {
    return entry.period.mean * entry.period.mean;
}

// First-order error of a square: T = 1.42 with rms 0.01 gives 0.0284.
float period_squared_error(const series_entry& entry) {
    return 2.0f * entry.period.mean * entry.period.rms;
}

float relative_period(const series_entry& entry) {
    return float(entry.period.mean / small_angle_period(entry.length));
}

float relative_period_error(const series_entry& entry) {
    return float(entry.period.rms / small_angle_period(entry.length));
}

double small_angle_slope() {
    return 4.0 * PI * PI / G;
}

// The ratio is squared because the graph shows T^2: at 60 degrees, 1.0732 squared is about 1.152.
double exact_slope(double amplitude_deg) {
    const double ratio = period_ratio(amplitude_deg);
    return small_angle_slope() * ratio * ratio;
}

} // namespace swing
