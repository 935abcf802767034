#pragma once
// The memory buffer: the three results tables, whose row i holds what one experiment gave in the
// displacement, the velocity and the friction processing. The tables belong to their owner; this
// is a view of them.
#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

#include "lab/records.h"

namespace processing {

// Also the slot of the value entry: 0 displacement, 1 velocity, 2 friction.
enum class results_table : std::int16_t { displacement = 0, velocity = 1, friction = 2 };

template <typename Row> struct basic_results_tables {
    using table_span = std::span<Row, lab::RESULT_CAPACITY>;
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
    operator basic_results_tables<const Row>() const requires(!std::is_const_v<Row>) {
        return {displacement, velocity, friction};
    }
};

using results_tables = basic_results_tables<lab::result_row>;
using const_results_tables = basic_results_tables<const lab::result_row>;

// result_rows as an index bound into the tables: never below 0 or past their capacity.
inline int used_row_count(std::int16_t result_rows) {
    return std::clamp<int>(result_rows, 0, lab::RESULT_CAPACITY);
}

} // namespace processing
