#pragma once
// The legend of the laws fitted since a processing menu last cleared it: one slot per law, in the
// order the laws were first fitted, each with a short line in the colour of the law's curve.
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "plotter/panel_frame.h"
#include "workbench/records/fit_display.h"
#include "workbench/records/fit_kind.h"

namespace processing {

// The line in the law's colour right of its slot, in pixels from the slot's right edge.
inline constexpr std::int16_t LEGEND_LINE_LENGTH = 20;

// Lays out the four slots, each as wide as the widest name: one column centred in the margin
// between the experiment panel and the right edge of the screen, its bottom 10 px above the last
// row. Draws nothing.
void lay_out_law_legend(law_legend& legend, const plotter::panel_frame& experiment_panel);

// Enters the law of the menu's row `row` once: the next free slot is drawn with its name and line.
// A law already in the legend, or a legend full with as many laws as the menu offers (or as it
// has slots), draws nothing.
void enter_law_in_legend(law_legend& legend, int row, const law_record& law, int laws_offered);

// Empties the legend and fills every laid-out slot, with its line, in the screen's grey.
void erase_law_legend(law_legend& legend);

} // namespace processing
