#pragma once
// What the processing steps of one graph share while its menu runs: what the fits left on the
// screen, where the readout boxes of the interval selection and the point rejection stand, and
// whether the lower graph is zoomed to its active points.
#include <cstdint>

#include "workbench/records/fit_display.h"

namespace processing {

struct fit_choice;

struct processing_state {
    fit_windows fit;
    law_legend legend;
    std::int16_t readout_top = 0;    // top of the interval and point readout boxes
    bool lower_graph_zoomed = false; // while the lower graph shows the zoomed range
    // The body and phase the measured graph's fits take, in a work that offers the choice.
    const fit_choice* chosen_fit = nullptr;
};

} // namespace processing
