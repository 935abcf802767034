#pragma once
// The run of an apparatus with a stepped run (experiment/apparatus.h): laid out as the timed run,
// its frames shown one by one on alternate pages, each point measured with the lab's noise after
// the frame that takes it and marked on the measured graph.
#include "experiment/experiment_run.h"

namespace lab {

// app.stepped is set; the rest as run_experiment's.
run_result run_stepped_experiment(const apparatus& app, const lab_setup& setup,
                                  const kit::window_record& workbench_bar,
                                  const kit::window_record& results_title,
                                  kit::window_record& prompt_window,
                                  plotter::graph_frame_state& frame);

} // namespace lab
