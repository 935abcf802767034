#pragma once
// A work's own wording of the interval graph's window and readouts, where a velocity from times
// and heights would not describe what it finds.
#include <array>

#include "kit/marked_text.h"

namespace processing {

struct interval_wording {
    // The window that says how an interval's value is found: its title and its formula.
    std::array<kit::marked_text, 2> window;
    // The readouts' labels of the first and the second point: the abscissa's, the coordinate's.
    std::array<kit::marked_text, 2> abscissa_labels;
    std::array<kit::marked_text, 2> coordinate_labels;
    kit::marked_text abscissa_unit;
    kit::marked_text coordinate_unit;
};

} // namespace processing
