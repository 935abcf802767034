#pragma once
// The readouts of a cursor walk: two boxes side by side right of the experiment panel, each a
// label, a number and a unit (the time or the path of the point under the cursor, and its
// coordinate or value).
#include "workbench/steps/steps_level.h"

#include <cstdint>

#include "kit/marked_text.h"
#include "kit/value_readout.h"
#include "kit/window_record.h"

namespace processing {

struct readout_label {
    kit::marked_text label;
    kit::marked_text unit;
};

class readout_pair {
  public:
    // The boxes stand from the experiment panel's right edge panel_right to the screen's right
    // edge, split in the middle, their top at `top`; the numbers in number_format (one float).
    readout_pair(std::int16_t panel_right, std::int16_t top, const readout_label& left,
                 const readout_label& right, const char* number_format);

    // create lays out and draws both boxes, update only their numbers (nothing before create).
    void show(float left, float right, kit::readout_mode mode);
    // Fills both boxes with the screen's grey, when they have been drawn.
    void clear();

  private:
    struct box {
        readout_label text;
        kit::window_record window;
        std::int16_t number_x = 0;
    };
    void lay_out();

    std::int16_t edge_;
    std::int16_t middle_;
    std::int16_t top_;
    const char* format_;
    box left_;
    box right_;
    bool drawn_ = false;
};

// The bottom edge of a readout box whose top edge is at `top` and whose label has a subscript.
std::int16_t subscripted_readout_bottom(std::int16_t top);

} // namespace processing
