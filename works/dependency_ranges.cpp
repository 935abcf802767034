#include "works/dependency_ranges.h"

#include <algorithm>
#include <cmath>

#include "experiment/physical_constants.h"
#include "works/dependency_theory.h"
#include "works/series/value_span.h"

namespace lab {

namespace {

// A span narrower than this is no span: the graph gets one unit above its minimum.
constexpr double DEGENERATE_SPAN = 1e-15;

// A result's bar, its mean less and more its rms.
void take_bar(value_span& y, float mean, float rms) {
    y.take(mean - rms, mean + rms);
}

// The horizontal range always starts at 0: a tenth of the span either side, none below 0.
void widen_horizontal(float& min, float& max) {
    if (std::fabs(max - min) < DEGENERATE_SPAN) max = static_cast<float>(max + 1.0);
    // The upper margin is taken from the span already widened below: 0..30 gives min -3 and max 30
    // + 0.1 * 33 = 33.3, then min returns to 0.
    min = static_cast<float>(min - 0.1 * (max - min));
    max = static_cast<float>(max + 0.1 * (max - min));
    if (min < 0) min = 0;
}

bool has_measured(const experiment_series& s, int i) {
    return s.entries[i].has_disp || s.entries[i].has_vel;
}

} // namespace

float dependency_abscissa(float angle_deg, std::int16_t variant) {
    if (variant == 1) return angle_deg;
    return static_cast<float>(std::sin(angle_deg * DEGREE));
}

std::optional<plotter::plot_variables>
measured_dependency_range(const experiment_series& series, body body_kind, std::int16_t variant) {
    float x_min = 0;
    float x_max = 0;
    value_span y;
    for (int i = 0; i < series.series_count; ++i) {
        if (!has_measured(series, i)) continue;
        const float x = dependency_abscissa(series.entries[i].angle, variant);
        x_min = std::min(x_min, x);
        x_max = std::max(x_max, x);
        // The first entry's range is that of its displacement result when it has one.
        if (series.entries[i].has_disp)
            take_bar(y, series.entries[i].disp_mean, series.entries[i].disp_rms);
        if (series.entries[i].has_vel)
            take_bar(y, series.entries[i].vel_mean, series.entries[i].vel_rms);
    }
    if (!y.set) return std::nullopt;

    widen_horizontal(x_min, x_max);
    if (variant != 1) {
        y.min = std::min(y.min, 0.0f);
        y.max = std::max(y.max, rolling_acceleration_bound(x_max, body_kind));
    }
    if (std::fabs(y.max - y.min) < DEGENERATE_SPAN) y.max = static_cast<float>(y.max + 1.0);
    y.min = static_cast<float>(y.min - 0.1 * (y.max - y.min));
    y.max = static_cast<float>(y.max + 0.1 * (y.max - y.min));
    if (variant == 1) {
        y.min = std::min(y.min, 0.0f);
        y.max = std::max(y.max, 2 * friction_coefficient);
    }
    return world_range(x_min, x_max, y);
}

std::optional<plotter::plot_variables> friction_force_range(const experiment_series& series,
                                                            float body_mass) {
    float x_min = 0;
    float x_max = 0;
    value_span y;
    for (int i = 0; i < series.series_count; ++i) {
        if (!series.entries[i].has_fric) continue;
        const float angle = series.entries[i].angle;
        x_min = std::min(x_min, angle);
        x_max = std::max(x_max, angle);
        take_bar(y, series.entries[i].fric_mean, series.entries[i].fric_rms);
        y.max = std::max(y.max, friction_force(angle, body_mass));
    }
    if (!y.set) return std::nullopt;

    widen_horizontal(x_min, x_max);
    if (std::fabs(y.max - y.min) < DEGENERATE_SPAN) y.max = static_cast<float>(y.max + 1.0);
    y.min = static_cast<float>(y.min - 0.1 * (y.max - y.min));
    y.min = std::min(y.min, 0.0f);
    // The theory's peak, where the block starts to slide, may lie between the measured angles.
    const float dx = static_cast<float>(0.02 * x_max);
    y.max = std::max(y.max, friction_force(0, body_mass));
    for (float x = dx; std::fabs(x_max - x) > DEGENERATE_SPAN && x <= x_max; x += dx)
        y.max = std::max(y.max, friction_force(x, body_mass));
    y.max = static_cast<float>(y.max + 0.1 * (y.max - y.min));
    return world_range(x_min, x_max, y);
}

} // namespace lab
