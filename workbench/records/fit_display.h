#pragma once
// What a fit leaves on the screen until a processing menu takes it away: the formula and the
// coefficient windows, and the legend of the laws drawn so far.
#include <array>
#include <cstdint>

#include "kit/message_box.h"
#include "workbench/records/law_record.h"

namespace processing {

// The formula and the coefficient windows, laid out by the processing menus when they start and
// drawn by each fit; each keeps the screen under it until it is removed.
struct fit_windows {
    kit::window_record formula;
    kit::window_record coefficients;
    kit::box_background formula_background;
    kit::box_background coefficients_background;
};

// The laws entered in the legend, by their row in the law menu, and the four slots they are
// drawn in.
struct law_legend {
    std::int16_t law_legend_last = -1; // the last slot filled; -1: empty
    std::array<std::int16_t, MAX_LAWS> law_in_legend{-1, -1, -1, -1, -1}; // 0 shown, -1 not yet
    std::array<kit::window_record, 4> slots{};
};

} // namespace processing
