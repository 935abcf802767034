#pragma once
// The memory buffer: the three results tables, whose row i holds what one experiment gave in the
// displacement, the velocity and the friction processing, and views of them by table.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

namespace processing {

inline constexpr int RESULT_CAPACITY = 10;

struct result_row {
    std::int16_t used = 0;
    float first = 0;
    float second = 0;
    // The number, over the program's session, of the experiment that gave the row (for the data
    // export); 0 when not known.
    std::int32_t experiment = 0;
};

// Also the slot of the value entry: 0 displacement, 1 velocity, 2 friction.
enum class results_table : std::int16_t { displacement = 0, velocity = 1, friction = 2 };

template <typename Row> struct basic_results_view {
    using table_span = std::span<Row, RESULT_CAPACITY>;
    table_span displacement;
    table_span velocity;
    table_span friction;

    table_span operator[](results_table table) const {
        switch (table) {
        case results_table::displacement:
            return displacement;
        case results_table::velocity:
            return velocity;
        case results_table::friction:
            break;
        }
        return friction;
    }

    // A read-only view of the same tables.
    operator basic_results_view<const Row>() const requires(!std::is_const_v<Row>) {
        return {displacement, velocity, friction};
    }
};

using results_view = basic_results_view<result_row>;
using const_results_view = basic_results_view<const result_row>;

// Row i of the three tables belongs to the same experiment.
struct results_tables {
    std::array<result_row, RESULT_CAPACITY> displacement_results{};
    std::array<result_row, RESULT_CAPACITY> velocity_results{};
    std::array<result_row, RESULT_CAPACITY> friction_results{};
    std::int16_t result_rows = 0;
    bool result_recorded = false; // the current run has its row

    results_view view() { return {displacement_results, velocity_results, friction_results}; }
    const_results_view view() const {
        return {displacement_results, velocity_results, friction_results};
    }
};

// result_rows as an index bound into the tables: never below 0 or past their capacity.
inline int used_row_count(std::int16_t result_rows) {
    return std::clamp<int>(result_rows, 0, RESULT_CAPACITY);
}

} // namespace processing
