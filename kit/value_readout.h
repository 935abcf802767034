#pragma once
// A labelled number in a box, updated in place while a cursor moves over a graph.
#include <cstdint>

#include "kit/marked_text.h"
#include "kit/message_box.h"
#include "kit/window_record.h"

namespace kit {

enum class readout_mode : std::int16_t {
    remove = -1, // fill the box with the restore colour
    update = 0,  // draw the number anew
    create = 1,  // lay out and draw the box with its number; number_x gets where the number starts
};

// Label, the number in `format` (one float, e.g. "%9.2e"), unit; the number is drawn in the mark
// colour.
void value_readout(const marked_text& label, const marked_text& unit, window_record& window,
                   const char* format, float value, const box_colours& colours, readout_mode mode,
                   std::int16_t& number_x);

} // namespace kit
