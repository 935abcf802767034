#pragma once
// What the workbench knows of the collision: two balls measured at the same instants, each fitted
// over one phase of its motion, the velocities typed into three tables of the memory buffer and a
// report of what they say of momentum and energy.
#include <vector>

#include "experiment/experiment_run.h"
#include "workbench/records/results_buffer.h"
#include "workbench/records/work_description.h"
#include "works/impact/impact_results.h"

namespace lab {

const processing::work_description& impact_description();

// The collision's experiment run in the workbench's frame: ball 2 of setup.second_mass, the
// restitution of setup.restitution.
run_result run_impact_experiment(const lab_setup& setup, std::span<const measured_body> bodies,
                                 const kit::window_record& workbench_bar,
                                 const kit::window_record& results_title,
                                 kit::window_record& prompt_window,
                                 plotter::graph_frame_state& frame);

// The memory buffer's rows as the collision reads them: v1 in the displacement table, u1 in the
// velocity table, u2 in the friction table, each kept once typed.
std::vector<impact_row> impact_rows(processing::const_results_view tables,
                                    std::int16_t result_rows);

} // namespace lab
