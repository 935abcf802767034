#pragma once
// The processing workbench: experiments, their processing and the results collected for one
// value of the lab parameter. A laboratory work keeps one on its stack for as long as it runs and
// lends it its lab set-up and its records.
#include "workbench/workbench_level.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "kit/menu_bar.h"
#include "plotter/graph_state.h"
#include "workbench/records/interval_columns.h"
#include "workbench/records/processing_ranges.h"
#include "workbench/records/processing_state.h"
#include "workbench/records/screen_layout.h"
#include "workbench/records/work_description.h"
#include "workbench/records/work_records.h"
#include "workbench/steps/approximation.h"
#include "workbench/steps/energy_legend.h"
#include "workbench/steps/interval_selection.h"
#include "workbench/steps/point_rejection.h"
#include "workbench/steps/results_tables.h"

namespace processing {

class workbench {
  public:
    workbench(const work_description& description, const lab::lab_setup& setup, work_records& work)
        : description_(&description), setup(setup), work(work) {}

    // The work being processed; a host of several works sets the one chosen before running.
    const work_description& description() const { return *description_; }
    void describe(const work_description& description) { description_ = &description; }

    // Starts with empty results tables; returns when the student leaves (confirmed once results
    // exist), after writing the report if there are results.
    void run_workbench();
    // Appends the report of the results not reported yet, once: a clean stop inside the
    // workbench (the input script ends) calls it through the work's stop action.
    void report_pending_results();

    // The results tables: what a work reads after a run, and where a work's own entries before a
    // run (the inclined plane's angle and theory) go.
    results_tables& result_tables() { return results; }
    const results_tables& result_tables() const { return results; }
    // The state of the graphs' frame, which a work's plots against the series parameter draw with.
    plotter::graph_frame_state& graph_frame() { return graph.frame; }
    // The points of the last experiment run, which a work's series keeps (the horizontal plane's
    // stop), and where its animation area stood.
    const lab::experiment& measured() const { return experiment; }
    const lab::animation_area& animation() const { return screen.animation; }

  private:
    // The tests look inside through workbench_peer (tests/support/workbench_peer.h).
    friend struct workbench_peer;

    // The records each processing step is given, and nothing more.
    approximation_records approximation_step();
    interval_selection_records interval_selection_step();
    rejection_records rejection_step();
    energy_legend_place energy_legend_step() const;

    const work_description* description_;
    const lab::lab_setup& setup;
    work_records& work;
    // What the workbench owns; the records live from one run of it to the next.
    lab::experiment experiment;
    derived_ranges ranges;
    plotter::graph_state graph;
    interval_column_table columns;
    results_tables results;
    screen_layout screen;
    processing_state processing;
    bool report_pending_ = false;

    std::int16_t bar(std::span<const std::string_view> labels, std::int16_t& selection,
                     kit::bar_phase phase);
    void make_cursor_image();
    void draw_results_title();
    void run_one_experiment(bool first_run);
    void run_processing_bar();
    // The processing bar's sub-menus, one graph each (approximation_menu.cpp,
    // lower_graph_menu.cpp): the measured displacement graph, and the second panel's graph of
    // `kind`, which draw_lower_graph (steps/lower_graph_panel.h) has drawn: its intervals chosen,
    // their points analysed, fitted and, where the work's description has an entry, entered.
    void approximation_menu();
    void lower_graph_menu(graph_kind kind);
};

} // namespace processing
