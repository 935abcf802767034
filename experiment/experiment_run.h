#pragma once
// One virtual experiment: the body of the work's apparatus moves in the animation area on the right
// of the workbench, flicker-free on the two pages, and is measured at `count` equally spaced
// instants marked on the measured graph at the left.
#include <cstdint>

#include "experiment/apparatus.h"
#include "experiment/experiment.h"
#include "experiment/lab_setup.h"
#include "experiment/measured_graph.h"
#include "kit/message_box.h"
#include "plotter/graph_layout.h"

namespace lab {

// The framed white area on the right of the workbench where the body moves.
struct animation_area {
    std::int16_t anim_left = 0;
    std::int16_t anim_right = 0;
    std::int16_t anim_top = 0;
    std::int16_t anim_bottom = 0;
};

// What a run leaves: its points, the measured graph they are marked in and the animation area.
struct run_result {
    experiment measured;
    measured_graph graph;
    animation_area animation;
};

// The workbench's menu bar (workbench_bar) and results title box must be on screen: the run lays
// itself out from them. The start prompt is drawn in prompt_window (its horizontal area set to
// the animation's), and the measured graph is laid out with the plotter's frame state. count is
// kept within 2..POINT_CAPACITY.
run_result run_experiment(const apparatus& app, const lab_setup& setup,
                          const kit::window_record& workbench_bar,
                          const kit::window_record& results_title,
                          kit::window_record& prompt_window, plotter::graph_frame_state& frame,
                          std::int16_t count);

} // namespace lab
