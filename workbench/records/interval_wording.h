#pragma once
// A work's own wording of the interval graph's window and readouts, where a velocity from times
// and heights would not describe what it finds.
#include <array>
#include <string_view>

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
    // The menu's first item and its hint, the fit's hint, and the selection prompt's second row.
    std::string_view select_label;
    std::string_view select_hint;
    std::string_view fit_hint;
    kit::marked_text prompt_purpose;
    // The analysis' readouts: on the interval graph the abscissa's and the value's labels and
    // units; on the energy graph the abscissa's label (its unit the coordinate's).
    kit::marked_text analysis_abscissa;
    kit::marked_text analysis_value;
    kit::marked_text analysis_value_unit;
    kit::marked_text energy_abscissa;
    // The energy menu's first hint, where its intervals are not of a path; empty: the
    // workbench's own.
    std::string_view energy_select_hint = {};
};

} // namespace processing
