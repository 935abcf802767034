#pragma once
// The tests' view inside a workbench: the records it keeps and what it lends, and the records it
// gives each processing step, so a test can set up a state and check what a run or a step left.
#include "workbench/workbench.h"

namespace processing {

struct workbench_peer {
    explicit workbench_peer(workbench& b)
        : bench(b), setup(b.setup), work(b.work), experiment(b.experiment), ranges(b.ranges),
          graph(b.graph), columns(b.columns), results(b.results), screen(b.screen),
          processing(b.processing) {}

    approximation_records approximation_step() { return bench.approximation_step(); }
    interval_selection_records interval_selection_step() { return bench.interval_selection_step(); }
    rejection_records rejection_step() { return bench.rejection_step(); }
    energy_legend_place energy_legend_step() const { return bench.energy_legend_step(); }
    void approximation_menu() { bench.approximation_menu(); }
    void lower_graph_menu(graph_kind kind) { bench.lower_graph_menu(kind); }

    workbench& bench;
    const lab::lab_setup& setup;
    work_records& work;
    lab::experiment& experiment;
    derived_ranges& ranges;
    plotter::graph_state& graph;
    interval_column_table& columns;
    results_tables& results;
    screen_layout& screen;
    processing_state& processing;
};

} // namespace processing
