#pragma once
// The pendulum's series of experiments over lengths and amplitudes, and the theory its table and
// plots compare with. Entry 0 is the oldest; a full series drops it for the newest.
#include "works/series/kept_series.h"

namespace swing {
// The amplitude menu starts on 20 degrees, the length at 0.5 m.
inline constexpr int FIRST_AMPLITUDE_ROW = 2;
inline constexpr float FIRST_LENGTH = 0.5f;

// A length typed for an experiment: 0.1 to 2.0 m, both ends included.
bool length_accepted(float length);

struct series_entry {
    float length = 0;          // m
    float amplitude_deg = 0;   // degree
    lab::series_result period; // s, of the typed periods
    lab::series_result g;      // m/s^2, of the typed values
};

using swing_series = lab::kept_series<series_entry>;

// One row of the table of experiments: the measured period and the two of the theory.
struct table_values {
    float period_small = 0; // 2 pi sqrt(L / g)
    float period_exact = 0; // 4 sqrt(L / g) K(sin(theta0 / 2))
};
table_values theory_of(const series_entry& entry);

// The plots' points and theory: T^2 against L, and T / T_small against the amplitude.
float period_squared(const series_entry& entry);
float period_squared_error(const series_entry& entry); // 2 T dT
float relative_period(const series_entry& entry);
float relative_period_error(const series_entry& entry); // dT / T_small
// The small-angle line's slope, 4 pi^2 / g, and the exact line's at an amplitude.
double small_angle_slope();
double exact_slope(double amplitude_deg);

} // namespace swing
