#pragma once
// The interval columns of the velocity and energy graphs: the values found over the intervals
// chosen on the measured graph, gathered by abscissa.
#include <array>
#include <cstdint>

namespace processing {

inline constexpr int INTERVAL_CAPACITY = 20;
inline constexpr int COLUMN_CAPACITY = 6;

struct interval_column {
    std::int16_t count = 0;
    std::array<float, COLUMN_CAPACITY> value{}; // m/s, or the total energy in J
    std::array<std::int16_t, COLUMN_CAPACITY> point_py{};
    std::array<std::int16_t, COLUMN_CAPACITY> point_py_active{}; // -1 once the point is rejected
    bool operator==(const interval_column&) const = default;
};

struct interval_column_table {
    std::int16_t interval_column_count = 0;
    std::array<std::int16_t, INTERVAL_CAPACITY> interval_column_px{};
    // The mid-time of the intervals (s), or their mean distance (m) in the friction work.
    std::array<float, INTERVAL_CAPACITY> interval_column_x{};
    std::array<interval_column, INTERVAL_CAPACITY> interval_columns{};
    std::array<float, INTERVAL_CAPACITY> column_kinetic{};   // J
    std::array<float, INTERVAL_CAPACITY> column_potential{}; // J
    std::array<std::int16_t, INTERVAL_CAPACITY> column_kinetic_py{};
    std::array<std::int16_t, INTERVAL_CAPACITY> column_potential_py{};
    bool energy_legend_drawn = false;
    bool operator==(const interval_column_table&) const = default;
};

} // namespace processing
