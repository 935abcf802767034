#pragma once
// The readout boxes of the interval selection: the time and the coordinate of the point being
// chosen, in two columns right of the experiment panel, those of the first point on top and those
// of the second below them.
#include <array>
#include <cstdint>

#include "experiment/experiment.h"
#include "kit/value_readout.h"
#include "kit/window_record.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_wording.h"

namespace processing {

enum class interval_point : std::int16_t { first = 0, second = 1 };

// The bottom edge of a readout box whose top edge is at `top` (they are all as high).
std::int16_t interval_readout_bottom(std::int16_t top);

class interval_readouts {
  public:
    // The boxes stand right of the experiment panel (panel_right its right edge), from `top` down;
    // coordinate_is_height names the coordinate H, else S; a work's own wording, when given,
    // names both.
    interval_readouts(const lab::experiment& experiment, bool coordinate_is_height,
                      std::int16_t panel_right, std::int16_t top, graph_kind kind,
                      const interval_wording* wording = nullptr);

    // Shows measured point i in the boxes of the first or the second point: create draws the
    // boxes, update only their numbers.
    void show(interval_point which, int i, kit::readout_mode mode);
    // Fills the boxes of that point with the screen's grey, when they have been drawn.
    void clear(interval_point which);

  private:
    const interval_wording* wording_;
    struct box {
        kit::window_record window;
        std::int16_t number_x = 0;
    };
    struct pair {
        box time;
        box coordinate;
        bool drawn = false;
    };

    const lab::experiment& experiment_;
    bool height_;            // the coordinate is a height, else a distance along the path
    std::int16_t edge_;      // the experiment panel's right edge
    std::int16_t middle_;    // between the two columns
    std::int16_t below_gap_; // between the boxes of the first and the second point
    std::int16_t top_;       // of the first point's boxes
    std::array<pair, 2> pairs_;
};

} // namespace processing
