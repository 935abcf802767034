/*
 * Turns the kept entries into table cells and plot points. Results carry a typed flag, and those
 * never typed become unfilled cells and are left out of the mu plot, so their default zeros are
 * not taken for measurements.
 */
#include "works/horizontal_plane/horizontal_plane_series.h"

#include <cstdio>

#include "experiment/physical_constants.h"
#include "platform/raster/cp866.h"

namespace lab::horizontal_plane {

namespace {

table_cell result_cell(const char* format, const series_result& r, std::string_view specials) {
    if (!r.typed) return {"", specials, false};
    return formatted_cell(format, r.mean, specials);
}

} // namespace

// The order of the cells is the order of the table's columns.
std::array<table_cell, 5> table_row(const plane_entry& e) {
    std::array<char, 100> text{};
    std::snprintf(text.data(), text.size(), " V$=%4.2f м/с, s=%5.3f м"_cp.c_str(),
                  static_cast<double>(e.v0), static_cast<double>(e.stop_distance));
    return {table_cell{text.data(), "0", true},
            result_cell("##$=%8.2e%%", e.mu_displacement, "mu1"),
            result_cell("##$=%8.2e%%", e.mu_velocity, "mu2"),
            result_cell("F$$=%8.2e Н%%"_cp.c_str(), e.force, "тр "_cp),
            formatted_cell(" ##=%4.2f", e.surface_mu, "mu")};
}

std::vector<plot_point> distance_points(const plane_series& s) {
    std::vector<plot_point> points;
    // Against the squared speed the theory is a straight line through the origin.
    for (const plane_entry& e : s.entries())
        points.push_back({e.v0 * e.v0, e.stop_distance});
    return points;
}

float distance_slope(float mu) {
    // mu must not be zero. For 0.20 and g about 9.8 the slope is 0.255, so 2 m/s gives 4 * 0.255 =
    // 1.02 m.
    return static_cast<float>(1 / (2.0 * mu * g));
}

std::vector<plot_point> mu_points(const plane_series& s, mu_source source) {
    std::vector<plot_point> points;
    for (const plane_entry& e : s.entries()) {
        const series_result& r =
            source == mu_source::displacement ? e.mu_displacement : e.mu_velocity;
        if (r.typed) points.push_back({e.v0, r.mean, r.rms, true});
    }
    return points;
}

} // namespace lab::horizontal_plane
