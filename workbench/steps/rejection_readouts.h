#pragma once
// The two readout boxes of the point rejection: the abscissa and the value of the point under the
// cursor, side by side right of the experiment panel.
#include <cstdint>

#include "kit/marked_text.h"
#include "kit/value_readout.h"
#include "kit/window_record.h"
#include "workbench/records/graph_kind.h"
#include "workbench/records/interval_wording.h"

namespace processing {

class rejection_readouts {
  public:
    // The boxes stand right of the experiment panel (panel_right its right edge) with their top
    // at `top`; the abscissa is a path on an energy graph over the path, a time otherwise; a
    // work's own wording, when given, names them.
    rejection_readouts(std::int16_t panel_right, std::int16_t top, bool energy_over_path,
                       graph_kind kind, const interval_wording* wording = nullptr);

    // create draws both boxes, update only their numbers.
    void show(float abscissa, float value, kit::readout_mode mode);
    // Fills both boxes with the screen's grey.
    void clear();

  private:
    struct box {
        kit::marked_text label;
        kit::marked_text unit;
        kit::window_record window;
        std::int16_t number_x = 0;
    };
    box abscissa_;
    box value_;
    bool drawn_ = false;
};

} // namespace processing
