#pragma once
// The hint window of the point rejection: what the keys do, the keys themselves standing out.
#include <array>

#include "kit/marked_text.h"
#include "kit/message_box.h"

namespace processing {

class rejection_hint {
  public:
    // Right of the experiment panel's right edge `edge`, centred there, its bottom 10 px above the
    // last row of the screen.
    explicit rejection_hint(std::int16_t edge);

    // Shows the hint, keeping the screen under it.
    void draw();
    // Puts the screen under the hint back.
    void remove();

    const kit::window_record& window() const { return window_; }

  private:
    std::array<kit::marked_text, 5> rows_;
    kit::window_record window_;
    kit::box_background background_;
};

} // namespace processing
