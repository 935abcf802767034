#include "workbench/steps/interval_selection.h"

#include <utility>

namespace processing {

void sort_interval_columns(interval_column_table& columns, graph_kind kind) {
    const bool energy = kind == graph_kind::energy;
    // Insertion sort: a column moves left only past columns of a larger pixel column, so columns
    // of the same pixel column keep their order.
    for (int i = 1; i < columns.interval_column_count; ++i) {
        for (int j = i; j > 0 && columns.interval_column_px[j - 1] > columns.interval_column_px[j];
             --j) {
            std::swap(columns.interval_column_px[j], columns.interval_column_px[j - 1]);
            std::swap(columns.interval_column_x[j], columns.interval_column_x[j - 1]);
            std::swap(columns.interval_columns[j], columns.interval_columns[j - 1]);
            if (!energy) continue;
            std::swap(columns.column_kinetic[j], columns.column_kinetic[j - 1]);
            std::swap(columns.column_potential[j], columns.column_potential[j - 1]);
            std::swap(columns.column_kinetic_py[j], columns.column_kinetic_py[j - 1]);
            std::swap(columns.column_potential_py[j], columns.column_potential_py[j - 1]);
        }
    }
}

} // namespace processing
