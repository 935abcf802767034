/*
 * Builds tables whose columns can be recognised by their contents, sorts them by pixel column, and
 * compares the slots in use with a list naming the original column expected in each. Every list of
 * pixel columns runs once per graph kind, because the energy arrays must follow the sort on one
 * kind and stay put on the other. The sort works in place, so each run starts from a newly marked
 * table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/steps/interval_selection.h"

namespace {

using processing::graph_kind;
using processing::interval_column_table;

// Column i of the table is marked by i everywhere: its abscissa, its first value, its energies
// and their rows, so where each one went shows whether it moved whole.
interval_column_table marked_columns(const std::vector<int>& px) {
    interval_column_table t;
    t.interval_column_count = static_cast<std::int16_t>(px.size());
    for (std::size_t i = 0; i < px.size(); ++i) {
        const auto mark = static_cast<std::int16_t>(i);
        t.interval_column_px[i] = static_cast<std::int16_t>(px[i]);
        t.interval_column_x[i] = float(i);
        t.interval_columns[i].count = 1;
        t.interval_columns[i].value[0] = float(i);
        t.interval_columns[i].point_py[0] = mark;
        t.column_kinetic[i] = float(i);
        t.column_potential[i] = float(i);
        t.column_kinetic_py[i] = mark;
        t.column_potential_py[i] = mark;
    }
    return t;
}

TEST(IntervalColumnSort, ByPixelColumnTiesInTheirOrder) {
    struct sort_case {
        std::vector<int> px;
        std::vector<int> order; // the original columns, in the order they end up in
    };
    // Equal pixel columns must keep their relative order: in {100, 90, 100, 90, 100} the 90s at 1
    // and 3 come first, then the 100s at 0, 2 and 4. A sort that swapped equal columns would fail
    // here and in the last case.
    const sort_case cases[] = {
        {{}, {}},
        {{100}, {0}},
        {{90, 100, 110}, {0, 1, 2}},
        {{110, 100, 90}, {2, 1, 0}},
        {{100, 90, 100, 90, 100}, {1, 3, 0, 2, 4}},
        {{200, 80, 80, 80}, {1, 2, 3, 0}},
    };
    for (const sort_case& c : cases) {
        for (graph_kind kind : {graph_kind::velocity, graph_kind::energy}) {
            std::string shown;
            for (int p : c.px)
                shown += std::to_string(p) + " ";
            SCOPED_TRACE(shown + (kind == graph_kind::energy ? "energy" : "velocity"));
            interval_column_table t = marked_columns(c.px);
            processing::sort_interval_columns(t, kind);
            // The sort must not add or drop columns. For the empty list this is the only check,
            // since the loop below then has nothing to visit.
            ASSERT_EQ(t.interval_column_count, int(c.px.size()));
            for (std::size_t i = 0; i < c.order.size(); ++i) {
                const int from = c.order[i];
                EXPECT_EQ(t.interval_column_px[i], c.px[from]) << "column " << i;
                EXPECT_EQ(t.interval_column_x[i], float(from)) << "column " << i;
                EXPECT_EQ(t.interval_columns[i].value[0], float(from)) << "column " << i;
                EXPECT_EQ(t.interval_columns[i].point_py[0], from) << "column " << i;
                // The energies go with their column on the energy graph only.
                const int energy_from = kind == graph_kind::energy ? from : int(i);
                EXPECT_EQ(t.column_kinetic[i], float(energy_from)) << "column " << i;
                EXPECT_EQ(t.column_potential[i], float(energy_from)) << "column " << i;
                EXPECT_EQ(t.column_kinetic_py[i], energy_from) << "column " << i;
                EXPECT_EQ(t.column_potential_py[i], energy_from) << "column " << i;
            }
        }
    }
}

} // namespace
