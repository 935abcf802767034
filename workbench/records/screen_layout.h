#pragma once
// Where the workbench's screen stands and how its cursors draw: the menu bar, the results title
// box, the animation area of the last run, and the point cursors of the processing.
#include <cstdint>

#include "experiment/experiment.h"
#include "experiment/experiment_run.h"
#include "kit/menu_bar.h"
#include "kit/message_box.h"
#include "platform/raster/screen.h"

namespace processing {

// How the next drawing of a point cursor goes: drawn afresh over the screen it saves, moved, or
// taken away with the saved screen put back.
enum class cursor_phase : std::int16_t { first_draw = 0, move = 1, remove = 3 };

struct screen_layout {
    kit::window_record workbench_bar;
    kit::menu_bar_state bar_state{false}; // the main bar and the processing bar, one at a time
    kit::window_record results_title;
    lab::animation_area animation; // all 0 before the first run
    // The half-size and shape of the measured-point markers and the point cursors.
    std::int16_t marker_size = lab::MEASURED_MARKER_SIZE;
    kit::marker_shape marker_shape = lab::MEASURED_MARKER_SHAPE;
    std::int16_t interval_marker_size = 1;
    cursor_phase cursor_state = cursor_phase::first_draw;
    plat::saved_image cursor_image;
};

} // namespace processing
