#pragma once
// The readouts of the interval selection: the time and the coordinate of the point being chosen,
// those of the first point on top and those of the second below them.
#include "workbench/steps/steps_level.h"

#include <array>
#include <cstdint>

#include "experiment/experiment.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_wording.h"
#include "workbench/steps/readout_pair.h"

namespace processing {

enum class interval_point : std::int16_t { first = 0, second = 1 };

// The bottom edge of a readout box whose top edge is at `top` (they are all as high).
inline std::int16_t interval_readout_bottom(std::int16_t top) {
    return subscripted_readout_bottom(top);
}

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
    const lab::experiment& experiment_;
    std::array<readout_pair, 2> pairs_;
};

} // namespace processing
