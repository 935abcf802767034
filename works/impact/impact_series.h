#pragma once
// The series of the collision's experiments over the mass of ball 2: what each left, the table
// of the last ones, shown after each experiment. Entry 0 is the oldest.
#include <array>
#include <cstdint>
#include <span>

#include "works/impact/impact_results.h"

namespace lab {

inline constexpr int IMPACT_SERIES_CAPACITY = 20;
inline constexpr int IMPACT_COLUMNS = 9; // every impact_column

struct impact_series_entry {
    float m2 = 0; // kg
    float k = 0;  // m2 / m1
    // By impact_column: the mean and error over the experiment's rows.
    std::array<impact_statistics, IMPACT_COLUMNS> columns{};
    const impact_statistics& operator[](impact_column c) const {
        return columns[static_cast<std::size_t>(c)];
    }
};

struct impact_series {
    int count = 0;
    std::array<impact_series_entry, IMPACT_SERIES_CAPACITY> entries{};
};

impact_series_entry impact_entry(std::span<const impact_row> rows, impact_masses m);
// Appends the entry as the newest; a full series first drops its oldest.
void add_impact_entry(impact_series& series, const impact_series_entry& entry);

// The last 8 entries (count >= 1), oldest at the top, under a title box whose top edge is `top`:
// m2/m1, v1, u1, u2, the momentum before and after, the energy ratio and e; a cell no row of its
// experiment gave is blue.
void show_impact_table(const impact_series& series, std::int16_t top);

} // namespace lab
